// Story event 08015 of dungeon 8, floor 1: a talk on black with character 45, who then joins.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08015 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 1, 90, 60);
}

constexpr FrameSetup kSetup = {
    .slotMask = Slots({7, 8, 9, 10}), .background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::StepFlash, .a = 120, .b = 2},
    {.step = 2, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 45},
    {.step = 2, .kind = Row::Goto, .frame = 60, .a = 10},
    {.step = 10, .lastStep = 90, .kind = Row::Dialogue, .a = 90, .b = 1},
    {.step = 91, .kind = Row::StepFlash, .a = 120, .b = 92},
    {.step = 92, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 45},
    {.step = 92, .kind = Row::Goto, .frame = 60, .a = 120},
    {.step = 120, .lastStep = 430, .kind = Row::Dialogue, .a = 430, .b = 1},
    {.step = 431, .kind = Row::Join, .a = 45},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_08015 final : public CEvent {
public:
    CEvent_08015(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 8015);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event08015

std::unique_ptr<CEvent> MakeEvent_08015(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event08015::CEvent_08015>(manager, x, y, number, param, slot);
}
