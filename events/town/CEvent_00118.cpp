// Town scene 118, at the gate: a speaker leaves mid-conversation while the last line stays, then the talk goes on.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00118 {

using townframe::Shape;

constexpr int kGate = 7;

// The portrait in slot 10 fades out on the pause's first frame.
void LeaveSlot10(CEvent& e) {
    if (e.frame == 1) e.SetPortrait(10, 0);
}

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 130, .next = 131},
    {.shape = Shape::Pause, .first = 131, .last = 131, .next = 140, .end = 60, .hook = LeaveSlot10},
    {.shape = Shape::Dialogue, .first = 140, .last = 190, .next = EVENT_STEP_ENDING},
};

constexpr townframe::TownScene kScene{.background = kGate, .steps = kSteps};

class CEvent_00118 final : public CEvent {
public:
    CEvent_00118(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 118);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00118

std::unique_ptr<CEvent> MakeEvent_00118(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00118::CEvent_00118>(manager, x, y, number, param, slot);
}
