// 682 and 685: flattened magic circles, a glow and a ball at a point of the middle column, wave ellipses spinning
// there with marks on their orbits and sparks shed from them, and motes over the whole screen. 682 adds bursts of
// sparks, a blue overlay and a shake; 685 sits on the target side's base line and does not shake.
#include "spells/c34_35/Character34.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c34_35/Character34Parts.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character34 {

namespace waves682 {

// Slot numbers are the contract with the draw code: the shared helpers draw from slots 1, 4, 40
// and 41, so both image tables must fill those four. Slots 20, 30 and 42 are used only by 682's
// bursts and overlay.
constexpr SpellFile kRhythmImages[] = {
    {0, "Wave02_YE"},    {1, "Blur01_OL"},         {2, "Spark01_YE"},        {3, "Spark02_WH"},
    {4, "Ball02_OL"},    {5, "RhythmW01_OL"},      {6, "RhythmW02_OL"},      {7, "RhythmW03_OL"},
    {8, "RhythmW04_OL"}, {9, "MagicCircle02_OL"},  {10, "Wave01B_YE"},       {20, "CLine02_RE"},
    {21, "CLine02_PI"},  {22, "Blur01_PI"},        {30, "Blur01_YE"},        {31, "Spark01_OR"},
    {32, "Spark02_WH"},  {40, "MagicCircle02_YE"}, {41, "MagicCircle03_YE"}, {42, "Screen01_BL"},
};

constexpr SpellFile kHealImages[] = {
    {0, "Wave02_OL"},   {1, "Blur01_OL"},        {2, "Spark01_YE"},        {3, "CLight01_OL"},
    {4, "Ball02_OL"},   {9, "MagicCircle02_OL"}, {10, "Wave01B_OL"},       {20, "CLine02_RE"},
    {21, "CLine02_PI"}, {22, "Blur01_PI"},       {40, "MagicCircle02_OL"}, {41, "MagicCircle03_OL"},
};

// Differs from 685's look only in the spark count, 4 against 2. The record range 10 to 200 must
// stay clear of the motes at 1000 and the bursts at 6000.
constexpr WaveLook kWaves682 = {.first = 10,
                                .end = 200,
                                .inner = 10,
                                .outer = 0,
                                .markBase = 5,
                                .alphaStepP = {20, 30},
                                .alphaStepQ = {16, 16},
                                .sparks = 4};
// 685's marks use slots 5 to 8, which it never loads: the marks show nothing.
constexpr WaveLook kWaves685 = {.first = 10,
                                .end = 200,
                                .inner = 10,
                                .outer = 0,
                                .markBase = 5,
                                .alphaStepP = {20, 30},
                                .alphaStepQ = {16, 16},
                                .sparks = 2};

// The two counter-turning circles from frame 10, flattened, at (960, y).
void TwinCircles(CSpell& s, int64_t f, int64_t y) {
    if (f < 10) return;
    // Gives 225 at frame 19, 500 at 20, 250 at 30 and 0 at 40; after that the value is negative
    // until the end.
    BlendAdd(f <= 19 ? 25 * (f - 10) : 1000 - 25 * f);
    // Counted from frame 10, so the size tweens start from zero when the circles first appear.
    const int t = static_cast<int>(f - 10);
    const double base = 0.01 * static_cast<double>(f), turn = Degrees(12 * f);
    // The second circle is half as large again, takes 25 frames to open instead of 20 and turns
    // the other way. At frame 30 the first has finished its tween and stands at 0.3 + 1.5 = 1.8,
    // after one full turn of 12 * 30 degrees.
    FlatCircle(s, 960, y, base + CGameSystem::TweenReal(1.5, 20, TWEEN_EASE_OUT, 2, t), turn, 40);
    FlatCircle(s, 960, y, 1.5 * (base + CGameSystem::TweenReal(1.5, 25, TWEEN_EASE_OUT, 4, t)), -turn, 41);
}

// The glow (slot 1, at two scales) and the ball (slot 4, twice) at (960, y).
void GlowAndBall(CSpell& s, int64_t f, int64_t y, double bigGlow, double smallGlow) {
    // The glow falls from 300 at frame 15 to 4 at frame 52, so it lasts nearly to the end, while
    // the ball below starts its fall at the same 300 and reaches 0 at frame 35.
    BlendAdd(f < 15 ? 20 * f : 420 - 8 * f);
    DrawRotated(s, 960, SaturateInt(y), bigGlow, 0, 1);
    DrawRotated(s, 960, SaturateInt(y), smallGlow, 0, 1);
    BlendAdd(f < 15 ? 20 * f : 525 - 15 * f);
    // Additive draws sum, so drawing the same picture twice doubles the ball's light.
    for (int i = 0; i < 2; ++i)
        DrawRotated(s, 960, SaturateInt(y), 0.3 + 0.012 * static_cast<double>(f), 0, 4);
}

void Flash(CSpell& s, int64_t f) {
    // Falls from 80 at frame 10 to 8 at frame 19; the window closes before the formula reaches
    // zero.
    if (f >= 10 && f <= 19) FillScreen(*s.system, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(160 - 8 * f));
}

void Rhythm(CSpell& s, int frame) {
    const int64_t f = frame;
    s.DrawScreenDim(frame, 56, 190);
    // The slots are filled only here, ahead of the first draw of the same call, so the timeline
    // has to pass through frame 1.
    if (f == 1) {
        s.LoadSoundAt(0, "Content/se1/Spell/00682.ogg");
        LoadImageFiles(s, kRhythmImages, kSpellImageStems);
    }
    TwinCircles(s, f, 696);
    GlowAndBall(s, f, 648, 2.0, 1.0);
    // Nine bursts, on even frames. Positions are in hundredths of a pixel: the sideways spread
    // grows from 240 pixels at frame 20 to 1040 at frame 36, while the height stays within 240
    // pixels of 448.
    if (f >= 20 && f <= 36 && f % 2 == 0) {
        const int64_t bx = 96000 + SpellRandSigned(5000 * (f - 20) + 24000);
        const int64_t by = 44800 + SpellRandSigned(24000);
        SpawnBurstWithGlows(
            s, {.first = 6000, .end = 8000, .radius = 120, .length = 16, .speed = 800, .image = 20, .glowImage = 30},
            bx, by);
    }
    // Two waves a frame, 24 in all, centred on the glow: 96000 and 64800 are 960 and 648 in
    // hundredths of a pixel.
    if (f >= 4 && f <= 15) {
        SpawnWave(s, kWaves682, 96000, 64800, false);
        SpawnWave(s, kWaves682, 96000, 64800, true);
    }
    UpdateWaves(s, kWaves682);
    UpdateWaveSparks(s, 1000);
    if (f >= 5 && f <= 29)
        for (int i = 0; i < 2; ++i)
            SpawnMote(s, 1000, 1500, true);
    // The update runs on every frame, also outside the spawn window, so that motes already born
    // play to their end. Its range must match the one given to SpawnMote.
    UpdateMotes(s, 1000, 1500, 1, 128);
    s.UpdateGlowParticles(8000, 10000, 66, 66);
    // Must cover the same 6000 to 8000 that the bursts are spawned into; the glow range starts
    // right where it ends.
    s.UpdateBurstParticles(6000, 8000);
    // The overlay's value climbs by 50 a frame, is 500 at frame 20 and falls back to 0 at frame
    // 30.
    SpellBlend(plat::kBlendAlpha, f < 20 ? 50 * f : 1500 - 50 * f);
    DrawRotated(s, 960, 648, 1.25 + 0.06 * static_cast<double>(f), 0, 42);
    Flash(s, f);
    // Grows with the frame up to 9, jumps to 15 at frame 10 and dies down to 0 at 39. Writing 0 on
    // the later frames clears the request.
    s.system->shakeRequest = f <= 9 ? frame : f <= 39 ? static_cast<int>((40 - f) / 2) : 0;
    s.HitStop(frame, 10, 14, 35);
}

void Heal(CSpell& s, int frame) {
    const int64_t f = frame;
    s.DrawScreenDim(frame, 56, 220);
    if (f == 1) {
        s.LoadSoundAt(0, "Content/se1/Spell/00685.ogg");
        LoadImageFiles(s, kHealImages, kSpellImageStems);
    }
    // Everything here hangs on this line: the circles sit 48 pixels below it, as they sit 48 below
    // the glow in 682, and the waves take it in hundredths of a pixel.
    const int64_t by = s.TargetBaseY();
    TwinCircles(s, f, by + 48);
    GlowAndBall(s, f, by, 4.0, 2.0);
    // Only even frames spawn, so 685 gets 16 waves where 682 gets 24.
    if (f >= 4 && f <= 18 && f % 2 == 0) {
        SpawnWave(s, kWaves685, 96000, by * 100, false);
        SpawnWave(s, kWaves685, 96000, by * 100, true);
    }
    UpdateWaves(s, kWaves685);
    UpdateWaveSparks(s, 300);
    if (f >= 5 && f <= 29)
        for (int i = 0; i < 2; ++i)
            SpawnMote(s, 1000, 1500, false);
    UpdateMotes(s, 1000, 1500, 1, 128);
    Flash(s, f);
    s.HitStop(frame, 10, 14, 35);
}

} // namespace waves682

int AnimateRhythm(CSpell& spell, int frame) {
    // Set on every call and outside the check on the system, so the spell still has its timing and
    // returns a result when there is nothing to draw with.
    spell.endFrame = 56;
    spell.hitFrame = 8;
    if (spell.system) waves682::Rhythm(spell, frame);
    return spell.FrameResult(frame);
}

int AnimateHealWaves(CSpell& spell, int frame) {
    spell.endFrame = 56;
    spell.hitFrame = 8;
    if (spell.system) waves682::Heal(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character34
