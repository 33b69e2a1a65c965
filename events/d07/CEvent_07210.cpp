// Story event 07210 of dungeon 7: a flashback on black with character 35.
#include "events/d07/StoryEvents_D07.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event07210 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 11, 220, 120);
}

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 10},
    {.step = 10, .lastStep = 10, .kind = Row::Dialogue, .a = 10, .b = 1},
    {.step = 11, .kind = Row::StepFlash, .a = 120, .b = 12},
    {.step = 12, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 35},
    {.step = 12, .kind = Row::Goto, .frame = 60, .a = 60},
    {.step = 60, .lastStep = 120, .kind = Row::Dialogue, .a = 120, .b = 1},
    {.step = 121, .kind = Row::StepFlash, .a = 120, .b = 140},
    {.step = 140, .lastStep = 170, .kind = Row::Dialogue, .a = 170, .b = 1},
    {.step = 171, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 35},
    {.step = 171, .kind = Row::Goto, .frame = 60, .a = 190},
    {.step = 190, .lastStep = 220, .kind = Row::Dialogue, .a = 220, .b = 1},
    {.step = 221, .kind = Row::StepFlash, .a = 240, .b = 270},
    {.step = 270, .lastStep = 400, .kind = Row::Dialogue, .a = 400, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_07210 final : public CEvent {
public:
    CEvent_07210(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 7210);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event07210

std::unique_ptr<CEvent> MakeEvent_07210(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event07210::CEvent_07210>(manager, x, y, number, param, slot);
}
