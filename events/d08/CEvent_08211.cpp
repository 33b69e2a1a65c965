// Story event 08211 of dungeon 8, floor 3: character 21 enters, the portraits leave one by one, and character 21
// joins. It arms town event 00149.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08211 {

using namespace storyframe;

// The portraits leave from the right, five frames apart; then every fade still running is cut.
void OneByOne(CEvent& e) {
    const int f = e.frame;
    for (int k = 0; k < 5; ++k)
        if (f == 1 + 5 * k) e.SetPortrait(11 - k, 0);
    if (f >= 81) {
        for (PortraitSlot& slot : e.portraits)
            slot.prevId = 0;
        GoTo(e, 390);
    }
}

constexpr FlagWrite kWrites[] = {{149, 149, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

void TwentyOneSteps(CEvent& e) {
    if (e.frame == 1) e.ReplacePortrait(21, 0);
}

constexpr FrameSetup kSetup = {.background = kCurrentDungeonPicture, .clearParticles = true, .drawParticles = true};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 10},
    {.step = 10, .lastStep = 40, .kind = Row::Dialogue, .a = 40, .b = 1},
    {.step = 41, .kind = Row::Portrait, .frame = 1, .a = 7, .b = 21},
    {.step = 41, .kind = Row::Goto, .frame = 60, .a = 50},
    {.step = 50, .lastStep = 230, .kind = Row::Dialogue, .a = 230, .b = 1},
    {.step = 231, .kind = Row::StepFlash, .a = 120, .b = 280},
    {.step = 280, .lastStep = 380, .kind = Row::Dialogue, .a = 380, .b = 1},
    {.step = 381, .kind = Row::Call, .call = OneByOne},
    {.step = 390, .lastStep = 450, .kind = Row::Dialogue, .a = 450, .b = 1},
    {.step = 451, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 0},
    {.step = 451, .kind = Row::Portrait, .frame = 11, .a = 9, .b = 0},
    {.step = 451, .kind = Row::Goto, .frame = 81, .a = 520},
    {.step = 520, .lastStep = 710, .kind = Row::Dialogue, .a = 710, .b = 1},
    {.step = 711, .kind = Row::Call, .call = TwentyOneSteps},
    {.step = 711, .kind = Row::Goto, .frame = 60, .a = 750},
    {.step = 750, .lastStep = 790, .kind = Row::Dialogue, .a = 790, .b = 1},
    {.step = 791, .kind = Row::Join, .a = 21},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
};

class CEvent_08211 final : public CEvent {
public:
    CEvent_08211(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 8211);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event08211

std::unique_ptr<CEvent> MakeEvent_08211(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event08211::CEvent_08211>(manager, x, y, number, param, slot);
}
