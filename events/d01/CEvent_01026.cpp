// A short story scene of the first floor built around one event battle: dialogue, the encounter, the battle, the
// return to the floor and a closing exchange.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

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
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::Portrait, .frame = 1, .a = 11, .b = kSpeaker},
    {.step = 1, .kind = Row::Goto, .frame = 60, .a = 10},
    {.step = 10, .kind = Row::Dialogue, .a = 10, .b = 1},
    {.step = 11, .kind = Row::Portrait, .frame = 1, .a = 1, .b = kStranger},
    {.step = 11, .kind = Row::Portrait, .frame = 15, .a = 2, .b = kStranger},
    {.step = 11, .kind = Row::Goto, .frame = 75, .a = 20},
    {.step = 20, .lastStep = 30, .kind = Row::Dialogue, .a = 30, .b = 1},
    // The speaker moves from slot 11 to slot 0 on one frame.
    {.step = 31, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 0},
    {.step = 31, .kind = Row::Portrait, .frame = 1, .a = 0, .b = kSpeaker},
    {.step = 31, .kind = Row::Goto, .frame = 20, .a = 40},
    {.step = 40, .kind = Row::Dialogue, .a = 40, .b = 1},
    {.step = 41, .kind = Row::BuildUp, .colour = kEncounter, .tint = kEncounter},
    {.step = 42, .kind = Row::HandOver, .handOver = &kBattle},
    {.step = 43, .kind = Row::ReturnFade, .fade = &kFade},
    {.step = 44, .kind = Row::Portrait, .frame = 1, .a = 11, .b = kSpeaker},
    {.step = 44, .kind = Row::Goto, .frame = 90, .a = 70},
    {.step = 70, .lastStep = 90, .kind = Row::Dialogue, .a = 90, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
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
