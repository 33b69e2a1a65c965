// Town scene 114, in the hub after a few returns: a conversation cut by a short curtain. Its counter flag closes at
// 100, so the scene is never due again.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00114 {

using townframe::Shape;

constexpr int kHub = 0;
constexpr int kCounterClosed = 100;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 280, .next = 281},
    {.shape = Shape::Curtain, .first = 281, .last = 281, .next = 300, .rate = 15, .pivot = 20, .change = 20, .end = 60},
    {.shape = Shape::Dialogue, .first = 300, .last = 330, .next = EVENT_STEP_ENDING},
};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps, .finalFlag = kCounterClosed};

class CEvent_00114 final : public CEvent {
public:
    CEvent_00114(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 114);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00114

std::unique_ptr<CEvent> MakeEvent_00114(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00114::CEvent_00114>(manager, x, y, number, param, slot);
}
