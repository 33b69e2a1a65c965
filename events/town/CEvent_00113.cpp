// Town scene 113, at the workshop once character 9 has joined: a conversation and two banner lines in the workshop's
// colour.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00113 {

using townframe::Shape;

constexpr int kWorkshop = 4;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 240, .next = 250},
    {.shape = Shape::Banner, .first = 250, .last = 260, .next = EVENT_STEP_ENDING, .colour = kWorkshop},
};

constexpr townframe::TownScene kScene{.background = kWorkshop, .steps = kSteps};

class CEvent_00113 final : public CEvent {
public:
    CEvent_00113(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 113);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00113

std::unique_ptr<CEvent> MakeEvent_00113(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00113::CEvent_00113>(manager, x, y, number, param, slot);
}
