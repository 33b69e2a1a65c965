// Story event 08110 of dungeon 8, floor 2: a talk; speakers 35 and 14 enter after fades through black.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08110 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 10},
    {.step = 10, .lastStep = 10, .kind = Row::Dialogue, .a = 10, .b = 1},
    {.step = 11, .kind = Row::Background, .frame = 60, .a = 99},
    {.step = 11, .kind = Row::StepFlash, .a = 120, .b = 12},
    {.step = 12, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 35},
    {.step = 12, .kind = Row::Goto, .frame = 60, .a = 50},
    {.step = 50, .lastStep = 360, .kind = Row::Dialogue, .a = 360, .b = 1},
    {.step = 361, .kind = Row::Background, .frame = 60, .a = 100},
    {.step = 361, .kind = Row::StepFlash, .a = 120, .b = 362},
    {.step = 362, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 14},
    {.step = 362, .kind = Row::Goto, .frame = 60, .a = 440},
    {.step = 440, .lastStep = 610, .kind = Row::Dialogue, .a = 610, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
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
