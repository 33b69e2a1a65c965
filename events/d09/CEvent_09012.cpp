// Story event 09012 of dungeon 9: characters 14 and 19 and speaker 221, the music changes under a violet burst, the
// battle, speaker 217 leaves in a white flash, a band of text, and character 19 joins. It gives item 827 and arms town
// event 00152.
#include "events/d09/StoryEvents_D09.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/d09/Dungeon9Effects.h"
#include "items/CItemData.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event09012 {

using namespace storyframe;
using namespace dungeon9;

// Plays a scene whose steps are rows of kScript, with a battle at 262 and its own effects before
// and after it. MusicChange and VioletBurst run on steps 32 and 33 and leave them through GoTo,
// while Leave is handed to the light burst of step 341 as its peak action. Sounds are named by
// their place in this array, so its order has to match the indices 0 and 1 used below.
constexpr const char* kSounds[] = {"Content/se1/Spell/00011.wav", "Content/se1/Spell/00005.ogg"};
constexpr HandOver kBattle = Battle(kViolet);

// The 60 in the test is the fade's own length, so the two must change together. The fade is called
// before the test and so still gets frame 60.
void MusicChange(CEvent& e) {
    FadeMusicInto(e, 2, 60, 502);
    if (e.frame >= 60) GoTo(e, 33);
}

void VioletBurst(CEvent& e) {
    const int f = e.frame;
    // Climbs by 6 a frame to 72 at frame 12, jumps to 250 at frame 13, then loses 8 a frame: 2 at
    // frame 44 and below zero after that.
    FillScreen(e, kViolet, plat::kBlendAdd, f <= 12 ? int64_t{6} * f : 354 - int64_t{8} * f, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    // Four sparks a frame for 50 frames make 200; the step runs on to frame 90, which leaves the
    // last ones time to move.
    if (f >= 10 && f <= 59)
        for (int i = 0; i < 4; ++i)
            SpawnSpark(e, kViolet, SpeedRangeC(f), ScaleA(f));
    if (f == 1 && e.system) e.system->PlaySe(e.sounds[0]);
    if (f >= 90) GoTo(e, 34);
}

// Empties both slots at the peak of the flash. Character 19 was put in slot 11 at step 34 and is
// set again, in slot 7, at step 551.
void Leave(CEvent& e) {
    e.SetPortrait(11, 0);
    e.SetPortrait(0, 0);
}
constexpr LightBurst kFlash = {.colour = kViolet,
                               .scaleRange = ScaleRangeC,
                               .atPeak = Leave,
                               .clearLineAtPeak = true,
                               .sound = 1,
                               .soundFrame = 48,
                               .end = 160,
                               .next = 370};

constexpr FlagWrite kWrites[] = {{152, 152, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites, .item = 827};

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11,
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true,
                               .sounds = kSounds};

// The 10 in ThemeNarration is a step count: 370 + 10 leads to the Dialogue row at 380.
constexpr ScriptRow kScript[] = {
    Drift(263, 840, 'a', kViolet),
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 11, 14),
    GotoAt(1, 40, 10),
    Dialogue(10, 30, 1),
    StepFlash(31, 120, 32),
    Call(32, MusicChange),
    Call(33, VioletBurst),
    Portrait(34, 1, 11, 19),
    EnableSlots(34, 1, Slots({9, 10})),
    GotoAt(34, 50, 110),
    Dialogue(110, 120, 1),
    Portrait(121, 1, 0, 221),
    GotoAt(121, 50, 130),
    Dialogue(130, 260, 1),
    BuildUp(261, kViolet, kViolet),
    HandOverRow(262, &kBattle),
    Music(263, 1, 209),
    GotoAt(263, 60, 264),
    Portrait(264, 1, 0, 217),
    EnableSlots(264, 1, Slots({8, 9, 10, 11})),
    GotoAt(264, 60, 340),
    Dialogue(340, 340, 1),
    BandTimerAt(341, 160),
    LightBurstRow(341, &kFlash),
    ThemeNarration(370, 10),
    Dialogue(380, 550, 1),
    Portrait(551, 1, 7, 19),
    GotoAt(551, 60, 560),
    Dialogue(560, 840, 1),
    JoinClearingText(841, 19, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_09012 final : public CEvent {
public:
    CEvent_09012(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 9012);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event09012

std::unique_ptr<CEvent> MakeEvent_09012(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event09012::CEvent_09012>(manager, x, y, number, param, slot);
}
