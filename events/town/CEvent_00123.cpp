// Town scene 123, at the base: a long conversation, then two characters join at high levels with tree-M skills
// already learned; it arms the scenes and the story event that follow.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00123 {

using townframe::Shape;

constexpr int kBase = 5;
using townframe::scene123::kFirst;
using townframe::scene123::kSecond;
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

using townframe::scene123::kEffects;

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
