// Story event 07212 of dungeon 7: a flashback on black with character 40, who then joins.
#include "events/d07/StoryEvents_D07.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event07212 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 1, 120, 60);
}

constexpr FrameSetup kSetup = {
    .slotMask = kSlots7To11, .background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    StepFlash(1, 120, 2),
    Portrait(2, 1, 0, 40),
    GotoAt(2, 60, 10),
    Dialogue(10, 120, 1),
    StepFlash(121, 120, 122),
    Portrait(122, 1, 11, 40),
    GotoAt(122, 60, 170),
    Dialogue(170, 490, 1),
    Join(491, 40, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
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
