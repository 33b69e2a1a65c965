// Town scene 142, in the hub: a conversation, then characters 19 and 20 are introduced one after the other and join
// at levels 28 and 26, each with nine nodes of its tree M learned (the last of them costing 2 points).
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00142 {

using townframe::Shape;

using townframe::scene142::kFirst;
using townframe::scene142::kSecond;
constexpr int kHub = 0;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 340, .next = 341},
    {.shape = Shape::Introduction, .first = 341, .last = 341, .next = 342, .character = kFirst},
    {.shape = Shape::Introduction, .first = 342, .last = 342, .next = EVENT_STEP_ENDING + 342, .character = kSecond},
};

using townframe::scene142::kEffects;

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps, .effects = kEffects};

class CEvent_00142 final : public CEvent {
public:
    CEvent_00142(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 142);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00142

std::unique_ptr<CEvent> MakeEvent_00142(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00142::CEvent_00142>(manager, x, y, number, param, slot);
}
