// Story event 05110 of dungeon 5: a talk on black with speaker 127, in four parts divided by fades through black.
#include "events/d05/StoryEvents_D05.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event05110 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 11, 310, 120);
}

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 10},
    {.step = 10, .kind = Row::Dialogue, .a = 10, .b = 1},
    {.step = 11, .kind = Row::StepFlash, .a = 120, .b = 12},
    {.step = 12, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 127},
    {.step = 12, .kind = Row::Goto, .frame = 60, .a = 60},
    {.step = 60, .lastStep = 80, .kind = Row::Dialogue, .a = 80, .b = 1},
    {.step = 81, .kind = Row::StepFlash, .a = 120, .b = 110},
    {.step = 110, .lastStep = 210, .kind = Row::Dialogue, .a = 210, .b = 1},
    {.step = 211, .kind = Row::StepFlash, .a = 120, .b = 230},
    {.step = 230, .lastStep = 310, .kind = Row::Dialogue, .a = 310, .b = 1},
    {.step = 311, .kind = Row::StepFlash, .a = 240, .b = 360},
    {.step = 360, .lastStep = 450, .kind = Row::Dialogue, .a = 450, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_05110 final : public CEvent {
public:
    CEvent_05110(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 5110);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event05110

std::unique_ptr<CEvent> MakeEvent_05110(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event05110::CEvent_05110>(manager, x, y, number, param, slot);
}
