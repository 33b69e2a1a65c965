// Town scene 159, at the gate over the hub's picture: a conversation closed by two banner lines in the hub's
// colour.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00159 {

using townframe::Shape;

constexpr int kHub = 0;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 220, .next = 230, .hook = townframe::HoldBannerTimer},
    {.shape = Shape::Banner, .first = 230, .last = 240, .next = EVENT_STEP_ENDING + 240, .colour = kHub},
};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps};

class CEvent_00159 final : public CEvent {
public:
    CEvent_00159(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 159);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00159

std::unique_ptr<CEvent> MakeEvent_00159(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00159::CEvent_00159>(manager, x, y, number, param, slot);
}
