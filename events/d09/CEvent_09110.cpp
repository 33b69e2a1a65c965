// Story event 09110 of dungeon 9: a long talk over a town background and then the dungeon again, with speakers 201
// and 216 and character 23.
#include "events/d09/StoryEvents_D09.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event09110 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 10},
    {.step = 10, .lastStep = 10, .kind = Row::Dialogue, .a = 10, .b = 1},
    {.step = 11, .kind = Row::Background, .frame = 60, .a = 99},
    {.step = 11, .kind = Row::StepFlash, .a = 120, .b = 12},
    {.step = 12, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 201},
    {.step = 12, .kind = Row::Goto, .frame = 60, .a = 70},
    {.step = 70, .lastStep = 90, .kind = Row::Dialogue, .a = 90, .b = 1},
    {.step = 91, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 216},
    {.step = 91, .kind = Row::Goto, .frame = 60, .a = 100},
    {.step = 100, .lastStep = 720, .kind = Row::Dialogue, .a = 720, .b = 1},
    {.step = 721, .kind = Row::Background, .frame = 90, .a = 100},
    {.step = 721, .kind = Row::StepFlash, .a = 180, .b = 722},
    {.step = 722, .kind = Row::Portrait, .frame = 31, .a = 11, .b = 23},
    {.step = 722, .kind = Row::Goto, .frame = 91, .a = 800},
    {.step = 800, .lastStep = 1090, .kind = Row::Dialogue, .a = 1090, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_09110 final : public CEvent {
public:
    CEvent_09110(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 9110);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event09110

std::unique_ptr<CEvent> MakeEvent_09110(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event09110::CEvent_09110>(manager, x, y, number, param, slot);
}
