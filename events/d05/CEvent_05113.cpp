// Story event 05113 of dungeon 5: a scene on black with speaker 18, who then joins.
#include "events/d05/StoryEvents_D05.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event05113 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 1, 60, 60);
}

constexpr FrameSetup kSetup = {
    .slotMask = kSlots7To11, .background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    StepFlash(1, 120, 2),
    Portrait(2, 1, 1, 18),
    GotoAt(2, 60, 10),
    Dialogue(10, 60, 1),
    StepFlash(61, 120, 62),
    GotoAt(62, 60, 110),
    Dialogue(110, 250, 1),
    Join(251, 18, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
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
