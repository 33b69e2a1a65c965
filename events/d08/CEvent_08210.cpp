// Story event 08210 of dungeon 8, floor 3: a talk; speaker 35 and character 1 enter after fades through black.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08210 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 10},
    {.step = 10, .lastStep = 10, .kind = Row::Dialogue, .a = 10, .b = 1},
    {.step = 11, .kind = Row::Background, .frame = 60, .a = 99},
    {.step = 11, .kind = Row::StepFlash, .a = 120, .b = 12},
    {.step = 12, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 35},
    {.step = 12, .kind = Row::Goto, .frame = 60, .a = 60},
    {.step = 60, .lastStep = 600, .kind = Row::Dialogue, .a = 600, .b = 1},
    {.step = 601, .kind = Row::Background, .frame = 60, .a = 100},
    {.step = 601, .kind = Row::StepFlash, .a = 120, .b = 602},
    {.step = 602, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 1},
    {.step = 602, .kind = Row::Goto, .frame = 60, .a = 650},
    {.step = 650, .lastStep = 930, .kind = Row::Dialogue, .a = 930, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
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
