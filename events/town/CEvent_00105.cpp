// Town scene 105, at the base: a conversation and one banner line in the base's colour.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00105 {

using townframe::Shape;

constexpr int kBase = 5;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 200, .next = 210, .line = townframe::LineRule::Next},
    {.shape = Shape::Banner, .first = 210, .last = 210, .next = EVENT_STEP_ENDING, .colour = kBase},
};

constexpr townframe::TownScene kScene{.background = kBase, .steps = kSteps};

class CEvent_00105 final : public CEvent {
public:
    CEvent_00105(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 105);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00105

std::unique_ptr<CEvent> MakeEvent_00105(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00105::CEvent_00105>(manager, x, y, number, param, slot);
}
