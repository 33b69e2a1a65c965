// Town scene 121, at the guild: a conversation, one banner line in the guild's colour, and character 10 joins.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00121 {

using townframe::Shape;

constexpr int kGuild = 3;
constexpr int kNewcomer = 10;
constexpr int kIntroductionStep = 211;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 200, .next = 210, .hook = townframe::HoldBannerTimer},
    {.shape = Shape::Banner, .first = 210, .last = 210, .next = kIntroductionStep, .colour = kGuild},
    {.shape = Shape::Introduction,
     .first = kIntroductionStep,
     .last = kIntroductionStep,
     .next = EVENT_STEP_ENDING + kIntroductionStep,
     .character = kNewcomer},
};

constexpr townframe::Effect kEffects[] = {{.kind = townframe::EffectKind::Join, .character = kNewcomer, .level = 1}};

constexpr townframe::TownScene kScene{.background = kGuild, .steps = kSteps, .effects = kEffects};

class CEvent_00121 final : public CEvent {
public:
    CEvent_00121(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 121);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00121

std::unique_ptr<CEvent> MakeEvent_00121(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00121::CEvent_00121>(manager, x, y, number, param, slot);
}
