// Town scene 101, at the training ground: a conversation and two banner lines in the ground's colour.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00101 {

using townframe::Shape;

constexpr int kTraining = 1;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 290, .next = 300},
    {.shape = Shape::Banner, .first = 300, .last = 310, .next = EVENT_STEP_ENDING, .colour = kTraining},
};

constexpr townframe::TownScene kScene{.background = kTraining, .steps = kSteps};

class CEvent_00101 final : public CEvent {
public:
    CEvent_00101(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 101);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00101

std::unique_ptr<CEvent> MakeEvent_00101(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00101::CEvent_00101>(manager, x, y, number, param, slot);
}
