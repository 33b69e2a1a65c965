// Story event 07011 of dungeon 7: a flashback on black around character 39, a talk with characters 1, 11, 4 and 13,
// and character 39 joins.
#include "events/d07/StoryEvents_D07.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event07011 {

using namespace storyframe;

void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 1, 70, 60);
}

constexpr FrameSetup kSetup = {
    .slotMask = kSlots7To11, .background = kCurrentDungeonPicture, .behindPortraits = Curtain};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    StepFlash(1, 120, 2),
    Portrait(2, 1, 0, 39),
    GotoAt(2, 60, 10),
    Dialogue(10, 70, 1),
    StepFlash(71, 120, 72),
    Portrait(72, 1, 9, 39),
    GotoAt(72, 60, 90),
    Dialogue(90, 90, 20),
    Dialogue(110, 120, 1),
    Portrait(121, 12, 11, 1),
    Portrait(121, 24, 7, 11),
    Portrait(121, 36, 10, 4),
    Portrait(121, 48, 8, 13),
    GotoAt(121, 120, 140),
    Dialogue(140, 260, 1),
    StepFlash(261, 120, 262),
    Portrait(262, 1, 11, 39),
    GotoAt(262, 60, 300),
    Dialogue(300, 310, 1),
    Join(311, 39, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_07011 final : public CEvent {
public:
    CEvent_07011(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 7011);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event07011

std::unique_ptr<CEvent> MakeEvent_07011(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event07011::CEvent_07011>(manager, x, y, number, param, slot);
}
