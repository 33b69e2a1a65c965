// Story event 06211 of dungeon 6, floor 3: character 31 and speaker 131, the battle, speaker 131 leaves in a light
// burst, and character 31 joins. Lines 16 to 20 are skipped.
#include "events/d06/StoryEvents_D06.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event06211 {

using namespace storyframe;

constexpr const char* kSounds[] = {"Content/se1/Event/00011.ogg"};
constexpr Colour kRings = {255, 80, 50};
// kScript holds the address of this object, which a constexpr table may do because objects at
// namespace scope have static storage.
constexpr HandOver kBattle = OrnamentBattle(kRings, false);

// Called at the burst's peak. Counted from 0, the flags leave slots 7 to 11 on, so slot 7 joins
// the slots 8 to 11 that step 594 enabled.
void Leaves(CEvent& e) {
    e.SetPortrait(0, 0);
    e.currentLine = 0;
    e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
}
constexpr LightBurst kBurst = {.colour = {255, 75, 0}, .atPeak = Leaves, .sound = 0, .end = 200, .next = 760};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true,
                               .sounds = kSounds};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 11, 31),
    Portrait(1, 31, 0, 131),
    GotoAt(1, 91, 10),
    Dialogue(10, 150, 60),
    Dialogue(210, 590, 1),
    BuildUp(591, kRings, kRings),
    HandOverRow(592, &kBattle),
    Music(593, 1, 206),
    GotoAt(593, 60, 594),
    Portrait(594, 1, 0, 131),
    EnableSlots(594, 1, Slots({8, 9, 10, 11})),
    GotoAt(594, 90, 700),
    Dialogue(700, 740, 1),
    LightBurstRow(741, &kBurst),
    Dialogue(760, 1080, 1),
    Join(1081, 31, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_06211 final : public CEvent {
public:
    CEvent_06211(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 6211);
    }

    // Leaves runs inside RunScript, so the emptied slot shows from the next call on.
    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event06211

std::unique_ptr<CEvent> MakeEvent_06211(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event06211::CEvent_06211>(manager, x, y, number, param, slot);
}
