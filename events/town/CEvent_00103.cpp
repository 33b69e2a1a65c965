// Town scene 103, at the guild: a conversation and one banner line in the guild's colour.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00103 {

using townframe::Shape;

constexpr int kGuild = 3;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 190, .next = 200, .line = townframe::LineRule::Next},
    {.shape = Shape::Banner, .first = 200, .last = 200, .next = EVENT_STEP_ENDING, .colour = kGuild},
};

constexpr townframe::TownScene kScene{.background = kGuild, .steps = kSteps};

class CEvent_00103 final : public CEvent {
public:
    CEvent_00103(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 103);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00103

std::unique_ptr<CEvent> MakeEvent_00103(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00103::CEvent_00103>(manager, x, y, number, param, slot);
}
