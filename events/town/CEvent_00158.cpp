// Town scene 158, in the hub: speaker 201 opens the talk, three characters leave, a white fade brings speaker 224, and
// a burst of violet sparks under a white glow brings speaker 201 back.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00158 {

using townframe::HideTextCue;
using townframe::PortraitCue;
using townframe::ReplaceCue;
using townframe::Shape;

constexpr int kHub = 0;

constexpr townframe::Cue kCues1[] = {PortraitCue(1, 11, 201)};

constexpr townframe::Cue kCues151[] = {ReplaceCue(1, 22, 0), ReplaceCue(11, 13, 0), ReplaceCue(21, 1, 0)};

constexpr townframe::Cue kCues191[] = {PortraitCue(1, 11, 224)};

constexpr townframe::Cue kCues251[] = {PortraitCue(townframe::kSparkChangeFrame, 11, 201),
                                       HideTextCue(townframe::kSparkChangeFrame)};

// Fully white on frames 1 to 4, clear from frame 30.
constexpr townframe::Glow kWhiteFade{.red = 255, .green = 255, .blue = 255, .base = 300, .slope = -10, .lastFrame = 90};

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Pause, .first = 1, .last = 1, .next = 10, .end = 50, .cues = kCues1},
    {.shape = Shape::Dialogue, .first = 10, .last = 150, .next = 151},
    {.shape = Shape::Pause, .first = 151, .last = 151, .next = 190, .end = 81, .cues = kCues151},
    {.shape = Shape::Dialogue, .first = 190, .last = 190, .next = 191},
    {.shape = Shape::Pause, .first = 191, .last = 191, .next = 230, .end = 90, .cues = kCues191, .glow = kWhiteFade},
    {.shape = Shape::Dialogue, .first = 230, .last = 250, .next = 251},
    {.shape = Shape::Spark, .first = 251, .last = 251, .next = 290, .end = 160, .cues = kCues251},
    {.shape = Shape::Dialogue, .first = 290, .last = 380, .next = EVENT_STEP_ENDING + 380},
};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps, .firstStep = 1, .sceneParticles = true};

class CEvent_00158 final : public CEvent {
public:
    CEvent_00158(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 158);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00158

std::unique_ptr<CEvent> MakeEvent_00158(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00158::CEvent_00158>(manager, x, y, number, param, slot);
}
