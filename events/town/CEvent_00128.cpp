// Town scene 128, at the workshop once enough sub-equipment has been crafted: a conversation, and character 6 joins.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00128 {

using townframe::Shape;

constexpr int kWorkshop = 4;
constexpr int kNewcomer = 6;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 120, .next = 130},
    {.shape = Shape::Introduction, .first = 130, .last = 130, .next = EVENT_STEP_ENDING, .character = kNewcomer},
};

constexpr townframe::Effect kEffects[] = {{.kind = townframe::EffectKind::Join, .character = kNewcomer, .level = 1}};

constexpr townframe::TownScene kScene{.background = kWorkshop, .steps = kSteps, .effects = kEffects};

class CEvent_00128 final : public CEvent {
public:
    CEvent_00128(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 128);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00128

std::unique_ptr<CEvent> MakeEvent_00128(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00128::CEvent_00128>(manager, x, y, number, param, slot);
}
