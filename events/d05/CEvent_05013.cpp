// Story event 05013 of dungeon 5: a scene on black with speaker 29, who then joins.
#include "events/d05/StoryEvents_D05.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event05013 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 1, 110, 60);
}

constexpr FrameSetup kSetup = {
    .slotMask = kSlots7To11, .background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    StepFlash(1, 120, 2),
    Portrait(2, 1, 0, 29),
    GotoAt(2, 60, 10),
    Dialogue(10, 110, 1),
    StepFlash(111, 120, 112),
    Portrait(112, 1, 11, 29),
    EnableSlots(112, 1, Slots({7, 8, 9, 10})),
    GotoAt(112, 60, 140),
    Dialogue(140, 260, 1),
    Join(261, 29, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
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
