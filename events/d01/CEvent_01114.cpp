// Story event 01114 of dungeon 1, floor 2: the second floor's boss. A figure speaks and changes form in a white
// flash amid rising sparks, the boss battle follows, and after the victory another figure fades away in a second
// flash. The ending arms the floor's barrier 01116 and town events 00119 to 00121, and closes town event 00118.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01114 {

using namespace storyframe;

constexpr Colour kEncounter = {200, 0, 255};
constexpr int kFigure = 203;
constexpr int kChangedFigure = 204;
constexpr int kTalkMusic = 206;
constexpr int kFloorMusic = 201;

constexpr int kFlashSound = 0;
constexpr const char* kSounds[] = {"Content/se1/Event/00010.ogg"};
constexpr FrameSetup kSetup = {
    .slotMask = Slots({7, 8, 10, 11}),
    .background = kFirstDungeonPicture,
    .clearParticles = true,
    .drawParticles = true,
    .sounds = kSounds,
};

constexpr Flash kChange = {.rise = 10, .pivot = 30, .base = 450, .fall = 5};
constexpr Flash kFading = {.rise = 8, .pivot = 100, .base = 580, .fall = 3};
// The hand-over clears the portraits but leaves the enabled slots as they are.
constexpr HandOver kBattle = {.colour = kEncounter, .style = kIntroLong, .turningRings = true};
constexpr Pause kPause = {.next = 210};
constexpr FlagWrite kWrites[] = {
    {1116, 1116, EVENT_FLAG_ARMED},
    {119, 121, EVENT_FLAG_ARMED},
    {118, 118, EVENT_FLAG_DONE},
};
constexpr Ending kEnding = {.writes = kWrites, .music = kFloorMusic, .musicFade = 3};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 20, 10),
    Portrait(30, 1, 2, kFigure),
    FullMusic(30, 1, kTalkMusic),
    Dialogue(30, 30, 10),
    Dialogue(40, 60, 1),
    Sparks(61, 2, 99, kViolet),
    FlashRow(61, &kChange),
    Sound(61, 1, kFlashSound),
    // The new form replaces the old one at once, under the brightest part of the flash.
    Portrait(61, 30, 2, 0),
    Portrait(61, 30, 2, kChangedFigure),
    GotoAt(61, 120, 70),
    Dialogue(70, 160, 1),
    BuildUp(161, kEncounter, kEncounter),
    HandOverRow(162, &kBattle),
    PauseRow(163, &kPause),
    Dialogue(210, 220, 1),
    Sparks(221, 2, 199, kViolet),
    FlashRow(221, &kFading),
    Sound(221, 1, kFlashSound),
    Portrait(221, 100, 11, 0),
    GotoAt(221, 250, 230),
    Dialogue(230, 380, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01114 final : public CEvent {
public:
    CEvent_01114(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1114);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event01114

std::unique_ptr<CEvent> MakeEvent_01114(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01114::CEvent_01114>(manager, x, y, number, param, slot);
}
