// Town scene 152, over the base's picture: a long conversation only. Only ever started by its number.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00152 {

using townframe::Shape;

constexpr int kBase = 5;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 920, .next = EVENT_STEP_ENDING + 920},
};

constexpr townframe::TownScene kScene{.background = kBase, .steps = kSteps};

class CEvent_00152 final : public CEvent {
public:
    CEvent_00152(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 152);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00152

std::unique_ptr<CEvent> MakeEvent_00152(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00152::CEvent_00152>(manager, x, y, number, param, slot);
}
