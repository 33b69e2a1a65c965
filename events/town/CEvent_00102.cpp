// Town scene 102, at the enhancement facility: a conversation and two banner lines in the facility's colour.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00102 {

using townframe::Shape;

constexpr int kEnhancement = 2;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 350, .next = 360, .line = townframe::LineRule::Next},
    {.shape = Shape::Banner, .first = 360, .last = 370, .next = EVENT_STEP_ENDING, .colour = kEnhancement},
};

constexpr townframe::TownScene kScene{.background = kEnhancement, .steps = kSteps};

class CEvent_00102 final : public CEvent {
public:
    CEvent_00102(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 102);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00102

std::unique_ptr<CEvent> MakeEvent_00102(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00102::CEvent_00102>(manager, x, y, number, param, slot);
}
