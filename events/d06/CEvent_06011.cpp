// Story event 06011 of dungeon 6, floor 1: a scene on black with character 43, who then joins.
#include "events/d06/StoryEvents_D06.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event06011 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 1, 300, 60);
}

constexpr FrameSetup kSetup = {
    .slotMask = kSlots7To11, .background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    StepFlash(1, 120, 2),
    Portrait(2, 1, 0, 43),
    GotoAt(2, 60, 10),
    Dialogue(10, 190, 1),
    StepFlash(191, 120, 200),
    Dialogue(200, 300, 1),
    StepFlash(301, 120, 302),
    Portrait(302, 1, 11, 43),
    EnableSlots(302, 1, Slots({7, 8, 9, 10})),
    GotoAt(302, 60, 340),
    Dialogue(340, 550, 1),
    Join(551, 43, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_06011 final : public CEvent {
public:
    CEvent_06011(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 6011);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event06011

std::unique_ptr<CEvent> MakeEvent_06011(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event06011::CEvent_06011>(manager, x, y, number, param, slot);
}
