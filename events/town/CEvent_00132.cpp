// Town scene 132, in the hub: a long conversation, then character 12 is introduced and joins at level 25 with eight
// nodes of its tree M already learned; town scene 123 is armed.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00132 {

using townframe::Shape;

using townframe::scene132::kNewcomer;
constexpr int kHub = 0;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 700, .next = 701},
    {.shape = Shape::Introduction, .first = 701, .last = 701, .next = EVENT_STEP_ENDING + 701, .character = kNewcomer},
};

using townframe::scene132::kEffects;

constexpr townframe::FlagWrite kFlags[] = {{.flag = 123, .value = EVENT_FLAG_ARMED}};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps, .effects = kEffects, .flags = kFlags};

class CEvent_00132 final : public CEvent {
public:
    CEvent_00132(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 132);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00132

std::unique_ptr<CEvent> MakeEvent_00132(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00132::CEvent_00132>(manager, x, y, number, param, slot);
}
