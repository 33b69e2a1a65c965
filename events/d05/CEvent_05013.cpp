// Story event 05013 of dungeon 5: a scene on black with speaker 29, who then joins.
#include "events/d05/StoryEvents_D05.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event05013 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 1, 110, 60);
}

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::StepFlash, .a = 120, .b = 2},
    {.step = 2, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 29},
    {.step = 2, .kind = Row::Goto, .frame = 60, .a = 10},
    {.step = 10, .lastStep = 110, .kind = Row::Dialogue, .a = 110, .b = 1},
    {.step = 111, .kind = Row::StepFlash, .a = 120, .b = 112},
    {.step = 112, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 29},
    {.step = 112, .kind = Row::SlotMask, .frame = 1, .a = Slots({7, 8, 9, 10})},
    {.step = 112, .kind = Row::Goto, .frame = 60, .a = 140},
    {.step = 140, .lastStep = 260, .kind = Row::Dialogue, .a = 260, .b = 1},
    {.step = 261, .kind = Row::Join, .a = 29},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_05013 final : public CEvent {
public:
    CEvent_05013(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 5013);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event05013

std::unique_ptr<CEvent> MakeEvent_05013(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event05013::CEvent_05013>(manager, x, y, number, param, slot);
}
