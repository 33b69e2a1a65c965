// Story event 08110 of dungeon 8, floor 2: a talk; speakers 35 and 14 enter after fades through black.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08110 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kCurrentDungeonPicture};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 10, 1),
    Background(11, 60, 99),
    StepFlash(11, 120, 12),
    Portrait(12, 1, 11, 35),
    GotoAt(12, 60, 50),
    Dialogue(50, 360, 1),
    Background(361, 60, 100),
    StepFlash(361, 120, 362),
    Portrait(362, 1, 11, 14),
    GotoAt(362, 60, 440),
    Dialogue(440, 610, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_08110 final : public CEvent {
public:
    CEvent_08110(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 8110);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event08110

std::unique_ptr<CEvent> MakeEvent_08110(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event08110::CEvent_08110>(manager, x, y, number, param, slot);
}
