// Town scene 137, at the base: a short talk, a black-out that changes the picture behind it, the talk resumes and a
// banner line in the base's colour closes it.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00137 {

using townframe::Shape;

// The picture behind the black-out.
constexpr int kAfterDark = 95;
constexpr int kBase = 5;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 30, .next = 31},
    // Up by 13 a frame to frame 20, then down by 12 a frame from 468 on frame 21 (480 - 12), clear after frame 60;
    // the picture changes on frame 20, under full black.
    {.shape = Shape::Curtain,
     .first = 31,
     .last = 31,
     .next = 40,
     .rate = 13,
     .pivot = 21,
     .change = 20,
     .end = 120,
     .picture = kAfterDark,
     .peak = 468,
     .fall = 12},
    {.shape = Shape::Dialogue, .first = 40, .last = 220, .next = 230, .hook = townframe::HoldBannerTimer},
    {.shape = Shape::Banner, .first = 230, .last = 230, .next = EVENT_STEP_ENDING + 230, .colour = kBase},
};

// The next base scene (138, then 139 at the hub, which opens the fourth dungeon) waits for its flag; nothing else
// arms it, and without it the story could not go on past the third dungeon.
constexpr townframe::FlagWrite kFlags[] = {{.flag = 138, .value = EVENT_FLAG_ARMED}};

constexpr townframe::TownScene kScene{.background = kBase, .steps = kSteps, .flags = kFlags};

class CEvent_00137 final : public CEvent {
public:
    CEvent_00137(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 137);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00137

std::unique_ptr<CEvent> MakeEvent_00137(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00137::CEvent_00137>(manager, x, y, number, param, slot);
}
