// Town scene 138, at the base: a conversation that arms the hub's scene 139.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00138 {

using townframe::Shape;

constexpr int kBase = 5;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 250, .next = EVENT_STEP_ENDING + 250},
};

constexpr townframe::FlagWrite kFlags[] = {{.flag = 139, .value = EVENT_FLAG_ARMED}};

constexpr townframe::TownScene kScene{.background = kBase, .steps = kSteps, .flags = kFlags};

class CEvent_00138 final : public CEvent {
public:
    CEvent_00138(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 138);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00138

std::unique_ptr<CEvent> MakeEvent_00138(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00138::CEvent_00138>(manager, x, y, number, param, slot);
}
