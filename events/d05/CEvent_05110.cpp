// Story event 05110 of dungeon 5: a talk on black with speaker 127, in four parts divided by fades through black.
#include "events/d05/StoryEvents_D05.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event05110 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 11, 310, 120);
}

constexpr FrameSetup kSetup = {
    .slotMask = kSlots7To11, .background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 10, 1),
    StepFlash(11, 120, 12),
    Portrait(12, 1, 0, 127),
    GotoAt(12, 60, 60),
    Dialogue(60, 80, 1),
    StepFlash(81, 120, 110),
    Dialogue(110, 210, 1),
    StepFlash(211, 120, 230),
    Dialogue(230, 310, 1),
    StepFlash(311, 240, 360),
    Dialogue(360, 450, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_05110 final : public CEvent {
public:
    CEvent_05110(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 5110);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event05110

std::unique_ptr<CEvent> MakeEvent_05110(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event05110::CEvent_05110>(manager, x, y, number, param, slot);
}
