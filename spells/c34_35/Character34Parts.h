// What the animations of character 34 (and character 33's last spells) share: plain draws, wave ellipses turning at
// a point with marks on their orbit and the sparks they shed, motes drifting over the screen, flat sparks that
// spread sideways and shed glows, spark bursts with glows, and the gathering light and outward strike at a point.
// Positions in 1/100 px; record angles in 1/100 degree unless a kind says tenths.
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>

class CSpell;

namespace character34 {

// A magic circle flattened to a third, turned by `angle` radians (no shake).
void FlatCircle(CSpell& s, int64_t x, int64_t y, double scaleX, double angle, int slot);
// An alpha that the platform clamps: rise x f on frames below `until`, else base - fall x f.
int64_t Fade(int64_t f, int64_t until, int64_t rise, int64_t base, int64_t fall);

// ---- Wave ellipses (20 ints): they turn ever faster, fade in to 300 and out again.
namespace wave {
constexpr int kAngle = 3, kAngleStep = 4, kAngleStepFactor = 5, kRadius = 6, kRadiusFactor = 7, kXSize = 8,
              kXSizeFactor = 9, kYSize = 10, kYSizeFactor = 11, kAlpha = 12, kAlphaStep = 13, kFading = 14, kPeak = 15,
              kMarkImage = 16, kMarkRotation = 17, kMarkRotationStep = 18;
} // namespace wave
struct WaveLook {
    int first, end;
    int inner, outer;  // image slots drawn at size / 960 and size / 1000
    int markBase;      // marks images[markBase + R(3)] twice at the orbit point; -1: no orbit, no mark
    int alphaStepP[2]; // form P: base + R(range)
    int alphaStepQ[2]; // form Q
    int sparks;        // sparks shed into [200, 1000) a frame from the orbit point
};
// One ellipse of form P (`formQ` false) or Q at (x, y).
void SpawnWave(CSpell& s, const WaveLook& look, int64_t x, int64_t y, bool formQ);
void UpdateWaves(CSpell& s, const WaveLook& look);
// The sparks the ellipses shed (records 200-999, the glow layout in tenths of a degree): images[1] at alpha / 2
// and size / 3000, then images[2] at size / 800 and images[3] at size / `lastDivisor`.
void UpdateWaveSparks(CSpell& s, int lastDivisor);

// ---- Motes (20 ints, the glow layout in tenths of a degree): anywhere on the screen, slow, shrinking.
void SpawnMote(CSpell& s, int first, int end, bool turning);
// Moves, turns and shrinks a mote (or any record of that layout); frees it below size 10.
void AdvanceMote(SpellInt* r);
// Additive `alpha`, images[image] at size / 1000, then the advance; ends with blend mode none.
void UpdateMotes(CSpell& s, int first, int end, int image, int alpha);

// ---- Flat sparks (the glow layout, 1/100 degree): the advance, then `glows` glows of image 20 (scale 100 +
// R(scaleRange)) when x is above 0 and the age below 100, read after the advance.
void AdvanceFlatSpark(CSpell& s, SpellInt* r, int glows, int scaleRange);

// ---- Rising orbs (20 ints, 1/100 degree): they fade in by their alpha step, are set to 255 at a turning point
// and then fade by half the step; freed below alpha 0.
namespace orb {
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kDirectionStep = 6, kScale = 7, kScaleFactor = 8,
              kAlpha = 9, kAlphaStep = 10;
} // namespace orb
// A new orb in [first, end) heading straight up; `index` gets its record index (-1 when the range is full).
SpellInt* SpawnOrb(CSpell& s, int first, int end, int64_t x, int64_t y, int speed, int speedFactor, int scale,
                   int* index = nullptr);
// The move, then the fade: rising while `clock` (the orb's new age, or the spell's frame) is below `turn`, set to
// 255 when it equals `turn`. Returns whether the orb is still live.
bool AdvanceOrb(SpellInt* r, int64_t clock, int64_t turn, bool clockIsAge);

// A spark burst at (x, y) with twenty glows of image `glowImage` around it.
struct BurstLook {
    int first, end, radius, length, speed, image, glowImage;
};
void SpawnBurstWithGlows(CSpell& s, const BurstLook& look, int64_t x, int64_t y);

// ---- The light gathering on a point and the strike that bursts out of it (counter-attack 679 and last stand
// 699): images 0, 1, 10 on frames 1-15, 7 and 1 from 16; converging lines 10-99 (image 2) on frames 1-9, outward
// lines 2100-2999 (images 3 and 6) and streaks 100-1999 (image 3) on 18-20, sparks 3000-3099 (7, 8, 9) on 16-20.
void GatherLight(CSpell& s, int64_t f, int64_t x, int64_t y);
void StrikeLines(CSpell& s, int64_t f, int64_t x, int64_t y);
// The spark layout of the strike (tenths of a degree): moves, turns, shrinks by `size` x 100 / divisor - 3.
void AdvanceSpark(SpellInt* r);

} // namespace character34
