// Orbiters (see the header).
#include "spells/c10_11/Character10_11Orbiters.h"

namespace orbiters {

void Spawn(CSpell& s, int first, int end, int64_t cx, int64_t cy, int angle, int scale) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = cx;
    r[PARTICLE_Y] = cy;
    // The first Advance takes the radius from 10000 to 12400 and then 12800, the next to 16016.
    // Growth falls from 124 to 100 in 12 frames, after which only the fixed 400 is added.
    r[kRadius] = 10000;
    r[kGrowth] = 124;
    r[kIncrement] = 400;
    r[kAngle] = angle;
    r[kAngleStep] = 3200;
    r[kAngleFactor] = 90;
    r[kScale] = scale;
    r[kScaleFactor] = 100;
    r[kAlpha] = 0;
}

// Update calls this before Advance, so the sparks take the growth and alpha the orbiter was just
// drawn with. Their top speed shrinks with the growth, leaving a flat 500 once it reaches 100.
void SpawnSparks(CSpell& s, int64_t x, int64_t y, const SpellInt* r, int spread, bool ownAlpha) {
    for (int i = 0; i < 4; ++i)
        SpawnGlow(s, 8000, 10000,
                  {.x = x + SpellRandSigned(spread),
                   .y = y + SpellRandSigned(spread),
                   .speed = SpellRand((r[kGrowth] - 100) * 30) + 500,
                   .speedDivisor = SpellRand(10) + 125,
                   .direction = SpellRandSigned(36000),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(2400) + 100,
                   .scaleDivisor = SpellRand(5) + 110,
                   .alpha = ownAlpha ? r[kAlpha].Get() : 255,
                   .alphaStep = 0,
                   .image = 10});
}

void Advance(SpellInt* r, int f) {
    r[PARTICLE_AGE] += 1;
    r[kRadius] = ScaleDiv(r[kRadius], r[kGrowth], 100);
    r[kRadius] += r[kIncrement];
    if (r[kGrowth] > 100) r[kGrowth] -= 2;
    // The angle moves by the old step before the step shrinks by a tenth, so the whole turn stays
    // under 320 degrees.
    r[kAngle] += r[kAngleStep];
    r[kAngleStep] = ScaleDiv(r[kAngleStep], r[kAngleFactor], 100);
    r[kScale] = ScaleDiv(r[kScale], r[kScaleFactor], 100);
    // Full alpha takes 17 frames, as 17 * 15 = 255. An orbiter at 255 on frame 40 ends on frame
    // 52, when its alpha first drops below 0.
    if (f < 40 && r[kAlpha] < 255) r[kAlpha] += 15;
    if (f >= 40) r[kAlpha] -= 20;
    if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
}

} // namespace orbiters
