// Town scene 142, in the hub: a conversation, then characters 19 and 20 are introduced one after the other and join
// at levels 28 and 26, each with nine nodes of its tree M learned (the last of them costing 2 points).
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00142 {

using townframe::Shape;

constexpr int kFirst = 19;
constexpr int kSecond = 20;
constexpr int kHub = 0;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 340, .next = 341},
    {.shape = Shape::Introduction, .first = 341, .last = 341, .next = 342, .character = kFirst},
    {.shape = Shape::Introduction, .first = 342, .last = 342, .next = EVENT_STEP_ENDING + 342, .character = kSecond},
};

using townframe::EffectKind;

constexpr townframe::Effect kEffects[] = {
    {.kind = EffectKind::Join, .character = kFirst, .level = 28},
    {.kind = EffectKind::Gift, .character = kFirst, .row = 1, .column = 1, .skill = 381},
    {.kind = EffectKind::Gift, .character = kFirst, .row = 3, .column = 0, .skill = 3001},
    {.kind = EffectKind::Gift, .character = kFirst, .row = 3, .column = 2, .skill = 3003},
    {.kind = EffectKind::Gift, .character = kFirst, .row = 3, .column = 1, .skill = 3004},
    {.kind = EffectKind::Gift, .character = kFirst, .row = 2, .column = 4, .skill = 389},
    {.kind = EffectKind::Gift, .character = kFirst, .row = 3, .column = 4, .skill = 3037},
    {.kind = EffectKind::Gift, .character = kFirst, .row = 2, .column = 7, .skill = 384},
    {.kind = EffectKind::Gift, .character = kFirst, .row = 1, .column = 6, .skill = 3016},
    {.kind = EffectKind::Gift, .character = kFirst, .row = 2, .column = 10, .cost = 2, .skill = 2992},
    {.kind = EffectKind::Join, .character = kSecond, .level = 26},
    {.kind = EffectKind::Gift, .character = kSecond, .row = 1, .column = 3, .skill = 401},
    {.kind = EffectKind::Gift, .character = kSecond, .row = 2, .column = 3, .skill = 3060},
    {.kind = EffectKind::Gift, .character = kSecond, .row = 3, .column = 3, .skill = 403},
    {.kind = EffectKind::Gift, .character = kSecond, .row = 1, .column = 5, .skill = 405},
    {.kind = EffectKind::Gift, .character = kSecond, .row = 2, .column = 6, .skill = 3081},
    {.kind = EffectKind::Gift, .character = kSecond, .row = 3, .column = 5, .skill = 407},
    {.kind = EffectKind::Gift, .character = kSecond, .row = 2, .column = 2, .skill = 3051},
    {.kind = EffectKind::Gift, .character = kSecond, .row = 2, .column = 7, .skill = 3054},
    {.kind = EffectKind::Gift, .character = kSecond, .row = 2, .column = 11, .cost = 2, .skill = 2992},
};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps, .effects = kEffects};

class CEvent_00142 final : public CEvent {
public:
    CEvent_00142(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 142);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00142

std::unique_ptr<CEvent> MakeEvent_00142(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00142::CEvent_00142>(manager, x, y, number, param, slot);
}
