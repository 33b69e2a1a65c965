// Town scene 115, in the hub after a few returns: three conversations, each curtain moving the scene to the base.
// Its counter flag closes at 100, so the scene is never due again.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00115 {

using townframe::Shape;

constexpr int kHub = 0;
constexpr int kBase = 5;
constexpr int kCounterClosed = 100;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 90, .next = 91},
    {.shape = Shape::Curtain,
     .first = 91,
     .last = 91,
     .next = 110,
     .rate = 6,
     .pivot = 60,
     .change = 50,
     .end = 150,
     .picture = kBase},
    {.shape = Shape::Dialogue, .first = 110, .last = 160, .next = 161},
    {.shape = Shape::Curtain,
     .first = 161,
     .last = 161,
     .next = 210,
     .rate = 6,
     .pivot = 60,
     .change = 50,
     .end = 150,
     .picture = kBase},
    {.shape = Shape::Dialogue, .first = 210, .last = 320, .next = EVENT_STEP_ENDING},
};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps, .finalFlag = kCounterClosed};

class CEvent_00115 final : public CEvent {
public:
    CEvent_00115(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 115);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00115

std::unique_ptr<CEvent> MakeEvent_00115(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00115::CEvent_00115>(manager, x, y, number, param, slot);
}
