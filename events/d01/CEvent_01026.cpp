// A short story scene of the first floor built around one event battle: dialogue, the encounter, the battle, the
// return to the floor and a closing exchange.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01026 {

using namespace storyframe;

constexpr Colour kEncounter = {170, 85, 255};
constexpr int kSpeaker = 200;
constexpr int kStranger = 227;

constexpr FrameSetup kSetup = {
    .slotMask = Slots({9, 10}),
    .background = 96,
    .clearParticles = true,
    .drawParticles = true,
    .advanceTownCounter = true,
};

constexpr HandOver kBattle = {.colour = kEncounter, .style = kIntroQuick};
constexpr ReturnFade kFade = {.music = 502, .atEnd = ResetSecondaryCounter};
constexpr Ending kEnding = {};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 11, kSpeaker),
    GotoAt(1, 60, 10),
    Dialogue(10, 10, 1),
    Portrait(11, 1, 1, kStranger),
    Portrait(11, 15, 2, kStranger),
    GotoAt(11, 75, 20),
    Dialogue(20, 30, 1),
    // The speaker moves from slot 11 to slot 0 on one frame.
    Portrait(31, 1, 11, 0),
    Portrait(31, 1, 0, kSpeaker),
    GotoAt(31, 20, 40),
    Dialogue(40, 40, 1),
    BuildUp(41, kEncounter, kEncounter),
    HandOverRow(42, &kBattle),
    ReturnFadeRow(43, &kFade),
    Portrait(44, 1, 11, kSpeaker),
    GotoAt(44, 90, 70),
    Dialogue(70, 90, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01026 final : public CEvent {
public:
    CEvent_01026(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1026);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event01026

std::unique_ptr<CEvent> MakeEvent_01026(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01026::CEvent_01026>(manager, x, y, number, param, slot);
}
