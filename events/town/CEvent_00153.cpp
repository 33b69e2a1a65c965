// Town scene 153, in the hub: a conversation only. Only ever started by its number.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00153 {

using townframe::Shape;

constexpr int kHub = 0;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 190, .next = EVENT_STEP_ENDING + 190},
};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps};

class CEvent_00153 final : public CEvent {
public:
    CEvent_00153(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 153);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00153

std::unique_ptr<CEvent> MakeEvent_00153(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00153::CEvent_00153>(manager, x, y, number, param, slot);
}
