// Town scene 129, at the guild: a conversation, then character 7 is introduced and joins.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00129 {

using townframe::Shape;

constexpr int kNewcomer = 7;
constexpr int kGuild = 3;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 170, .next = 180},
    {.shape = Shape::Introduction, .first = 180, .last = 180, .next = EVENT_STEP_ENDING, .character = kNewcomer},
};

constexpr townframe::Effect kEffects[] = {{.kind = townframe::EffectKind::Join, .character = kNewcomer, .level = 1}};

constexpr townframe::TownScene kScene{.background = kGuild, .steps = kSteps, .effects = kEffects};

class CEvent_00129 final : public CEvent {
public:
    CEvent_00129(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 129);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00129

std::unique_ptr<CEvent> MakeEvent_00129(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00129::CEvent_00129>(manager, x, y, number, param, slot);
}
