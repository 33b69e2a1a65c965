// Town scene 108, at the workshop: a conversation, three banner lines in the workshop's colour, and character 5
// joins.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00108 {

using townframe::Shape;

constexpr int kWorkshop = 4;
constexpr int kNewcomer = 5;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 220, .next = 230, .line = townframe::LineRule::Next},
    {.shape = Shape::Banner, .first = 230, .last = 250, .next = 260, .colour = kWorkshop},
    {.shape = Shape::Introduction, .first = 260, .last = 260, .next = EVENT_STEP_ENDING, .character = kNewcomer},
};

constexpr townframe::Effect kEffects[] = {{.kind = townframe::EffectKind::Join, .character = kNewcomer, .level = 1}};

constexpr townframe::FlagWrite kFlags[] = {{.flag = 1040, .value = 1}};

constexpr townframe::TownScene kScene{.background = kWorkshop, .steps = kSteps, .effects = kEffects, .flags = kFlags};

class CEvent_00108 final : public CEvent {
public:
    CEvent_00108(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 108);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00108

std::unique_ptr<CEvent> MakeEvent_00108(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00108::CEvent_00108>(manager, x, y, number, param, slot);
}
