// Story event 09210 of dungeon 9: a long talk in many acts over three town backgrounds, with white pulses, an
// orange burst under a shaking screen, speakers coming and going, rainbow pulses and the dungeon again at the end.
#include "events/d09/StoryEvents_D09.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event09210 {

using namespace storyframe;

// Plays a long talk without a battle, in which Dialogue rows alternate with effect steps. An
// effect function is run by a Call row, works out its light, sparks and shake from the frame
// number alone, and ends its step with GoTo to the step of a later row. The step numbers in these
// functions and in kScript therefore have to be changed together. Index 0 of the sounds is null,
// so the indices in use start at 1.
constexpr const char* kSounds[] = {nullptr,
                                   "Content/se1/Event/00001.ogg",
                                   "Content/se1/Event/00002.ogg",
                                   "Content/se1/Event/00003.ogg",
                                   "Content/se1/Event/00004.ogg",
                                   "Content/se1/Event/00005.ogg"};

// Resets the blend mode after the additive fill, so that later drawing does not inherit it.
void WhiteBox(CEvent& e, int64_t strength) {
    FillScreen(e, kWhite, plat::kBlendAdd, strength, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// Three short white pulses; only the first has a sound.
void TripleFlash(CEvent& e, int end, int next) {
    const int f = e.frame;
    if (f == 1 && e.system) e.system->PlaySe(e.sounds[1]);
    // Stays 0 between the pulses. The first falls from 108 at frame 1 to 0 at frame 10; the others
    // start at 120 on frames 18 and 48 and reach 0 ten frames later.
    int64_t p = 0;
    if (f >= 1 && f <= 10) p = 120 - int64_t{12} * f;
    if (f >= 18 && f <= 28) p = 120 - int64_t{12} * (f - 18);
    if (f >= 48 && f <= 58) p = 120 - int64_t{12} * (f - 48);
    WhiteBox(e, p);
    if (f >= end) GoTo(e, next);
}
// The first 160 is a length in frames, the second the step of the next Dialogue row.
void FirstPulses(CEvent& e) {
    TripleFlash(e, 160, 160);
}
void LaterPulses(CEvent& e) {
    TripleFlash(e, 120, 950);
}

void PulsesAfterLeaving(CEvent& e) {
    if (e.frame == 1) e.ReplacePortrait(200, 0);
    TripleFlash(e, 120, 850);
}

void OrangeBurst(CEvent& e) {
    const int f = e.frame;
    if (f == 1) {
        e.ShowLine(34);
        if (e.system) e.system->PlaySe(e.sounds[4]);
    }
    // Positions are in hundredths of a pixel: x is spread over the screen's width, and y is 1188
    // pixels, below the bottom edge of a screen whose centre is at 540.
    if (f <= 69)
        for (int i = 0; i < 5; ++i)
            SpawnSparkRanged(e, plat::Rand(1920) * 100, 118800, {255, 100, 0}, 4000, 36000, 100, 2000, 115);
    // Flickers in a cycle of six frames: 100, 85, 70, 55, 40, 25, then 100 again.
    if (f <= 79) WhiteBox(e, 100 - int64_t{15} * (f % 6));
    // The shake grows from 1 to 9, holds 10 for frames 10 to 69 and falls from 10 at frame 70 to 1
    // at frame 79. Frame 80 requests 0 before the step is left at 81.
    if (e.system) e.system->shakeRequest = f <= 9 ? f : (f <= 69 ? 10 : (f <= 79 ? 80 - f : 0));
    if (f >= 81) GoTo(e, 302);
}

void WhiteGlow(CEvent& e) {
    const int f = e.frame;
    // Peaks at 300 on frame 30 and is back to 0 at frame 60; the step then waits until frame 90.
    WhiteBox(e, f < 30 ? int64_t{10} * f : 600 - int64_t{10} * f);
    if (f == 1 && e.system) e.system->PlaySe(e.sounds[5]);
    if (f >= 90) GoTo(e, 540);
}

void Appears(CEvent& e) {
    e.SetPortrait(0, 223);
}
void Vanishes(CEvent& e) {
    e.SetPortrait(0, 0);
}
// The peak action changes slot 0 while the light is strongest; .next has to be the step of the
// Dialogue row that follows, 660 here and 720 for kVanish.
constexpr LightBurst kAppear = {.colour = kViolet, .atPeak = Appears, .clearLineAtPeak = true, .end = 160, .next = 660};
constexpr LightBurst kVanish = {
    .colour = kViolet, .atPeak = Vanishes, .clearLineAtPeak = true, .end = 160, .next = 720};

void VioletGlow(CEvent& e) {
    const int f = e.frame;
    if (f <= 99) SpawnRisingSparks(e, kViolet, 1, f);
    // Rises to 180 at frame 60 and falls twice as fast, reaching 0 at frame 90.
    FillScreen(e, kViolet, plat::kBlendAdd, f < 60 ? int64_t{3} * f : 540 - int64_t{6} * f, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    if (f >= 120) GoTo(e, 1140);
}

// RainbowPulses gives ten frames to each colour, so these seven go with its limit of 70; a shorter
// list would be read past its end.
constexpr Colour kPulses[] = {{255, 0, 0},   {255, 127, 0}, {255, 255, 0}, {0, 255, 85},
                              {0, 255, 255}, {0, 85, 255},  {170, 0, 255}};

void RainbowPulses(CEvent& e) {
    const int f = e.frame;
    if (f >= 1 && f <= 70) {
        const int k = (f - 1) / 10;
        // The pulse restarts with each colour: frame 25 has k = 2 and is the fifth frame of
        // yellow, so its strength is 120 - 15 * 5 = 45.
        FillScreen(e, kPulses[k], plat::kBlendAdd, 120 - int64_t{15} * (f - 10 * k), 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    if (f >= 90) GoTo(e, 1190);
}

void LongGlow(CEvent& e) {
    const int f = e.frame;
    if (f <= 179)
        SpawnRisingSparks(e, kViolet, 2, f);
    else if (f <= 249)
        SpawnRisingSparks(e, kViolet, 1, f);
    WhiteBox(e, f < 120 ? int64_t{3} * f : 720 - int64_t{3} * f);
    // The background changes on the frame where the white peaks at 360, so the glow covers the
    // switch. The white is back to 0 at frame 240.
    if (f == 120) e.LoadBackground(96);
    if (f >= 300) GoTo(e, 1230);
}

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11,
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .sounds = kSounds};

// Where a Background row shares a step with StepFlash, its frame is half the flash's length, as 60
// of 120 at step 11 and 120 of 240 at step 1331. The null ending means no flags and no item.
constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 10, 1),
    Background(11, 60, 98),
    StepFlash(11, 120, 12),
    Portrait(12, 1, 11, 226),
    GotoAt(12, 60, 60),
    Dialogue(60, 120, 1),
    Call(121, FirstPulses),
    Dialogue(160, 180, 1),
    Sound(181, 1, 2),
    GotoAt(181, 60, 220),
    Dialogue(220, 260, 1),
    Sound(261, 1, 3),
    Sound(261, 10, 3),
    GotoAt(261, 30, 300),
    Dialogue(300, 300, 1),
    Call(301, OrangeBurst),
    StepFlash(302, 240, 400),
    Dialogue(400, 440, 1),
    Sound(441, 1, 2),
    GotoAt(441, 40, 450),
    Dialogue(450, 500, 1),
    Call(501, WhiteGlow),
    Dialogue(540, 540, 1),
    Background(541, 60, 97),
    StepFlash(541, 120, 600),
    Dialogue(600, 630, 1),
    LightBurstRow(631, &kAppear),
    Dialogue(660, 680, 1),
    LightBurstRow(681, &kVanish),
    Dialogue(720, 780, 1),
    Portrait(781, 1, 0, 226),
    GotoAt(781, 30, 790),
    Dialogue(790, 800, 1),
    Call(801, PulsesAfterLeaving),
    Dialogue(850, 860, 1),
    Portrait(861, 1, 1, 216),
    GotoAt(861, 24, 870),
    Dialogue(870, 910, 1),
    Call(911, LaterPulses),
    Dialogue(950, 1040, 1),
    StepFlash(1041, 120, 1100),
    Dialogue(1100, 1100, 1),
    Call(1101, VioletGlow),
    Dialogue(1140, 1150, 1),
    Call(1151, RainbowPulses),
    Dialogue(1190, 1190, 1),
    Call(1191, LongGlow),
    Dialogue(1230, 1250, 1),
    Portrait(1251, 1, 0, 227),
    GotoAt(1251, 60, 1300),
    Dialogue(1300, 1330, 1),
    Background(1331, 120, 100),
    StepFlash(1331, 240, 1332),
    Portrait(1332, 1, 11, 200),
    GotoAt(1332, 50, 1390),
    Dialogue(1390, 1760, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_09210 final : public CEvent {
public:
    CEvent_09210(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 9210);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event09210

std::unique_ptr<CEvent> MakeEvent_09210(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event09210::CEvent_09210>(manager, x, y, number, param, slot);
}
