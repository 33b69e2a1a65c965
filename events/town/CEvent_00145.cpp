// Town scene 145, over the base's picture: a short conversation that opens with character 23.
// Only ever started by its number.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00145 {

using townframe::PortraitCue;
using townframe::Shape;

constexpr int kBase = 5;

constexpr townframe::Cue kCues1[] = {PortraitCue(1, 11, 23)};

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Pause, .first = 1, .last = 1, .next = 10, .end = 60, .cues = kCues1},
    {.shape = Shape::Dialogue, .first = 10, .last = 240, .next = EVENT_STEP_ENDING + 240},
};

constexpr townframe::TownScene kScene{.background = kBase, .steps = kSteps, .firstStep = 1};

class CEvent_00145 final : public CEvent {
public:
    CEvent_00145(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 145);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00145

std::unique_ptr<CEvent> MakeEvent_00145(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00145::CEvent_00145>(manager, x, y, number, param, slot);
}
