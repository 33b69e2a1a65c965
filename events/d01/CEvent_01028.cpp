// The first floor's battle of character 1 alone: two lines, the encounter, the battle, the return to the floor's
// music and a closing line.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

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
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 11, .b = kCharacter},
    {.step = 1, .kind = Row::Goto, .frame = 60, .a = 10},
    {.step = 10, .lastStep = 20, .kind = Row::Dialogue, .a = 20, .b = 1},
    {.step = 21, .kind = Row::BuildUp, .colour = kEncounter, .tint = kEncounter},
    {.step = 22, .kind = Row::HandOver, .handOver = &kBattle},
    {.step = 23, .kind = Row::ReturnFade, .fade = &kFade},
    {.step = 24, .kind = Row::Portrait, .frame = 1, .a = 11, .b = kCharacter},
    {.step = 24, .kind = Row::Goto, .frame = 50, .a = 60},
    {.step = 60, .kind = Row::Dialogue, .a = 60, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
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
