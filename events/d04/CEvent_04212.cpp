// Story event 04212 of dungeon 4, floor 3: a scene on black with character 25, who then joins.
#include "events/d04/StoryEvents_D04.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event04212 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 1, 130, 60);
}

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::StepFlash, .a = 120, .b = 20},
    {.step = 20, .kind = Row::Dialogue, .a = 20, .b = 1},
    {.step = 21, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 25},
    {.step = 21, .kind = Row::Goto, .frame = 60, .a = 30},
    {.step = 30, .lastStep = 130, .kind = Row::Dialogue, .a = 130, .b = 1},
    {.step = 131, .kind = Row::StepFlash, .a = 120, .b = 132},
    {.step = 132, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 25},
    {.step = 132, .kind = Row::SlotMask, .frame = 1, .a = Slots({7, 8, 9, 10})},
    {.step = 132, .kind = Row::Goto, .frame = 60, .a = 140},
    {.step = 140, .lastStep = 320, .kind = Row::Dialogue, .a = 320, .b = 1},
    {.step = 321, .kind = Row::Join, .a = 25},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_04212 final : public CEvent {
public:
    CEvent_04212(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 4212);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event04212

std::unique_ptr<CEvent> MakeEvent_04212(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event04212::CEvent_04212>(manager, x, y, number, param, slot);
}
