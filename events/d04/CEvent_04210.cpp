// Story event 04210 of dungeon 4, floor 3: a scene on black with speaker 101.
#include "events/d04/StoryEvents_D04.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event04210 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 11, 380, 120);
}

constexpr FrameSetup kSetup = {
    .slotMask = kSlots7To11, .background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 10, 1),
    StepFlash(11, 120, 12),
    Portrait(12, 1, 0, 101),
    GotoAt(12, 60, 30),
    Dialogue(30, 160, 1),
    StepFlash(161, 120, 210),
    Dialogue(210, 380, 1),
    StepFlash(381, 240, 410),
    Dialogue(410, 520, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_04210 final : public CEvent {
public:
    CEvent_04210(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 4210);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event04210

std::unique_ptr<CEvent> MakeEvent_04210(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event04210::CEvent_04210>(manager, x, y, number, param, slot);
}
