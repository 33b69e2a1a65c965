// Story event 04211 of dungeon 4, floor 3: speaker 101, the battle, and character 1 joins; it arms town events
// 00144 and 00145. The town's screens keep animating underneath.
#include "events/d04/StoryEvents_D04.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event04211 {

using namespace storyframe;

constexpr Colour kRings = {255, 50, 75};
constexpr HandOver kBattle = OrnamentBattle(kRings, false);
constexpr FlagWrite kWrites[] = {{144, 145, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11,
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 0, 101),
    GotoAt(1, 90, 10),
    Dialogue(10, 310, 1),
    BuildUp(311, kRings, kRings),
    HandOverRow(312, &kBattle),
    Music(313, 1, 204),
    GotoAt(313, 60, 314),
    Portrait(314, 1, 11, 1),
    EnableSlots(314, 60, Slots({7, 8, 9, 10})),
    GotoAt(314, 60, 410),
    Dialogue(410, 680, 1),
    Join(681, 1, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_04211 final : public CEvent {
public:
    CEvent_04211(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 4211);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event04211

std::unique_ptr<CEvent> MakeEvent_04211(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event04211::CEvent_04211>(manager, x, y, number, param, slot);
}
