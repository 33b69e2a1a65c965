// Story event 05210 of dungeon 5: a talk on black with speaker 128, in six parts divided by fades through black.
#include "events/d05/StoryEvents_D05.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event05210 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 11, 460, 120);
}

constexpr FrameSetup kSetup = {
    .slotMask = kSlots7To11, .background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 10, 1),
    StepFlash(11, 120, 12),
    Portrait(12, 1, 0, 128),
    GotoAt(12, 60, 60),
    Dialogue(60, 80, 1),
    StepFlash(81, 120, 82),
    Portrait(82, 1, 0, 128),
    GotoAt(82, 60, 100),
    Dialogue(100, 120, 1),
    StepFlash(121, 120, 160),
    Dialogue(160, 250, 1),
    StepFlash(251, 120, 320),
    Dialogue(320, 460, 1),
    StepFlash(461, 240, 560),
    Dialogue(560, 680, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_05210 final : public CEvent {
public:
    CEvent_05210(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 5210);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event05210

std::unique_ptr<CEvent> MakeEvent_05210(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event05210::CEvent_05210>(manager, x, y, number, param, slot);
}
