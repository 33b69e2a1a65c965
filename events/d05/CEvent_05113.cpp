// Story event 05113 of dungeon 5: a scene on black with speaker 18, who then joins.
#include "events/d05/StoryEvents_D05.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event05113 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 1, 60, 60);
}

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::StepFlash, .a = 120, .b = 2},
    {.step = 2, .kind = Row::Portrait, .frame = 1, .a = 1, .b = 18},
    {.step = 2, .kind = Row::Goto, .frame = 60, .a = 10},
    {.step = 10, .lastStep = 60, .kind = Row::Dialogue, .a = 60, .b = 1},
    {.step = 61, .kind = Row::StepFlash, .a = 120, .b = 62},
    {.step = 62, .kind = Row::Goto, .frame = 60, .a = 110},
    {.step = 110, .lastStep = 250, .kind = Row::Dialogue, .a = 250, .b = 1},
    {.step = 251, .kind = Row::Join, .a = 18},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_05113 final : public CEvent {
public:
    CEvent_05113(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 5113);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event05113

std::unique_ptr<CEvent> MakeEvent_05113(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event05113::CEvent_05113>(manager, x, y, number, param, slot);
}
