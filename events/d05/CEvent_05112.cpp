// Story event 05112 of dungeon 5: speaker 128 leaves in a white light halfway through the talk; the sparks rise
// behind the portraits.
#include "events/d05/StoryEvents_D05.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event05112 {

using namespace storyframe;

// Runs a talk whose speaker is removed in the middle by a light burst. The script reaches the
// burst at step 191, the burst calls Leaves at its peak, and its `next` leads back to the talk at
// step 220. Particles are drawn from a hook in the frame setup, which the setup runs behind the
// portraits.
constexpr const char* kSounds[] = {"Content/se1/Event/00010.ogg"};

void SparksBehind(CEvent& e) {
    if (e.system) e.system->DrawSceneParticles(50, 50);
}

// Empties slot 0, where step 1 put speaker 128, and switches on slots 7 to 11: the twelve
// arguments stand for slots 0 to 11. Slots 7 and 8 are not in the setup's mask, so they are added
// here.
void Leaves(CEvent& e) {
    e.SetPortrait(0, 0);
    e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
}
// `sound` is an index into kSounds, and `next` must stay equal to the first step of the second
// Dialogue row.
constexpr LightBurst kBurst = {.colour = kViolet,
                               .speedB = true,
                               .scaleB = true,
                               .atPeak = Leaves,
                               .clearLineAtPeak = true,
                               .sound = 0,
                               .end = 150,
                               .next = 220};

// drawParticles is not set here, unlike in 05111, because SparksBehind draws the particles.
constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .sounds = kSounds,
                               .behindPortraits = SparksBehind};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 0, 128),
    GotoAt(1, 60, 20),
    Dialogue(20, 190, 1),
    LightBurstRow(191, &kBurst),
    Dialogue(220, 550, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_05112 final : public CEvent {
public:
    CEvent_05112(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 5112);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event05112

std::unique_ptr<CEvent> MakeEvent_05112(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event05112::CEvent_05112>(manager, x, y, number, param, slot);
}
