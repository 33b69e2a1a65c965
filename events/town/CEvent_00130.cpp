// Town scene 130, at the enhancement facility: a conversation, then character 8 is introduced and joins.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00130 {

using townframe::Shape;

constexpr int kNewcomer = 8;
constexpr int kEnhancement = 2;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 160, .next = 170},
    {.shape = Shape::Introduction, .first = 170, .last = 170, .next = EVENT_STEP_ENDING, .character = kNewcomer},
};

constexpr townframe::Effect kEffects[] = {{.kind = townframe::EffectKind::Join, .character = kNewcomer, .level = 1}};

constexpr townframe::TownScene kScene{.background = kEnhancement, .steps = kSteps, .effects = kEffects};

class CEvent_00130 final : public CEvent {
public:
    CEvent_00130(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 130);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00130

std::unique_ptr<CEvent> MakeEvent_00130(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00130::CEvent_00130>(manager, x, y, number, param, slot);
}
