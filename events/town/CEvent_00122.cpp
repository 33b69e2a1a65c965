// Town scene 122, at the hub: a conversation whose last line leads to ending step 10270.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00122 {

using townframe::Shape;

constexpr int kHub = 0;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 270, .next = EVENT_STEP_ENDING + 270},
};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps};

class CEvent_00122 final : public CEvent {
public:
    CEvent_00122(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 122);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00122

std::unique_ptr<CEvent> MakeEvent_00122(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00122::CEvent_00122>(manager, x, y, number, param, slot);
}
