// Town scene 154: speaker 210 opens the talk on the left, a black flash clears the scene, and character 14 carries it
// on. Only ever started by its number.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00154 {

using townframe::PortraitCue;
using townframe::Shape;

constexpr int kHub = 0;

constexpr townframe::Cue kCues1[] = {PortraitCue(1, 1, 210)};

constexpr townframe::Cue kCues92[] = {PortraitCue(1, 11, 14)};

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Pause, .first = 1, .last = 1, .next = 10, .end = 50, .cues = kCues1},
    {.shape = Shape::Dialogue, .first = 10, .last = 90, .next = 91},
    {.shape = Shape::Flash, .first = 91, .last = 91, .next = 92, .frames = 60},
    {.shape = Shape::Pause, .first = 92, .last = 92, .next = 150, .end = 50, .cues = kCues92},
    {.shape = Shape::Dialogue, .first = 150, .last = 490, .next = EVENT_STEP_ENDING + 490},
};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps, .firstStep = 1};

class CEvent_00154 final : public CEvent {
public:
    CEvent_00154(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 154);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00154

std::unique_ptr<CEvent> MakeEvent_00154(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00154::CEvent_00154>(manager, x, y, number, param, slot);
}
