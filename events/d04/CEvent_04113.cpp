// Story event 04113 of dungeon 4, floor 2: a scene on black with character 17, who then joins.
#include "events/d04/StoryEvents_D04.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event04113 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 1, 210, 60);
}

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::StepFlash, .a = 120, .b = 2},
    {.step = 2, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 17},
    {.step = 2, .kind = Row::Goto, .frame = 60, .a = 10},
    {.step = 10, .lastStep = 100, .kind = Row::Dialogue, .a = 100, .b = 1},
    {.step = 101, .kind = Row::StepFlash, .a = 60, .b = 120},
    {.step = 120, .lastStep = 210, .kind = Row::Dialogue, .a = 210, .b = 1},
    {.step = 211, .kind = Row::StepFlash, .a = 120, .b = 212},
    {.step = 212, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 17},
    {.step = 212, .kind = Row::SlotMask, .frame = 1, .a = Slots({7, 8, 9, 10})},
    {.step = 212, .kind = Row::Goto, .frame = 60, .a = 250},
    {.step = 250, .lastStep = 350, .kind = Row::Dialogue, .a = 350, .b = 1},
    {.step = 351, .kind = Row::Join, .a = 17},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_04113 final : public CEvent {
public:
    CEvent_04113(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 4113);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event04113

std::unique_ptr<CEvent> MakeEvent_04113(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event04113::CEvent_04113>(manager, x, y, number, param, slot);
}
