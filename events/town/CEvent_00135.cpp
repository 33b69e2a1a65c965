// Town scene 135, in the hub: character 11 steps in and out of a conversation; the gate's scene 159 is armed.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00135 {

using townframe::PortraitCue;
using townframe::Shape;

constexpr int kHub = 0;

constexpr townframe::Cue kCues61[] = {PortraitCue(1, 9, 11)};

constexpr townframe::Cue kCues261[] = {PortraitCue(1, 9, 0)};

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 60, .next = 61},
    {.shape = Shape::Pause, .first = 61, .last = 61, .next = 70, .end = 60, .cues = kCues61},
    {.shape = Shape::Dialogue, .first = 70, .last = 260, .next = 261},
    {.shape = Shape::Pause, .first = 261, .last = 261, .next = 270, .end = 60, .cues = kCues261},
    {.shape = Shape::Dialogue, .first = 270, .last = 280, .next = EVENT_STEP_ENDING + 280},
};

constexpr townframe::FlagWrite kFlags[] = {{.flag = 159, .value = EVENT_FLAG_ARMED}};

constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps, .flags = kFlags};

class CEvent_00135 final : public CEvent {
public:
    CEvent_00135(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 135);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00135

std::unique_ptr<CEvent> MakeEvent_00135(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00135::CEvent_00135>(manager, x, y, number, param, slot);
}
