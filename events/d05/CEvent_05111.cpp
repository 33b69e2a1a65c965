// Story event 05111 of dungeon 5: a talk with speaker 127, the battle, a talk after it, and character 27 joins.
#include "events/d05/StoryEvents_D05.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event05111 {

using namespace storyframe;

// Plays a scene as a table of step-numbered rows: portraits and lines, a build-up, the hand-over
// to a battle, then the music, a second talk and the joining. Rows with the same step work
// together and are told apart by frame, and GotoAt moves on to the step where the next group
// starts. The ring colour is shared by the build-up and the battle, so both change together.
constexpr Colour kRings = {50, 170, 200};
constexpr HandOver kBattle = OrnamentBattle(kRings, false);
constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true};

// Step numbers are the links: the talk ends at 410, the build-up is 411, the hand-over 412, and
// the rows from 413 on belong to the time after the battle. Renumbering a row means changing each
// jump that names it.
constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 0, 127),
    GotoAt(1, 90, 10),
    Dialogue(10, 410, 1),
    BuildUp(411, kRings, kRings),
    HandOverRow(412, &kBattle),
    Music(413, 1, 205),
    GotoAt(413, 60, 414),
    Portrait(414, 1, 0, 127),
    GotoAt(414, 90, 510),
    Dialogue(510, 670, 1),
    Portrait(671, 1, 0, 27),
    EnableSlots(671, 1, Slots({8, 9, 10, 11})),
    GotoAt(671, 90, 680),
    Dialogue(680, 770, 1),
    Join(771, 27, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_05111 final : public CEvent {
public:
    CEvent_05111(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 5111);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event05111

std::unique_ptr<CEvent> MakeEvent_05111(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event05111::CEvent_05111>(manager, x, y, number, param, slot);
}
