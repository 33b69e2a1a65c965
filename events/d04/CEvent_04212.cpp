// Story event 04212 of dungeon 4, floor 3: a scene on black with character 25, who then joins.
#include "events/d04/StoryEvents_D04.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event04212 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 1, 130, 60);
}

constexpr FrameSetup kSetup = {
    .slotMask = kSlots7To11, .background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    StepFlash(1, 120, 20),
    Dialogue(20, 20, 1),
    Portrait(21, 1, 11, 25),
    GotoAt(21, 60, 30),
    Dialogue(30, 130, 1),
    StepFlash(131, 120, 132),
    Portrait(132, 1, 11, 25),
    EnableSlots(132, 1, Slots({7, 8, 9, 10})),
    GotoAt(132, 60, 140),
    Dialogue(140, 320, 1),
    Join(321, 25, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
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
