// The layers character 35's animations share (see the header).
#include "spells/c34_35/Character35Parts.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character35 {

namespace parts35 {

// Drift fog fields (direction in degrees, rotation in tenths of a degree).
constexpr int kFogDirection = 3, kFogSpeed = 4, kFogScale = 5, kFogRotation = 6, kFogAlpha = 7, kFogSpin = 8,
              kFogImage = 9;
// Converging orb fields (polar angle and rotation in tenths of a degree).
constexpr int kOrbDistance = 3, kOrbAngle = 4, kOrbSize = 5, kOrbRotation = 6, kOrbSpin = 7, kOrbDistanceFactor = 8,
              kOrbSizeFactor = 9;
// Rising orb fields.
constexpr int kRiseSpeed = 3, kRiseSize = 4, kRiseRotation = 5, kRiseSpeedFactor = 6, kRiseSizeFactor = 7;

} // namespace parts35

int GlowSink::Spawn(const GlowSpawn& g) {
    if (next_ >= end_) return -1;
    const int index = SpawnGlow(s_, next_, end_, g);
    // After a hit the next scan starts one past it: a sink over 6000 to 10000 that takes 6004 goes
    // on at 6005. A negative index means no free record was left, so parking next_ on end_ makes
    // each later call return -1 at the first test.
    next_ = index < 0 ? end_ : index + 1;
    return index;
}

// Positions and speeds are kept in hundredths of a pixel, the scale in thousandths. A full range
// gives no record and the puff is dropped, so the range has to hold every puff the caller will
// spawn.
void SpawnDriftFog(CSpell& s, int first, int end, int64_t cx, int64_t cy, int spread, int image) {
    using namespace parts35;
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = (cx + SpellRandSigned(spread)) * 100;
    r[PARTICLE_Y] = (cy + SpellRandSigned(spread)) * 100;
    r[kFogDirection] = SpellRand(359);
    r[kFogSpeed] = SpellRand(2400) + 1000;
    r[kFogScale] = SpellRand(500) + 500;
    r[kFogRotation] = SpellRand(3599);
    r[kFogAlpha] = SpellRand(70) + 70;
    // Gives -20 to 20 tenths, so a puff turns at most 2 degrees a frame either way.
    r[kFogSpin] = 20 - SpellRand(40);
    r[kFogImage] = image;
}

void UpdateDriftFog(CSpell& s, int first, int end) {
    using namespace parts35;
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // Half of 70 to 140 gives a starting strength of 35 to 70, which the loss of 7 a frame
        // below uses up in 10 to 20 frames.
        SpellBlend(plat::kBlendAdd, r[kFogAlpha] / 2);
        Draw(s, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), static_cast<double>(r[kFogScale]) / 1000,
             Tenths(r[kFogRotation]), r[kFogImage].Get());
        ++r[PARTICLE_AGE];
        const double direction = Degrees(static_cast<double>(r[kFogDirection]));
        r[PARTICLE_X] += PolarX(r[kFogSpeed], direction);
        // Keeping a third of the vertical travel flattens the spread, as if the fog crept along
        // the ground.
        r[PARTICLE_Y] += PolarY(r[kFogSpeed], direction) / 3;
        // Keeps 100/122 of the speed, about 82 %, so the drift dies out: a puff starting sideways
        // at 3400 covers close to 190 pixels in all.
        r[kFogSpeed] = ScaleDiv(r[kFogSpeed], 100, 122);
        r[kFogRotation] += r[kFogSpin];
        r[kFogAlpha] -= 7;
        r[kFogScale] = ScaleDiv(r[kFogScale], 102, 100);
    });
    SpellBlend(plat::kBlendNone, 255);
}

void SpawnConvergingOrb(CSpell& s, int first, int end, int64_t cx, int64_t cy, const OrbKind& kind) {
    using namespace parts35;
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    // X and Y hold the centre, not the orb. UpdateConvergingOrbs works out the orb's place from
    // distance and angle, and as the angle stays fixed the orb runs in along a straight line.
    r[PARTICLE_X] = cx * 100;
    r[PARTICLE_Y] = cy * 100;
    r[kOrbDistance] = SpellRand(72000) + 24000;
    r[kOrbAngle] = SpellRand(3599);
    r[kOrbSize] = SpellRand(2400) + 100;
    r[kOrbRotation] = SpellRand(3599);
    r[kOrbSpin] = SpellRand(48) - 24;
    // Percent of the distance kept each frame: 80 to 88 for kOrbSlow, 88 to 94 for kOrbFast. A
    // lower factor closes in sooner: from 50000, 80 leaves 40000 after one frame and 94 leaves
    // 47000.
    r[kOrbDistanceFactor] = kind.distanceBase - SpellRand(kind.distanceRange);
    r[kOrbSizeFactor] = kind.sizeBase - SpellRand(kind.sizeRange);
}

void UpdateConvergingOrbs(CSpell& s, int first, int end, int glowFirst, int glowEnd, int glowImage) {
    using namespace parts35;
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(r[kOrbAngle]);
        const int64_t px = r[PARTICLE_X] + PolarX(r[kOrbDistance], a);
        const int64_t py = r[PARTICLE_Y] + PolarY(r[kOrbDistance], a);
        SpellBlend(plat::kBlendAdd, 128);
        // One size field drives both layers through different divisors: size 2500 draws the halo
        // at 1.0 and the orb at 2.5.
        Draw(s, SpellPixels(px), SpellPixels(py), static_cast<double>(r[kOrbSize]) / 2500, 0, 1);
        SpellBlend(plat::kBlendAdd, 255);
        Draw(s, SpellPixels(px), SpellPixels(py), static_cast<double>(r[kOrbSize]) / 1000, Tenths(r[kOrbRotation]), 2);
        ++r[PARTICLE_AGE];
        r[kOrbDistance] = ScaleDiv(r[kOrbDistance], r[kOrbDistanceFactor], 100);
        // The fixed loss of 10 takes the size below zero, which a percentage alone would not. Size
        // 10 at factor 80 becomes 8 - 10 = -2, and the next line frees the record by zeroing its
        // age.
        r[kOrbSize] = ScaleDiv(r[kOrbSize], r[kOrbSizeFactor], 100) - 10;
        if (r[kOrbSize] < 0) r[PARTICLE_AGE] = 0;
        r[kOrbRotation] += r[kOrbSpin];
        // An orb just freed has age 0 and leaves here without a spark. Live orbs stop shedding at
        // age 20 but go on shrinking.
        if (r[PARTICLE_AGE] < 1 || r[PARTICLE_AGE] >= 20) return;
        // px and py date from before this frame's shrink, so the spark starts where the orb was
        // drawn and heads for the stored centre.
        const int toCentre = CGameSystem::AngleHundredths(ScaleDiv(px, 1, 1), ScaleDiv(py, 1, 1), r[PARTICLE_X].Get(),
                                                          r[PARTICLE_Y].Get());
        glowlooks::SpawnInwardMote(s, glowFirst, glowEnd, px, py, toCentre, r[kOrbSize], glowImage);
    });
    SpellBlend(plat::kBlendNone, 255);
}

converginglines::LineSet RayLines(int first, int end, int image) {
    return {.first = first,
            .end = end,
            .recordInts = SPELL_PARTICLE_INTS,
            .lengthRange = 1200,
            .shrinkBase = 120,
            .shrinkRange = 20,
            .lengthDivisor = 120,
            .image = image,
            .imageRange = 0};
}

void DrawGearPair(CSpell& s, int64_t x, int64_t y, int64_t t, int image) {
    // One eased angle serves both gears with opposite signs, so they turn by equal amounts against
    // each other.
    const double turn = Degrees(CGameSystem::TweenReal(1200, 60, TWEEN_EASE_OUT, 4.0, TweenTime(t)));
    const double td = static_cast<double>(t);
    // At t = 50 the scales are 2.5 and 3.3, so the gap between the gears widens from 0.3 to 0.8 as
    // they grow.
    const double a = 1.5 + td * 0.02, b = 1.8 + td * 0.03;
    DrawFlat(s, x, y, a, a / 3, -turn, image);
    DrawFlat(s, x, y, b, b / 3, turn, image);
}

void DrawRingTrio(CSpell& s, int64_t x, int64_t y, int64_t t, int image) {
    const int tt = TweenTime(t);
    const double td = static_cast<double>(t);
    // The first two rows repeat the gear pair's scales and turning directions, so with the same t
    // these rings grow in step with the gears. At t = 50 the three scales are 2.5, 3.3 and 4.4.
    const struct {
        double base, growth, target, sign;
    } rings[] = {{1.5, 0.02, 360, -1}, {1.8, 0.03, 300, 1}, {2.4, 0.04, 200, -1}};
    for (const auto& ring : rings) {
        const double sx = ring.base + td * ring.growth;
        DrawXY(s, x, y, sx, sx / 3,
               ring.sign * Degrees(CGameSystem::TweenReal(ring.target, 50, TWEEN_EASE_OUT, 2.0, tt)), image);
    }
}

void SpawnRisingOrbs(CSpell& s, const RisingOrbs& o, int64_t tx, int64_t ty) {
    using namespace parts35;
    for (int i = 0; i < o.perFrame; ++i) {
        SpellInt* r = s.SpawnRecord(o.first, o.end);
        // Nothing in this loop frees a record, so once the range is full the rest of the volley
        // could not be placed either.
        if (!r) return;
        r[PARTICLE_X] = (tx + SpellRandSigned(i == 0 ? o.leadSpread : 100)) * 100;
        // Screen y grows downwards: the lead orb starts between 40 pixels below the target point
        // and 460 above it, the others at most 360 above.
        r[PARTICLE_Y] = (ty + 40 - SpellRand(i == 0 ? 500 : 400)) * 100;
        r[kRiseSpeed] = -50 - SpellRand(400);
        r[kRiseSize] = SpellRand(160) + 10;
        r[kRiseRotation] = SpellRand(3599);
        r[kRiseSpeedFactor] = 85 - SpellRand(10);
        r[kRiseSizeFactor] = 85;
        if (i == 0) {
            r[kRiseSpeed] *= 5;
            r[kRiseSize] *= 5;
        }
    }
}

void UpdateRisingOrbs(CSpell& s, const RisingOrbs& o) {
    using namespace parts35;
    s.ForEachLive(o.first, o.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double size = static_cast<double>(r[kRiseSize]);
        SpellBlend(plat::kBlendAdd, 255);
        Draw(s, x, y, size / 1000, 0, o.haloImage);
        // Under the additive blend the second, identical halo adds its light again.
        Draw(s, x, y, size / 1000, 0, o.haloImage);
        Draw(s, x, y, size / 100, Tenths(r[kRiseRotation]), o.starImage);
        SpellBlend(plat::kBlendNone, 255);
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[kRiseSpeed];
        // With factors of 75 to 85 the climb eases off: the fastest lead orb, -2250 at 85 %, rises
        // about 2250 / 0.15 = 15000 hundredths, or 150 pixels.
        r[kRiseSpeed] = ScaleDiv(r[kRiseSpeed], r[kRiseSpeedFactor], 100);
        r[kRiseSize] = ScaleDiv(r[kRiseSize], r[kRiseSizeFactor], 100) - 5;
        if (r[kRiseSize] < 0) r[PARTICLE_AGE] = 0;
        if (r[PARTICLE_AGE] % 2 != 0) return;
        // The direction runs from -9000, straight up, to -7800, which is 12 degrees off it.
        SpawnGlow(s, o.glowFirst, 10000,
                  {.x = r[PARTICLE_X] + SpellRandSigned(800),
                   .y = r[PARTICLE_Y] + SpellRandSigned(800),
                   .speed = SpellRand(300) + 10,
                   .speedDivisor = SpellRand(10) + 115,
                   .direction = SpellRand(1200) - 9000,
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(r[kRiseSize] * 10) + 10,
                   .scaleDivisor = SpellRand(10) + 115,
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = o.glowImage});
    });
}

void SpawnRisingStreak(CSpell& s, int first, int end, int64_t frame, int64_t x, bool bent, int image) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = x * 100;
    r[PARTICLE_Y] = 135000;
    // At frame 30 this gives 12000 to 60000, or 120 to 600 pixels a frame.
    r[trail::kSpeed] = 200 * frame + SpellRand(800 * frame + 24000) + 6000;
    r[trail::kSpeedFactor] = SpellRand(4) + 100;
    r[trail::kDirection] = bent ? SpellRandSigned(200) - 9000 : -9000;
    r[trail::kDirectionStep] = bent ? SpellRandSigned(90) : 0;
    // Faster streaks are bigger, and the shared factor of 100 to 104 % keeps size and speed in
    // proportion as they grow. Speed 12000 gives size 60, drawn at 60 / 200 = 0.3.
    r[trail::kSize] = r[trail::kSpeed] / 200;
    r[trail::kSizeFactor] = r[trail::kSpeedFactor];
    // The image takes the starting heading and has no rotation step, so a bent streak's path
    // curves while its picture keeps the first lean.
    r[trail::kRotation] = r[trail::kDirection];
    r[trail::kRotationStep] = 0;
    r[trail::kAlpha] = 255;
    r[trail::kImage] = image;
    r[trail::kStretch] = SpellRand(300) + 100;
    r[trail::kChildImage] = 10;
    // About one streak in six is tripled in size; its speed is already set and does not change.
    if (SpellRand(5) == 0) r[trail::kSize] *= 3;
}

void UpdateRisingStreaks(CSpell& s, int first, int end) {
    // Built anew on each call, so the scan starts at 6000 again and can reuse glows freed since
    // the last one. The callback frees streaks but no glows, as a GlowSink needs, so [first, end)
    // must stay clear of 6000 to 9999.
    GlowSink glows(s, 6000, 10000);
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double size = static_cast<double>(r[trail::kSize]);
        SpellBlend(plat::kBlendAdd, r[trail::kAlpha]);
        DrawXY(s, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
               StretchedScale(r[trail::kSize], r[trail::kStretch], 200), size / 200, Hundredths(r[trail::kRotation]),
               r[trail::kImage].Get());
        const double direction = Hundredths(r[trail::kDirection]);
        glows.Spawn({.x = r[PARTICLE_X] + SpellRandSigned(200),
                     .y = r[PARTICLE_Y] + SpellRandSigned(200),
                     .speed = SpellRand(r[trail::kSpeed]) + 100,
                     .speedDivisor = SpellRand(10) + 125,
                     .direction = ScaleDiv(r[trail::kDirection], 1, 1) + SpellRandSigned(800),
                     .directionStep = SpellRandSigned(100),
                     .rotation = SpellRand(35999),
                     .rotationStep = SpellRand(400) + 100,
                     .scale = SpellRand(r[trail::kSize] * 12) + 100,
                     .scaleDivisor = SpellRand(5) + 110,
                     .alpha = 255,
                     .alphaStep = 0,
                     .image = r[trail::kChildImage].Get()});
        ++r[PARTICLE_AGE];
        r[PARTICLE_X] += PolarX(r[trail::kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[trail::kSpeed], direction);
        r[trail::kSpeed] = ScaleDiv(r[trail::kSpeed], r[trail::kSpeedFactor], 100);
        r[trail::kDirection] += r[trail::kDirectionStep];
        r[trail::kSize] = ScaleDiv(r[trail::kSize], r[trail::kSizeFactor], 100);
        r[trail::kRotation] += r[trail::kRotationStep];
        if (r[PARTICLE_AGE] >= 32 || r[PARTICLE_Y] >= 162000) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

void UpdateBurstRays(CSpell& s, int first, int end, const BurstRayLook& look) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(r[6]);
        const int64_t x = (r[PARTICLE_X] + PolarX(r[3], a)) / 100;
        const int64_t y = (r[PARTICLE_Y] + PolarY(r[3], a)) / 100;
        const int64_t age = r[PARTICLE_AGE];
        const double sx = static_cast<double>(r[4]), sy = static_cast<double>(r[5]);
        // A negative per-age step fades the ray: base 200 with -10 gives 150 at age 5. The age is
        // read before it is raised, so both layers use the same one.
        SpellBlend(plat::kBlendAdd, look.fogAlpha + look.fogAlphaPerAge * age);
        if (r[10] >= 1) DrawXY(s, x, y, sx / 1000, sy / 3300, a, look.fogImage);
        SpellBlend(plat::kBlendAdd, look.lineAlpha + look.lineAlphaPerAge * age);
        // The fog divides its y scale by 3300 and the line by 5000, so the fog reaches about half
        // as far again: 6600 gives 2.0 against 1.32.
        DrawXY(s, x, y, sx / look.lineWidthDivisor, sy / 5000, a, look.lineImage);
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] >= look.life) r[PARTICLE_AGE] = 0;
        // Applied after drawing, so a ray first shows with the values it was spawned with.
        r[3] = ScaleDiv(r[3], r[7], 100);
        r[4] = ScaleDiv(r[4], r[8], 100);
        r[5] = ScaleDiv(r[5], r[9], 100);
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace character35
