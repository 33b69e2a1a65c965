// Three kinds of record several animations share: motes drifting over the screen, flat sparks that spread sideways
// and shed glows, and orbs rising from a point that fade in and out. Positions in 1/100 px; the motes keep the glow
// layout in tenths of a degree, the flat sparks in 1/100 degree.
//
// Used by the shared animations of characters 33 and 34.
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>

class CSpell;

namespace motesorbs {

// The record's point moved by `speed` along `direction` (radians), its y step divided by `yDivisor`.
void Move(SpellInt* r, int64_t speed, double direction, int yDivisor);
// Frees the record when `value` is below `floor`; whether it did.
bool FreeBelow(SpellInt* r, int64_t value, int64_t floor);

// ---- Motes (20 ints, the glow layout in tenths of a degree): anywhere on the screen, slow, shrinking.
void SpawnMote(CSpell& s, int first, int end, bool turning);
// Additive `alpha`, images[image] at size / 1000, then the advance (a drifting spark's, shrinking by 3); ends with
// blend mode none.
void UpdateMotes(CSpell& s, int first, int end, int image, int alpha);

// ---- Flat sparks (the glow layout, 1/100 degree): the advance, then `glows` glows of image 20 (scale 100 +
// R(scaleRange)) when x is above 0 and the age below 100, read after the advance.
void AdvanceFlatSpark(CSpell& s, SpellInt* r, int glows, int scaleRange);
// A slow glow of the flat kind thrown off (x, y) (within 12 pixels) any way, turning fast and growing a little; its
// scale 100 + R(scaleRange), its alpha `alpha` + R(alpha), changing by `alphaStep` a frame.
int SpawnFlatSpark(CSpell& s, int first, int end, int64_t x, int64_t y, int scaleRange, int alpha, int alphaStep,
                   int image);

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

} // namespace motesorbs
