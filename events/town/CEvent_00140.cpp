// Town scene 140, at the enhancement facility: a conversation closed by two banner lines in its colour.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00140 {

using townframe::Shape;

constexpr int kEnhancement = 2;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 110, .next = 120, .hook = townframe::HoldBannerTimer},
    {.shape = Shape::Banner, .first = 120, .last = 130, .next = EVENT_STEP_ENDING + 130, .colour = kEnhancement},
};

constexpr townframe::TownScene kScene{.background = kEnhancement, .steps = kSteps};

class CEvent_00140 final : public CEvent {
public:
    CEvent_00140(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 140);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00140

std::unique_ptr<CEvent> MakeEvent_00140(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00140::CEvent_00140>(manager, x, y, number, param, slot);
}
