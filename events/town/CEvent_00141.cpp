// Town scene 141, at the archive: a conversation only.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00141 {

using townframe::Shape;

constexpr int kArchive = 6;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 170, .next = EVENT_STEP_ENDING + 170},
};

constexpr townframe::TownScene kScene{.background = kArchive, .steps = kSteps};

class CEvent_00141 final : public CEvent {
public:
    CEvent_00141(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 141);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00141

std::unique_ptr<CEvent> MakeEvent_00141(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00141::CEvent_00141>(manager, x, y, number, param, slot);
}
