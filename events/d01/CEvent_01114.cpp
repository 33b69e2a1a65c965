// Story event 01114 of dungeon 1, floor 2: the second floor's boss. A figure speaks and changes form in a white
// flash amid rising sparks, the boss battle follows, and after the victory another figure fades away in a second
// flash. The ending arms the floor's barrier 01116 and town events 00119 to 00121, and closes town event 00118.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"

#include <climits>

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
    {.step = 0, .kind = Row::Opening, .a = 10},
    {.step = 10, .lastStep = 20, .kind = Row::Dialogue, .a = 20, .b = 10},
    {.step = 30, .kind = Row::Portrait, .frame = 1, .a = 2, .b = kFigure},
    {.step = 30, .kind = Row::FullMusic, .frame = 1, .a = kTalkMusic},
    {.step = 30, .kind = Row::Dialogue, .a = 30, .b = 10},
    {.step = 40, .lastStep = 60, .kind = Row::Dialogue, .a = 60, .b = 1},
    {.step = 61, .kind = Row::Sparks, .a = 2, .b = 99},
    {.step = 61, .kind = Row::Flash, .flash = &kChange},
    {.step = 61, .kind = Row::Sound, .frame = 1, .a = kFlashSound},
    // The new form replaces the old one at once, under the brightest part of the flash.
    {.step = 61, .kind = Row::Portrait, .frame = 30, .a = 2, .b = 0},
    {.step = 61, .kind = Row::Portrait, .frame = 30, .a = 2, .b = kChangedFigure},
    {.step = 61, .kind = Row::Goto, .frame = 120, .a = 70},
    {.step = 70, .lastStep = 160, .kind = Row::Dialogue, .a = 160, .b = 1},
    {.step = 161, .kind = Row::BuildUp, .colour = kEncounter, .tint = kEncounter},
    {.step = 162, .kind = Row::HandOver, .handOver = &kBattle},
    {.step = 163, .kind = Row::Pause, .pause = &kPause},
    {.step = 210, .lastStep = 220, .kind = Row::Dialogue, .a = 220, .b = 1},
    {.step = 221, .kind = Row::Sparks, .a = 2, .b = 199},
    {.step = 221, .kind = Row::Flash, .flash = &kFading},
    {.step = 221, .kind = Row::Sound, .frame = 1, .a = kFlashSound},
    {.step = 221, .kind = Row::Portrait, .frame = 100, .a = 11, .b = 0},
    {.step = 221, .kind = Row::Goto, .frame = 250, .a = 230},
    {.step = 230, .lastStep = 380, .kind = Row::Dialogue, .a = 380, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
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
