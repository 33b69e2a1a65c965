// Town scene 123, at the base: a long conversation, then two characters join at high levels with tree-M skills
// already learned; it arms the scenes and the story event that follow.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00123 {

using townframe::EffectKind;
using townframe::Shape;

constexpr int kBase = 5;
constexpr int kFirst = 13;
constexpr int kSecond = 21;
constexpr int kLastLine = 1220;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = kLastLine, .next = kLastLine + 1},
    {.shape = Shape::Introduction,
     .first = kLastLine + 1,
     .last = kLastLine + 1,
     .next = kLastLine + 2,
     .character = kFirst},
    {.shape = Shape::Introduction,
     .first = kLastLine + 2,
     .last = kLastLine + 2,
     .next = EVENT_STEP_ENDING + kLastLine + 2,
     .character = kSecond},
};

constexpr townframe::Effect Gift(int character, int row, int column) {
    return {.kind = EffectKind::Gift, .character = character, .row = row, .column = column};
}

constexpr townframe::Effect kEffects[] = {
    {.kind = EffectKind::Join, .character = kFirst, .level = 23},
    Gift(kFirst, 1, 2),
    Gift(kFirst, 2, 0),
    Gift(kFirst, 2, 2),
    Gift(kFirst, 1, 4),
    Gift(kFirst, 1, 7),
    {.kind = EffectKind::Join, .character = kSecond, .level = 24},
    Gift(kSecond, 1, 2),
    Gift(kSecond, 3, 3),
    Gift(kSecond, 1, 8),
    Gift(kSecond, 3, 7),
    Gift(kSecond, 1, 5),
    Gift(kSecond, 2, 5),
    Gift(kSecond, 2, 6),
};

// Arms scenes 125 and 126 and story event 2010.
constexpr townframe::FlagWrite kFlags[] = {
    {.flag = 125, .value = 1}, {.flag = 126, .value = 1}, {.flag = 2010, .value = 1}};

constexpr townframe::TownScene kScene{.background = kBase, .steps = kSteps, .effects = kEffects, .flags = kFlags};

class CEvent_00123 final : public CEvent {
public:
    CEvent_00123(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 123);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00123

std::unique_ptr<CEvent> MakeEvent_00123(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00123::CEvent_00123>(manager, x, y, number, param, slot);
}
