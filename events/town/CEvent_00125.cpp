// Town scene 125, at the gate: a long conversation whose last line leads to ending step 10530.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00125 {

using townframe::Shape;

constexpr int kGate = 7;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 530, .next = EVENT_STEP_ENDING + 530},
};

constexpr townframe::TownScene kScene{.background = kGate, .steps = kSteps};

class CEvent_00125 final : public CEvent {
public:
    CEvent_00125(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 125);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00125

std::unique_ptr<CEvent> MakeEvent_00125(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00125::CEvent_00125>(manager, x, y, number, param, slot);
}
