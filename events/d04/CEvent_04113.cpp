// Story event 04113 of dungeon 4, floor 2: a scene on black with character 17, who then joins.
#include "events/d04/StoryEvents_D04.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event04113 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 1, 210, 60);
}

constexpr FrameSetup kSetup = {
    .slotMask = kSlots7To11, .background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    StepFlash(1, 120, 2),
    Portrait(2, 1, 11, 17),
    GotoAt(2, 60, 10),
    Dialogue(10, 100, 1),
    StepFlash(101, 60, 120),
    Dialogue(120, 210, 1),
    StepFlash(211, 120, 212),
    Portrait(212, 1, 11, 17),
    EnableSlots(212, 1, Slots({7, 8, 9, 10})),
    GotoAt(212, 60, 250),
    Dialogue(250, 350, 1),
    Join(351, 17, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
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
