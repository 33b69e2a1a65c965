// Town scene 149, in the hub: character 9 stands by while speakers 212 and 214 come in on the left and go again;
// until then only the two rightmost places take the text's speakers.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00149 {

using townframe::PortraitCue;
using townframe::Shape;
using townframe::SlotsCue;

constexpr int kHub = 0;

constexpr townframe::Cue kCues1[] = {PortraitCue(1, 9, 9)};

constexpr townframe::Cue kCues151[] = {PortraitCue(1, 0, 212), PortraitCue(11, 1, 214)};

constexpr townframe::Cue kCues221[] = {PortraitCue(1, 0, 0), PortraitCue(6, 1, 0), PortraitCue(11, 9, 0),
                                       SlotsCue(11, townframe::kTownPortraitSlots)};

constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Pause, .first = 1, .last = 1, .next = 10, .end = 50, .cues = kCues1},
    {.shape = Shape::Dialogue, .first = 10, .last = 150, .next = 151},
    {.shape = Shape::Pause, .first = 151, .last = 151, .next = 170, .end = 60, .cues = kCues151},
    {.shape = Shape::Dialogue, .first = 170, .last = 220, .next = 221},
    {.shape = Shape::Pause, .first = 221, .last = 221, .next = 280, .end = 60, .cues = kCues221},
    {.shape = Shape::Dialogue, .first = 280, .last = 310, .next = EVENT_STEP_ENDING + 310},
};

constexpr townframe::TownScene kScene{
    .background = kHub, .steps = kSteps, .firstStep = 1, .portraitSlots = townframe::SlotMask(10, 11)};

class CEvent_00149 final : public CEvent {
public:
    CEvent_00149(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 149);
    }

    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00149

std::unique_ptr<CEvent> MakeEvent_00149(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00149::CEvent_00149>(manager, x, y, number, param, slot);
}
