// Town scene 148, in the hub over the base's picture: character 2 opens a long conversation, a banner line in the hub's
// colour closes it, and the eighth dungeon's story events 08010 and 08011 are armed.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00148 {

using townframe::PortraitCue;
using townframe::Shape;

constexpr int kBase = 5;
constexpr int kHub = 0;

constexpr townframe::Cue kCues1[] = {PortraitCue(1, 11, 2)};

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Pause, .first = 1, .last = 1, .next = 10, .end = 50, .cues = kCues1},
    {.shape = Shape::Dialogue, .first = 10, .last = 400, .next = 410, .hook = townframe::HoldBannerTimer},
    {.shape = Shape::Banner, .first = 410, .last = 410, .next = EVENT_STEP_ENDING + 410, .colour = kHub},
};

constexpr townframe::FlagWrite kFlags[] = {{.flag = 8010, .value = EVENT_FLAG_ARMED},
                                           {.flag = 8011, .value = EVENT_FLAG_ARMED}};

constexpr townframe::TownScene kScene{.background = kBase, .steps = kSteps, .flags = kFlags, .firstStep = 1};

class CEvent_00148 final : public CEvent {
public:
    CEvent_00148(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 148);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00148

std::unique_ptr<CEvent> MakeEvent_00148(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00148::CEvent_00148>(manager, x, y, number, param, slot);
}
