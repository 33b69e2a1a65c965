// Story event 08210 of dungeon 8, floor 3: a talk; speaker 35 and character 1 enter after fades through black.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08210 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kCurrentDungeonPicture};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 10, 1),
    Background(11, 60, 99),
    StepFlash(11, 120, 12),
    Portrait(12, 1, 11, 35),
    GotoAt(12, 60, 60),
    Dialogue(60, 600, 1),
    Background(601, 60, 100),
    StepFlash(601, 120, 602),
    Portrait(602, 1, 11, 1),
    GotoAt(602, 60, 650),
    Dialogue(650, 930, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_08210 final : public CEvent {
public:
    CEvent_08210(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 8210);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event08210

std::unique_ptr<CEvent> MakeEvent_08210(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event08210::CEvent_08210>(manager, x, y, number, param, slot);
}
