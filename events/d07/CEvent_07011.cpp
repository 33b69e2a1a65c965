// Story event 07011 of dungeon 7: a flashback on black around character 39, a talk with characters 1, 11, 4 and 13,
// and character 39 joins.
#include "events/d07/StoryEvents_D07.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event07011 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 1, 70, 60);
}

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::StepFlash, .a = 120, .b = 2},
    {.step = 2, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 39},
    {.step = 2, .kind = Row::Goto, .frame = 60, .a = 10},
    {.step = 10, .lastStep = 70, .kind = Row::Dialogue, .a = 70, .b = 1},
    {.step = 71, .kind = Row::StepFlash, .a = 120, .b = 72},
    {.step = 72, .kind = Row::Portrait, .frame = 1, .a = 9, .b = 39},
    {.step = 72, .kind = Row::Goto, .frame = 60, .a = 90},
    {.step = 90, .lastStep = 90, .kind = Row::Dialogue, .a = 90, .b = 20},
    {.step = 110, .lastStep = 120, .kind = Row::Dialogue, .a = 120, .b = 1},
    {.step = 121, .kind = Row::Portrait, .frame = 12, .a = 11, .b = 1},
    {.step = 121, .kind = Row::Portrait, .frame = 24, .a = 7, .b = 11},
    {.step = 121, .kind = Row::Portrait, .frame = 36, .a = 10, .b = 4},
    {.step = 121, .kind = Row::Portrait, .frame = 48, .a = 8, .b = 13},
    {.step = 121, .kind = Row::Goto, .frame = 120, .a = 140},
    {.step = 140, .lastStep = 260, .kind = Row::Dialogue, .a = 260, .b = 1},
    {.step = 261, .kind = Row::StepFlash, .a = 120, .b = 262},
    {.step = 262, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 39},
    {.step = 262, .kind = Row::Goto, .frame = 60, .a = 300},
    {.step = 300, .lastStep = 310, .kind = Row::Dialogue, .a = 310, .b = 1},
    {.step = 311, .kind = Row::Join, .a = 39},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_07011 final : public CEvent {
public:
    CEvent_07011(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 7011);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event07011

std::unique_ptr<CEvent> MakeEvent_07011(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event07011::CEvent_07011>(manager, x, y, number, param, slot);
}
