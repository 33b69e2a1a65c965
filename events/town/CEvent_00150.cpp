// Town scene 150: speaker 100 opens a long conversation, a banner line in the hub's colour closes it, and the ninth
// dungeon's story event 09010 is armed. Only ever started by its number.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00150 {

using townframe::PortraitCue;
using townframe::Shape;

constexpr int kHub = 0;

constexpr townframe::Cue kCues1[] = {PortraitCue(1, 11, 100)};

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Pause, .first = 1, .last = 1, .next = 10, .end = 50, .cues = kCues1},
    {.shape = Shape::Dialogue, .first = 10, .last = 920, .next = 930, .hook = townframe::HoldBannerTimer},
    {.shape = Shape::Banner, .first = 930, .last = 930, .next = EVENT_STEP_ENDING + 930, .colour = kHub},
};

constexpr townframe::FlagWrite kFlags[] = {{.flag = 9010, .value = EVENT_FLAG_ARMED}};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps, .flags = kFlags, .firstStep = 1};

class CEvent_00150 final : public CEvent {
public:
    CEvent_00150(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 150);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00150

std::unique_ptr<CEvent> MakeEvent_00150(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00150::CEvent_00150>(manager, x, y, number, param, slot);
}
