// Story event 01037 of dungeon 1, floor 1: the second boss of the first floor. The floor's music fades out during the
// opening, the talk runs to new music, the boss battle follows, and after the victory a figure vanishes in a white
// flash. The ending opens the second floor's story and stops the return counter of town event 00115.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01037 {

using namespace storyframe;

constexpr Colour kPurple = {150, 0, 255};
constexpr int kFigure = 203;
constexpr int kTalkMusic = 206;
constexpr int kFloorMusic = 201;
// Out of the counting range of the town's return counter for good.
constexpr int kCounterStopped = 100;

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}), .background = kFirstDungeonPicture};

constexpr HandOver kBattle = {
    .colour = kPurple, .style = kIntroLong, .turningRings = true, .slotMaskAtHandOver = kSlots7To11};
constexpr Pause kPause = {.slotMaskAtEnd = kSlots7To11, .next = 210};
constexpr Flash kVanishing = {.rise = 8, .pivot = 100, .base = 580, .fall = 3};
constexpr FlagWrite kWrites[] = {{115, 115, kCounterStopped}, {1110, 1110, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites, .music = kFloorMusic, .musicFade = 3};

constexpr ScriptRow kScript[] = {
    MusicFade(0, 2, kEveryFrame),
    FullMusic(0, 90, kTalkMusic),
    Opening(0, 10, kOpeningFrames),
    Portrait(20, 1, 0, kFigure),
    NextLine(10, 100, 1),
    BuildUp(101, kPurple, kPurple),
    HandOverRow(102, &kBattle),
    PauseRow(103, &kPause),
    // Line 21 on its own: its advance leads to the flash, not to line 22.
    Portrait(210, 1, 2, kFigure),
    Dialogue(210, 210, 1),
    FlashRow(211, &kVanishing),
    Portrait(211, 100, 2, 0),
    GotoAt(211, 240, 220),
    Dialogue(220, 440, EVENT_STEP_ENDING - 440),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01037 final : public CEvent {
public:
    CEvent_01037(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1037);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event01037

std::unique_ptr<CEvent> MakeEvent_01037(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01037::CEvent_01037>(manager, x, y, number, param, slot);
}
