// Town scene 151, at the base over the hub's picture: character 24 opens the talk and leaves, and at the end characters
// 24, 23 and 12 leave wherever the talk placed them.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00151 {

using townframe::PortraitCue;
using townframe::ReplaceCue;
using townframe::Shape;

constexpr int kHub = 0;

constexpr townframe::Cue kCues1[] = {PortraitCue(1, 11, 24)};

constexpr townframe::Cue kCues81[] = {ReplaceCue(10, 24, 0)};

constexpr townframe::Cue kCues881[] = {ReplaceCue(10, 24, 0), ReplaceCue(20, 23, 0), ReplaceCue(30, 12, 0)};

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Pause, .first = 1, .last = 1, .next = 10, .end = 40, .cues = kCues1},
    {.shape = Shape::Dialogue, .first = 10, .last = 80, .next = 81},
    {.shape = Shape::Pause, .first = 81, .last = 81, .next = 140, .end = 120, .cues = kCues81},
    {.shape = Shape::Dialogue, .first = 140, .last = 880, .next = 881},
    {.shape = Shape::Pause, .first = 881, .last = 881, .next = 920, .end = 120, .cues = kCues881},
    {.shape = Shape::Dialogue, .first = 920, .last = 960, .next = EVENT_STEP_ENDING + 960},
};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps, .firstStep = 1};

class CEvent_00151 final : public CEvent {
public:
    CEvent_00151(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 151);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00151

std::unique_ptr<CEvent> MakeEvent_00151(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00151::CEvent_00151>(manager, x, y, number, param, slot);
}
