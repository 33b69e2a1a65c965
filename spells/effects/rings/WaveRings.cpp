// Wave rings and light streaks: spawning, drawing and advancing the shared records.
#include "spells/effects/rings/WaveRings.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace waverings {

namespace wave_rings_impl {

constexpr int kGlowEnd = 10000;

int Pixels(int64_t hundredths) {
    return SpellPixels(hundredths);
}

} // namespace wave_rings_impl

void SpawnRing(CSpell& spell, int first, int end, int64_t x, int64_t y, const RingSpawn& v) {
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[kAngle] = SpellRand(35999);
    // Widened to 64 bits before multiplying, so the product cannot overflow an int. The result is
    // a whole multiple of the unit and may be 0, a ring that does not turn at all.
    r[kAngularSpeed] = int64_t{v.speedUnit} * SpellRand(v.speedBound);
    // 85 to 90 percent of the speed is left each frame, which bounds the whole turn: at 90 percent
    // a ring starting at 1000 (10 degrees a frame) turns less than 100 degrees in its life.
    r[kAngularSpeedFactor] = 90 - SpellRand(5);
    r[kOrbit] = 10000 + SpellRand(30000);
    r[kOrbitFactor] = 101 + SpellRand(4);
    r[kWidth] = v.widthBase + SpellRand(v.widthSpread);
    r[kWidthFactor] = 100 + SpellRandSigned(v.factorSpread);
    r[kHeight] = r[kWidth] / 3;
    r[kHeightFactor] = r[kWidthFactor].Get();
    // Alpha only ever falls from here. With a decrement of 20 it is 0 after 25 updates, which
    // still counts as live, and the 26th frees the ring.
    r[kAlpha] = 500;
    r[kAlphaDecrement] = v.decrementBase + SpellRand(v.decrementSpread);
}

void UpdateRings(CSpell& spell, int first, int end, const RingDraw& d) {
    using namespace wave_rings_impl;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double angle = Hundredths(r[kAngle]);
        // The orbit point is worked out before the record advances, so glows leave from the angle
        // of the image just drawn, while their speed, scale and alpha below use the advanced
        // values.
        const int64_t px = r[PARTICLE_X] + PolarX(r[kOrbit], angle);
        const int64_t py = r[PARTICLE_Y] + PolarY(r[kOrbit], angle);
        if (spell.system) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            const int x = Pixels(r[PARTICLE_X]);
            const int y = Pixels(r[PARTICLE_Y]);
            // The inner slot is drawn first and about 4 percent larger than the outer one: width
            // 960 gives 1.0 and then 0.96.
            spell.system->DrawTransformedImage(x, y, r[kWidth] / 960.0, r[kHeight] / 960.0, angle,
                                               spell.Image(d.innerImage));
            spell.system->DrawTransformedImage(x, y, r[kWidth] / 1000.0, r[kHeight] / 1000.0, angle,
                                               spell.Image(d.outerImage));
        }
        r[PARTICLE_AGE] += 1;
        r[kAngle] += r[kAngularSpeed];
        r[kAngularSpeed] = ScaleDiv(r[kAngularSpeed], r[kAngularSpeedFactor], 100);
        r[kOrbit] = ScaleDiv(r[kOrbit], r[kOrbitFactor], 100);
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
        r[kHeight] = ScaleDiv(r[kHeight], r[kHeightFactor], 100);
        r[kAlpha] -= r[kAlphaDecrement];
        // Returning here keeps a freed ring from shedding, so the alpha handed to the glows is
        // never negative.
        if (r[kAlpha] < 0) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        for (int i = 0; i < d.count; ++i)
            SpawnGlow(spell, d.glowFirst, kGlowEnd,
                      {.x = px + SpellRandSigned(3200),
                       .y = py + SpellRandSigned(3200),
                       .speed = SpellRand(2 * r[kAngularSpeed]),
                       .speedDivisor = 120 + SpellRand(15),
                       .direction = SpellRand(35999),
                       .directionStep = SpellRandSigned(360),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = SpellRand(d.scalePerAge * r[PARTICLE_AGE] + d.scaleBase),
                       .scaleDivisor = 108 + SpellRand(10),
                       .alpha = r[kAlpha].Get(),
                       .alphaStep = 15,
                       .image = d.glowImage});
    });
}

void SpawnStreak(CSpell& spell, int first, int end, const StreakSpawn& v) {
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = v.x;
    r[PARTICLE_Y] = v.y;
    r[trail::kSpeed] = v.speed;
    r[trail::kSpeedFactor] = 100 + SpellRand(4);
    r[trail::kDirection] = v.direction;
    r[trail::kDirectionStep] = 0;
    // Whole-number division, so sizeDivisor must not be 0: speed 3000 with divisor 10 gives 300,
    // or 900 when tripled. The speed itself is not tripled.
    int64_t size = v.speed / v.sizeDivisor;
    if (v.mayTriple && SpellRand(5) == 0) size *= 3;
    r[trail::kSize] = size;
    r[trail::kSizeFactor] = r[trail::kSpeedFactor].Get();
    // Image and path share one angle and both steps are 0, so the streak keeps pointing the way it
    // flies. A turn given to one needs the same turn in the other.
    r[trail::kRotation] = v.direction;
    r[trail::kRotationStep] = 0;
    r[trail::kAlpha] = 255;
    r[trail::kImage] = v.image;
    r[trail::kStretch] = 100 + SpellRand(300);
}

void UpdateStreaks(CSpell& spell, int first, int end, int glowFirst, int glowImage) {
    using namespace wave_rings_impl;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        if (spell.system) {
            SpellBlend(plat::kBlendAdd, r[trail::kAlpha]);
            const double sizeX = StretchedScale(r[trail::kSize], r[trail::kStretch], 200);
            spell.system->DrawRotatedImageXY(Pixels(r[PARTICLE_X]), Pixels(r[PARTICLE_Y]), sizeX,
                                             r[trail::kSize] / 200.0, Hundredths(r[trail::kRotation]),
                                             spell.Image(r[trail::kImage]), 1);
        }
        // Shed before the move, so the glows start within 2 pixels of the point just drawn and
        // head within 8 degrees of the streak's direction. A streak freed further down has still
        // shed its two for this frame.
        for (int i = 0; i < 2; ++i)
            SpawnGlow(spell, glowFirst, kGlowEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(200),
                       .y = r[PARTICLE_Y] + SpellRandSigned(200),
                       .speed = 100 + SpellRand(r[trail::kSpeed]),
                       .speedDivisor = 125 + SpellRand(10),
                       .direction = SaturateInt(r[trail::kDirection] + SpellRandSigned(800)),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(12 * r[trail::kSize]),
                       .scaleDivisor = 110 + SpellRand(5),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = glowImage});
        r[PARTICLE_AGE] += 1;
        const double direction = Hundredths(r[trail::kDirection]);
        r[PARTICLE_X] += PolarX(r[trail::kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[trail::kSpeed], direction);
        r[trail::kSpeed] = ScaleDiv(r[trail::kSpeed], r[trail::kSpeedFactor], 100);
        r[trail::kDirection] += r[trail::kDirectionStep];
        r[trail::kSize] = ScaleDiv(r[trail::kSize], r[trail::kSizeFactor], 100);
        r[trail::kRotation] += r[trail::kRotationStep];
        // Only the lower edge is tested, so a streak shooting up ends by age alone. One falling
        // from y -27000 at a steady 9000 reaches 162000 on its 21st move and is freed there,
        // before the age limit.
        if (r[PARTICLE_AGE] >= 32 || r[PARTICLE_Y] > 161999) r[PARTICLE_AGE] = 0;
    });
}

} // namespace waverings
