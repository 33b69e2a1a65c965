// Story event 09211 of dungeon 9: characters 27 and 48 and speaker 219, the battle in cyan, cyan strikes, speaker
// 148, character 48 joins midway, speakers 201 and 216. It gives item 829.
#include "events/d09/StoryEvents_D09.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/d09/Dungeon9Effects.h"
#include "items/CItemData.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event09211 {

using namespace storyframe;
using namespace dungeon9;

// Plays a scene with a battle at step 292, two strikes after it and a join at step 1031, well
// before the end. Functions started by Call, CallAt or a light burst's peak move the portraits
// between slots, and the rows around them carry the talk. They rely on what earlier steps left in
// the slots, so moving a row can leave a speaker shown twice or missing.
constexpr const char* kSounds[] = {"Content/se1/Spell/00010.wav"};
constexpr Colour kCyan = {100, 255, 255};
constexpr HandOver kBattle = Battle(kCyan);

// Brings in two portraits 40 frames apart, then leaves at frame 101. The twelve flags stand for
// slots 0 to 11, so this call turns on slots 9 and 10.
void Meeting(CEvent& e) {
    if (e.frame == 1) e.SetPortrait(11, 48);
    if (e.frame == 41) e.SetPortrait(0, 219);
    if (e.frame >= 101) {
        e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0);
        GoTo(e, 100);
    }
}

// Moves speaker 219 from slot 2, set at step 381, to slot 0; without the first call the speaker
// would stand in both.
void Crosses(CEvent& e) {
    e.SetPortrait(2, 0);
    e.SetPortrait(0, 219);
}

// RunCyanStrike is given the step to go to, 490, so there is no GoTo here; SecondStrike passes 720
// in the same place.
void FirstStrike(CEvent& e) {
    if (e.frame == 1 && e.system) e.system->PlaySe(e.system->seHandles[SE_BOSS_ENCOUNT]);
    RunCyanStrike(e, 384, 576, 250, 490);
}

void SecondStrike(CEvent& e) {
    if (e.system) {
        // The shake starts at 15 on frame 1, loses 1 a frame and is 0 from frame 16 on.
        e.system->shakeRequest = e.frame <= 15 ? 16 - e.frame : 0;
        if (e.frame == 1) {
            e.system->PlaySe(e.sounds[0]);
            e.system->PlaySe(e.system->seHandles[SE_ENEMY_DOWN]);
        }
    }
    RunCyanStrike(e, 0, 384, 320, 720);
}

// Turns on slots 10 and 11 as slot 1 is emptied; kTransform fills that slot again with speaker 148
// at step 541.
void LeavesSlotOne(CEvent& e) {
    e.SetPortrait(1, 0);
    e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1);
}

void Transforms(CEvent& e) {
    e.SetPortrait(1, 148);
}
constexpr LightBurst kTransform = {
    .colour = kCyan, .atPeak = Transforms, .clearLineAtPeak = true, .end = 160, .next = 580};

// Clears speaker 219 from slot 0, puts character 48 over speaker 148 in slot 1 and turns on slots
// 7, 9, 10 and 11.
void Rejoins(CEvent& e) {
    e.SetPortrait(0, 0);
    e.SetPortrait(1, 48);
    e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1);
}
// Called at frame 36 of step 771, while the kReturn burst runs on that same step.
void EncounterSound(CEvent& e) {
    if (e.system) e.system->PlaySe(e.system->seHandles[SE_BOSS_ENCOUNT]);
}
constexpr LightBurst kReturn = {.colour = kCyan, .atPeak = Rejoins, .clearLineAtPeak = true, .end = 160, .next = 800};

// Shares step 1031 with the JoinClearingText row, which is the one that moves the step on; this
// function just empties slot 1 at frame 30.
void JoinLeavesSlotOne(CEvent& e) {
    if (e.frame == 30) e.SetPortrait(1, 0);
}

// Leaves .writes unset, so this ending gives its item and names no flags.
constexpr Ending kEnding = {.item = 829};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true,
                               .sounds = kSounds};

// The last argument of JoinClearingText is a step count here: 1031 + 1 is the StepFlash row at
// 1032.
constexpr ScriptRow kScript[] = {
    Drift(771, 1030, 'b', kViolet),
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 11, 27),
    GotoAt(1, 40, 10),
    Dialogue(10, 30, 1),
    StepFlash(31, 120, 32),
    Call(32, Meeting),
    Dialogue(100, 290, 1),
    BuildUp(291, kCyan, kCyan),
    HandOverRow(292, &kBattle),
    Music(293, 1, 209),
    GotoAt(293, 60, 294),
    Portrait(294, 1, 1, 48),
    EnableSlots(294, 1, Slots({10, 11})),
    GotoAt(294, 60, 370),
    Dialogue(370, 380, 1),
    Portrait(381, 1, 2, 219),
    GotoAt(381, 60, 390),
    Dialogue(390, 400, 1),
    CallAt(401, 1, Crosses),
    GotoAt(401, 41, 440),
    Dialogue(440, 450, 1),
    Call(451, FirstStrike),
    Dialogue(490, 490, 1),
    CallAt(491, 1, LeavesSlotOne),
    GotoAt(491, 60, 530),
    Dialogue(530, 540, 1),
    LightBurstRow(541, &kTransform),
    Dialogue(580, 680, 1),
    Call(681, SecondStrike),
    Dialogue(720, 770, 1),
    CallAt(771, 36, EncounterSound),
    BandTimerAt(771, 160),
    LightBurstRow(771, &kReturn),
    ThemeNarration(800, 10),
    Dialogue(810, 1030, 1),
    Call(1031, JoinLeavesSlotOne),
    JoinClearingText(1031, 48, 1),
    StepFlash(1032, 120, 1033),
    Portrait(1033, 61, 1, 201),
    GotoAt(1033, 121, 1100),
    Dialogue(1100, 1120, 1),
    Portrait(1121, 1, 2, 216),
    GotoAt(1121, 60, 1130),
    Dialogue(1130, 1210, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_09211 final : public CEvent {
public:
    CEvent_09211(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 9211);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event09211

std::unique_ptr<CEvent> MakeEvent_09211(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event09211::CEvent_09211>(manager, x, y, number, param, slot);
}
