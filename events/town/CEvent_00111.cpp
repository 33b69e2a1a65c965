// Town scene 111, at the base: a conversation, three banner lines in the base's colour, and character 4 joins.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00111 {

using townframe::Shape;

constexpr int kBase = 5;
constexpr int kNewcomer = 4;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 250, .next = 260, .line = townframe::LineRule::Next},
    {.shape = Shape::Banner, .first = 260, .last = 280, .next = 290, .colour = kBase},
    {.shape = Shape::Introduction, .first = 290, .last = 290, .next = EVENT_STEP_ENDING, .character = kNewcomer},
};

constexpr townframe::Effect kEffects[] = {{.kind = townframe::EffectKind::Join, .character = kNewcomer, .level = 1}};

constexpr townframe::TownScene kScene{.background = kBase, .steps = kSteps, .effects = kEffects};

class CEvent_00111 final : public CEvent {
public:
    CEvent_00111(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 111);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00111

std::unique_ptr<CEvent> MakeEvent_00111(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00111::CEvent_00111>(manager, x, y, number, param, slot);
}
