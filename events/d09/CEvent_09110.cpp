// Story event 09110 of dungeon 9: a long talk over a town background and then the dungeon again, with speakers 201
// and 216 and character 23.
#include "events/d09/StoryEvents_D09.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event09110 {

using namespace storyframe;

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11, .background = kCurrentDungeonPicture};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 10, 1),
    Background(11, 60, 99),
    StepFlash(11, 120, 12),
    Portrait(12, 1, 11, 201),
    GotoAt(12, 60, 70),
    Dialogue(70, 90, 1),
    Portrait(91, 1, 0, 216),
    GotoAt(91, 60, 100),
    Dialogue(100, 720, 1),
    Background(721, 90, 100),
    StepFlash(721, 180, 722),
    Portrait(722, 31, 11, 23),
    GotoAt(722, 91, 800),
    Dialogue(800, 1090, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_09110 final : public CEvent {
public:
    CEvent_09110(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 9110);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event09110

std::unique_ptr<CEvent> MakeEvent_09110(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event09110::CEvent_09110>(manager, x, y, number, param, slot);
}
