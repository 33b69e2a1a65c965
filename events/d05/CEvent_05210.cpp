// Story event 05210 of dungeon 5: a talk on black with speaker 128, in six parts divided by fades through black.
#include "events/d05/StoryEvents_D05.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event05210 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 11, 460, 120);
}

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 10},
    {.step = 10, .kind = Row::Dialogue, .a = 10, .b = 1},
    {.step = 11, .kind = Row::StepFlash, .a = 120, .b = 12},
    {.step = 12, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 128},
    {.step = 12, .kind = Row::Goto, .frame = 60, .a = 60},
    {.step = 60, .lastStep = 80, .kind = Row::Dialogue, .a = 80, .b = 1},
    {.step = 81, .kind = Row::StepFlash, .a = 120, .b = 82},
    {.step = 82, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 128},
    {.step = 82, .kind = Row::Goto, .frame = 60, .a = 100},
    {.step = 100, .lastStep = 120, .kind = Row::Dialogue, .a = 120, .b = 1},
    {.step = 121, .kind = Row::StepFlash, .a = 120, .b = 160},
    {.step = 160, .lastStep = 250, .kind = Row::Dialogue, .a = 250, .b = 1},
    {.step = 251, .kind = Row::StepFlash, .a = 120, .b = 320},
    {.step = 320, .lastStep = 460, .kind = Row::Dialogue, .a = 460, .b = 1},
    {.step = 461, .kind = Row::StepFlash, .a = 240, .b = 560},
    {.step = 560, .lastStep = 680, .kind = Row::Dialogue, .a = 680, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_05210 final : public CEvent {
public:
    CEvent_05210(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 5210);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event05210

std::unique_ptr<CEvent> MakeEvent_05210(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event05210::CEvent_05210>(manager, x, y, number, param, slot);
}
