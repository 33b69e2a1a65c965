// The first floor's battle of character 1 alone: two lines, the encounter, the battle, the return to the floor's
// music and a closing line.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01028 {

using namespace storyframe;

constexpr Colour kEncounter = {0, 255, 150};
constexpr int kCharacter = 1;

constexpr FrameSetup kSetup = {
    .slotMask = Slots({9, 10, 11}),
    .background = 100,
    .clearParticles = true,
    .drawParticles = true,
    .advanceTownCounter = true,
};

constexpr HandOver kBattle = {.colour = kEncounter, .style = kIntroQuick};
constexpr ReturnFade kFade = {.music = 201, .atEnd = ResetSecondaryCounter};
constexpr Ending kEnding = {};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 11, kCharacter),
    GotoAt(1, 60, 10),
    Dialogue(10, 20, 1),
    BuildUp(21, kEncounter, kEncounter),
    HandOverRow(22, &kBattle),
    ReturnFadeRow(23, &kFade),
    Portrait(24, 1, 11, kCharacter),
    GotoAt(24, 50, 60),
    Dialogue(60, 60, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01028 final : public CEvent {
public:
    CEvent_01028(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1028);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event01028

std::unique_ptr<CEvent> MakeEvent_01028(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01028::CEvent_01028>(manager, x, y, number, param, slot);
}
