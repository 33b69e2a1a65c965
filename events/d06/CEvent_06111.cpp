// Story event 06111 of dungeon 6, floor 2: speaker 130 and character 30, the battle, and character 30 joins.
#include "events/d06/StoryEvents_D06.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event06111 {

using namespace storyframe;

// Plays a talk between two portraits, a battle and a longer talk that ends with character 30
// joining. The step table carries it from the build-up at 231 and the hand-over at 232 to the
// music at 233, where the part after the battle begins. One colour feeds both the build-up and the
// battle's rings.
constexpr Colour kRings = {255, 100, 160};
constexpr HandOver kBattle = OrnamentBattle(kRings, false);

// Slot 11 is left out of the mask because step 1 puts character 30 there.
constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true};

// After the battle, character 30 is placed in slot 7 and slots 8 to 11 are enabled beside it.
constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 0, 130),
    Portrait(1, 1, 11, 30),
    GotoAt(1, 90, 10),
    Dialogue(10, 230, 1),
    BuildUp(231, kRings, kRings),
    HandOverRow(232, &kBattle),
    Music(233, 1, 206),
    GotoAt(233, 60, 234),
    Portrait(234, 1, 7, 30),
    EnableSlots(234, 1, Slots({8, 9, 10, 11})),
    GotoAt(234, 90, 310),
    Dialogue(310, 690, 1),
    Join(691, 30, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_06111 final : public CEvent {
public:
    CEvent_06111(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 6111);
    }

    // The script runs after DrawFrame, so a portrait set by a row comes too late for the DrawFrame
    // of the same call.
    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event06111

std::unique_ptr<CEvent> MakeEvent_06111(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event06111::CEvent_06111>(manager, x, y, number, param, slot);
}
