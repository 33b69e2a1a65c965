// Town scene 143, at the guild: character 10 stands on the left; speaker 203 arrives and leaves in a burst of violet
// sparks under a white glow; two banner lines in the hub's colour close the scene.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00143 {

using townframe::PortraitCue;
using townframe::Shape;

constexpr int kHub = 0;

constexpr townframe::Cue kCues1[] = {PortraitCue(1, 0, 10)};

constexpr townframe::Cue kCues81[] = {PortraitCue(townframe::kSparkChangeFrame, 1, 203)};

constexpr townframe::Cue kCues121[] = {PortraitCue(townframe::kSparkChangeFrame, 1, 0)};

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Pause, .first = 1, .last = 1, .next = 10, .end = 60, .cues = kCues1},
    {.shape = Shape::Dialogue, .first = 10, .last = 80, .next = 81},
    {.shape = Shape::Spark, .first = 81, .last = 81, .next = 100, .end = 150, .overlayCopies = true, .cues = kCues81},
    {.shape = Shape::Dialogue, .first = 100, .last = 120, .next = 121},
    {.shape = Shape::Spark,
     .first = 121,
     .last = 121,
     .next = 140,
     .end = 150,
     .overlayCopies = true,
     .cues = kCues121},
    {.shape = Shape::Dialogue, .first = 140, .last = 280, .next = 290, .hook = townframe::HoldBannerTimer},
    {.shape = Shape::Banner, .first = 290, .last = 300, .next = EVENT_STEP_ENDING + 300, .colour = kHub},
};

constexpr townframe::TownScene kScene{.background = kHub,
                                      .steps = kSteps,
                                      .firstStep = 1,
                                      .portraitSlots = townframe::SlotMask(9, 11),
                                      .sceneParticles = true};

class CEvent_00143 final : public CEvent {
public:
    CEvent_00143(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 143);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00143

std::unique_ptr<CEvent> MakeEvent_00143(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00143::CEvent_00143>(manager, x, y, number, param, slot);
}
