// Story event 04112 of dungeon 4, floor 2: speaker 101 talks and leaves in a light burst.
#include "events/d04/StoryEvents_D04.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event04112 {

using namespace storyframe;

// kBurst.sound = 0 is an index into this array, so new entries belong after the first.
constexpr const char* kSounds[] = {"Content/se1/Event/00010.ogg"};

// Run by the burst at its peak. Slot 0 is where step 1 put speaker 101; the ones in the second
// call stand for slots 7 to 11, two more than the 9, 10 and 11 that kSetup starts with.
void Leaves(CEvent& e) {
    e.SetPortrait(0, 0);
    e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
}
// The constexpr script row takes this by address, so it needs static storage. next has to match
// the Dialogue row at 260, since no other row leaves step 241.
constexpr LightBurst kBurst = {.colour = kViolet,
                               .speedB = true,
                               .scaleB = true,
                               .atPeak = Leaves,
                               .clearLineAtPeak = true,
                               .sound = 0,
                               .end = 150,
                               .next = 260};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .sounds = kSounds};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 0, 101),
    GotoAt(1, 60, 10),
    Dialogue(10, 240, 1),
    LightBurstRow(241, &kBurst),
    Dialogue(260, 350, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_04112 final : public CEvent {
public:
    CEvent_04112(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 4112);
    }

    // DrawFrame runs before the script, so the portrait that Leaves clears is gone from the next
    // frame's drawing.
    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event04112

std::unique_ptr<CEvent> MakeEvent_04112(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event04112::CEvent_04112>(manager, x, y, number, param, slot);
}
