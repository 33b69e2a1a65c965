// Town scene 136, in the hub: a conversation that arms the scenes at the base, the enhancement facility and the
// archive (137, 140 and 141).
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00136 {

using townframe::Shape;

constexpr int kHub = 0;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 310, .next = EVENT_STEP_ENDING + 310},
};

constexpr townframe::FlagWrite kFlags[] = {{.flag = 137, .value = EVENT_FLAG_ARMED},
                                           {.flag = 140, .value = EVENT_FLAG_ARMED},
                                           {.flag = 141, .value = EVENT_FLAG_ARMED}};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps, .flags = kFlags};

class CEvent_00136 final : public CEvent {
public:
    CEvent_00136(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 136);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00136

std::unique_ptr<CEvent> MakeEvent_00136(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00136::CEvent_00136>(manager, x, y, number, param, slot);
}
