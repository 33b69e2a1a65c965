// Town scene 116, at the base: a conversation.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00116 {

using townframe::Shape;

constexpr int kBase = 5;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 160, .next = EVENT_STEP_ENDING},
};

constexpr townframe::TownScene kScene{.background = kBase, .steps = kSteps};

class CEvent_00116 final : public CEvent {
public:
    CEvent_00116(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 116);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00116

std::unique_ptr<CEvent> MakeEvent_00116(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00116::CEvent_00116>(manager, x, y, number, param, slot);
}
