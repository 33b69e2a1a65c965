// Story event 07212 of dungeon 7: a flashback on black with character 40, who then joins.
#include "events/d07/StoryEvents_D07.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event07212 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 1, 120, 60);
}

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::StepFlash, .a = 120, .b = 2},
    {.step = 2, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 40},
    {.step = 2, .kind = Row::Goto, .frame = 60, .a = 10},
    {.step = 10, .lastStep = 120, .kind = Row::Dialogue, .a = 120, .b = 1},
    {.step = 121, .kind = Row::StepFlash, .a = 120, .b = 122},
    {.step = 122, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 40},
    {.step = 122, .kind = Row::Goto, .frame = 60, .a = 170},
    {.step = 170, .lastStep = 490, .kind = Row::Dialogue, .a = 490, .b = 1},
    {.step = 491, .kind = Row::Join, .a = 40},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_07212 final : public CEvent {
public:
    CEvent_07212(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 7212);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event07212

std::unique_ptr<CEvent> MakeEvent_07212(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event07212::CEvent_07212>(manager, x, y, number, param, slot);
}
