// Town scene 144: a conversation broken by a black flash, two banner lines, and the story events of dungeons 5 to 7
// (05010-05012, 06010, 07010, 07011) are armed. Only ever started by its number.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00144 {

using townframe::Shape;

constexpr int kHub = 0;

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 270, .next = 271},
    {.shape = Shape::Flash, .first = 271, .last = 271, .next = 350, .frames = 60},
    {.shape = Shape::Dialogue, .first = 350, .last = 420, .next = 430, .hook = townframe::HoldBannerTimer},
    {.shape = Shape::Banner, .first = 430, .last = 440, .next = EVENT_STEP_ENDING + 440, .colour = kHub},
};

constexpr townframe::FlagWrite kFlags[] = {
    {.flag = 5010, .value = EVENT_FLAG_ARMED}, {.flag = 5011, .value = EVENT_FLAG_ARMED},
    {.flag = 5012, .value = EVENT_FLAG_ARMED}, {.flag = 6010, .value = EVENT_FLAG_ARMED},
    {.flag = 7010, .value = EVENT_FLAG_ARMED}, {.flag = 7011, .value = EVENT_FLAG_ARMED}};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps, .flags = kFlags};

class CEvent_00144 final : public CEvent {
public:
    CEvent_00144(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 144);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00144

std::unique_ptr<CEvent> MakeEvent_00144(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00144::CEvent_00144>(manager, x, y, number, param, slot);
}
