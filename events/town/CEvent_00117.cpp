// Town scene 117, at the base: a conversation cut by a short curtain; it starts the return counter of scene 114 and
// arms scene 116.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00117 {

using townframe::Shape;

constexpr int kBase = 5;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 130, .next = 131},
    {.shape = Shape::Curtain, .first = 131, .last = 131, .next = 190, .rate = 15, .pivot = 20, .change = 20, .end = 60},
    {.shape = Shape::Dialogue, .first = 190, .last = 420, .next = EVENT_STEP_ENDING},
};

// Story event 01113, which arms this scene, can come after 01215, which closes 116 for good.
constexpr townframe::FlagWrite kFlags[] = {{.flag = 114, .value = EVENT_FLAG_ARMED},
                                           {.flag = 116, .value = EVENT_FLAG_ARMED, .keepDone = true}};

constexpr townframe::TownScene kScene{.background = kBase, .steps = kSteps, .flags = kFlags};

class CEvent_00117 final : public CEvent {
public:
    CEvent_00117(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 117);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00117

std::unique_ptr<CEvent> MakeEvent_00117(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00117::CEvent_00117>(manager, x, y, number, param, slot);
}
