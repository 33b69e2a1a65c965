// Town scene 157, in the hub: two speakers appear on the left, a black flash clears the scene, and characters 47, 23
// and 35 come and go.
#include "events/town/TownScenes.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/TownFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event00157 {

using townframe::PortraitCue;
using townframe::Shape;

constexpr int kHub = 0;

// The three arguments are the frame, the place and the character: on frame 1 of step 11, place 3
// takes 214.
constexpr townframe::Cue kCues11[] = {PortraitCue(1, 3, 214)};

constexpr townframe::Cue kCues31[] = {PortraitCue(1, 2, 215)};

constexpr townframe::Cue kCues132[] = {PortraitCue(1, 11, 47)};

constexpr townframe::Cue kCues241[] = {PortraitCue(1, 8, 23)};

// Character 0 empties a place. This must name place 8 again, the one 23 took in step 241, or 23
// would stay on screen.
constexpr townframe::Cue kCues431[] = {PortraitCue(1, 8, 0)};

constexpr townframe::Cue kCues491[] = {PortraitCue(1, 10, 35)};

// The entries form a chain: each next is the first of the following entry, and the last one leaves
// through EVENT_STEP_ENDING + 620. Talk sits on multiples of ten, so a pause or flash takes the
// number after the line it follows: 430 ends the talk, 431 empties place 8 for 100 frames, 470
// resumes it. Renumbering an entry means changing the next before it too.
constexpr townframe::Step kSteps[] = {
    {.shape = Shape::Dialogue, .first = 10, .last = 10, .next = 11},
    {.shape = Shape::Pause, .first = 11, .last = 11, .next = 20, .end = 2, .cues = kCues11},
    {.shape = Shape::Dialogue, .first = 20, .last = 30, .next = 31},
    {.shape = Shape::Pause, .first = 31, .last = 31, .next = 40, .end = 2, .cues = kCues31},
    {.shape = Shape::Dialogue, .first = 40, .last = 130, .next = 131},
    {.shape = Shape::Flash, .first = 131, .last = 131, .next = 132, .frames = 120},
    {.shape = Shape::Pause, .first = 132, .last = 132, .next = 190, .end = 60, .cues = kCues132},
    {.shape = Shape::Dialogue, .first = 190, .last = 240, .next = 241},
    {.shape = Shape::Pause, .first = 241, .last = 241, .next = 250, .end = 60, .cues = kCues241},
    {.shape = Shape::Dialogue, .first = 250, .last = 430, .next = 431},
    {.shape = Shape::Pause, .first = 431, .last = 431, .next = 470, .end = 100, .cues = kCues431},
    {.shape = Shape::Dialogue, .first = 470, .last = 490, .next = 491},
    {.shape = Shape::Pause, .first = 491, .last = 491, .next = 500, .end = 80, .cues = kCues491},
    {.shape = Shape::Dialogue, .first = 500, .last = 620, .next = EVENT_STEP_ENDING + 620},
};

// No firstStep is given because the table opens with talk at 10; scenes 154 and 158 open with a
// pause at step 1 and have to set it.
constexpr townframe::TownScene kScene{.background = kHub, .steps = kSteps};

class CEvent_00157 final : public CEvent {
public:
    CEvent_00157(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 157);
    }

    // The class adds no fields, so the scene's progress has to live in the CEvent passed along
    // with the constant table.
    int Update() override { return townframe::PlayTownScene(*this, kScene); }
};

} // namespace event00157

std::unique_ptr<CEvent> MakeEvent_00157(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event00157::CEvent_00157>(manager, x, y, number, param, slot);
}
