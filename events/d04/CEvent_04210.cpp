// Story event 04210 of dungeon 4, floor 3: a scene on black with speaker 101.
#include "events/d04/StoryEvents_D04.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event04210 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 11, 380, 120);
}

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 10},
    {.step = 10, .kind = Row::Dialogue, .a = 10, .b = 1},
    {.step = 11, .kind = Row::StepFlash, .a = 120, .b = 12},
    {.step = 12, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 101},
    {.step = 12, .kind = Row::Goto, .frame = 60, .a = 30},
    {.step = 30, .lastStep = 160, .kind = Row::Dialogue, .a = 160, .b = 1},
    {.step = 161, .kind = Row::StepFlash, .a = 120, .b = 210},
    {.step = 210, .lastStep = 380, .kind = Row::Dialogue, .a = 380, .b = 1},
    {.step = 381, .kind = Row::StepFlash, .a = 240, .b = 410},
    {.step = 410, .lastStep = 520, .kind = Row::Dialogue, .a = 520, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_04210 final : public CEvent {
public:
    CEvent_04210(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 4210);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event04210

std::unique_ptr<CEvent> MakeEvent_04210(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event04210::CEvent_04210>(manager, x, y, number, param, slot);
}
