// Story event 06011 of dungeon 6, floor 1: a scene on black with character 43, who then joins.
#include "events/d06/StoryEvents_D06.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event06011 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 1, 300, 60);
}

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::StepFlash, .a = 120, .b = 2},
    {.step = 2, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 43},
    {.step = 2, .kind = Row::Goto, .frame = 60, .a = 10},
    {.step = 10, .lastStep = 190, .kind = Row::Dialogue, .a = 190, .b = 1},
    {.step = 191, .kind = Row::StepFlash, .a = 120, .b = 200},
    {.step = 200, .lastStep = 300, .kind = Row::Dialogue, .a = 300, .b = 1},
    {.step = 301, .kind = Row::StepFlash, .a = 120, .b = 302},
    {.step = 302, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 43},
    {.step = 302, .kind = Row::SlotMask, .frame = 1, .a = Slots({7, 8, 9, 10})},
    {.step = 302, .kind = Row::Goto, .frame = 60, .a = 340},
    {.step = 340, .lastStep = 550, .kind = Row::Dialogue, .a = 550, .b = 1},
    {.step = 551, .kind = Row::Join, .a = 43},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_06011 final : public CEvent {
public:
    CEvent_06011(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 6011);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event06011

std::unique_ptr<CEvent> MakeEvent_06011(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event06011::CEvent_06011>(manager, x, y, number, param, slot);
}
