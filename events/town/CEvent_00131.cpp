// Town scene 131, in the hub: a talk that a curtain carries to the base, a short black-out, and the first dungeon's
// story moves on (01115 closed, 01113 and town scene 107 armed).
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00131 {

using townframe::Shape;

constexpr int kBase = 5;
constexpr int kHub = 0;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 90, .next = 91},
    {.shape = Shape::Curtain,
     .first = 91,
     .last = 91,
     .next = 110,
     .rate = 6,
     .pivot = 50,
     .change = 50,
     .end = 150,
     .picture = kBase},
    {.shape = Shape::Dialogue, .first = 110, .last = 230, .next = 231},
    {.shape = Shape::Curtain, .first = 231, .last = 231, .next = 250, .rate = 15, .pivot = 20, .change = 20, .end = 60},
    {.shape = Shape::Dialogue, .first = 250, .last = 490, .next = EVENT_STEP_ENDING},
};

// The party can beat story event 01215, which closes 107 for good, before coming home to this scene.
constexpr townframe::FlagWrite kFlags[] = {{.flag = 1115, .value = EVENT_FLAG_DONE},
                                           {.flag = 1113, .value = EVENT_FLAG_ARMED},
                                           {.flag = 107, .value = EVENT_FLAG_ARMED, .keepDone = true}};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps, .flags = kFlags};

class CEvent_00131 final : public CEvent {
public:
    CEvent_00131(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 131);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00131

std::unique_ptr<CEvent> MakeEvent_00131(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00131::CEvent_00131>(manager, x, y, number, param, slot);
}
