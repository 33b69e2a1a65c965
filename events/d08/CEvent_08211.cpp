// Story event 08211 of dungeon 8, floor 3: character 21 enters, the portraits leave one by one, and character 21
// joins. It arms town event 00149.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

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

constexpr FrameSetup kSetup = {
    .slotMask = kSlots7To11, .background = kCurrentDungeonPicture, .clearParticles = true, .drawParticles = true};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 40, 1),
    Portrait(41, 1, 7, 21),
    GotoAt(41, 60, 50),
    Dialogue(50, 230, 1),
    StepFlash(231, 120, 280),
    Dialogue(280, 380, 1),
    Call(381, OneByOne),
    Dialogue(390, 450, 1),
    Portrait(451, 1, 11, 0),
    Portrait(451, 11, 9, 0),
    GotoAt(451, 81, 520),
    Dialogue(520, 710, 1),
    Call(711, TwentyOneSteps),
    GotoAt(711, 60, 750),
    Dialogue(750, 790, 1),
    Join(791, 21, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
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
