// Town scene 126, at the training ground: a conversation whose last line leads to ending step 10220.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00126 {

using townframe::Shape;

constexpr int kTraining = 1;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 220, .next = EVENT_STEP_ENDING + 220},
};

constexpr townframe::TownScene kScene{.background = kTraining, .steps = kSteps};

class CEvent_00126 final : public CEvent {
public:
    CEvent_00126(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 126);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00126

std::unique_ptr<CEvent> MakeEvent_00126(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00126::CEvent_00126>(manager, x, y, number, param, slot);
}
