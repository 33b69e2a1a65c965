// Town scene 107, at the guild: thirty lines, a curtain that clears the room, and eight more.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00107 {

using townframe::Shape;

constexpr int kGuild = 3;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 300, .next = 301, .line = townframe::LineRule::Next},
    {.shape = Shape::Curtain, .first = 301, .last = 301, .next = 310, .rate = 5, .pivot = 60, .change = 60, .end = 120},
    {.shape = Shape::Dialogue, .first = 310, .last = 380, .next = EVENT_STEP_ENDING},
};

constexpr townframe::TownScene kScene{.background = kGuild, .steps = kSteps};

class CEvent_00107 final : public CEvent {
public:
    CEvent_00107(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 107);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00107

std::unique_ptr<CEvent> MakeEvent_00107(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00107::CEvent_00107>(manager, x, y, number, param, slot);
}
