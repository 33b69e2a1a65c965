// Town scene 104, at the workshop: a conversation and one banner line in the workshop's colour.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00104 {

using townframe::Shape;

constexpr int kWorkshop = 4;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 160, .next = 170, .line = townframe::LineRule::Next},
    {.shape = Shape::Banner, .first = 170, .last = 170, .next = EVENT_STEP_ENDING, .colour = kWorkshop},
};

constexpr townframe::TownScene kScene{.background = kWorkshop, .steps = kSteps};

class CEvent_00104 final : public CEvent {
public:
    CEvent_00104(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 104);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00104

std::unique_ptr<CEvent> MakeEvent_00104(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00104::CEvent_00104>(manager, x, y, number, param, slot);
}
