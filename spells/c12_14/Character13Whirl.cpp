// The whirls of spells 262 and 267 (see the header).
#include "spells/c12_14/Character13.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/glows/OrbitingPetals.h"
#include "system/Angles.h"

namespace character13 {

namespace character13whirl {

// Feeds the light effects of a whirl through three record ranges of the spell. SpawnSpiral and
// SpawnRisingTrail fill the emitter ranges 1200..1499 and 2000..2999; StepSpirals and
// UpdateRisingTrails turn those emitters into glows in 4000..9999. FloorFountain and the column
// functions put glows there directly. Positions are in 1/100 pixel, and whatever lasts between
// frames is kept in the records.
constexpr int kSpiralFirst = 1200, kSpiralEnd = 1500;
constexpr int kTrailFirst = 2000, kTrailEnd = 3000;
constexpr int kGlowFirst = 4000, kGlowEnd = 10000;

// Spiral emitter fields (the point it winds about in 1 and 2).
constexpr int kRadius = 3, kRadiusPercent = 4, kAngle = 5, kAngleStep = 6, kSize = 7, kSizePercent = 9, kRotation = 10,
              kRotationStep = 11, kAlpha = 12, kRise = 13;

} // namespace character13whirl

void SpawnSpiral(CSpell& spell, int frame, int64_t cx, int64_t cy) {
    using namespace character13whirl;
    SpellInt* r = orbitingpetals::SpawnSpiralLight(spell, kSpiralFirst, kSpiralEnd, cx, cy, int64_t{frame} - 50);
    if (!r) return;
    r[kRise] = -1200 - SpellRand(2400);
}

void StepSpirals(CSpell& spell) {
    using namespace character13whirl;
    // An emitter shows nothing itself: it sheds one glow a frame where it stands on its rising spiral.
    spell.ForEachLive(kSpiralFirst, kSpiralEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Hundredths(r[kAngle]);
        const int64_t x = r[PARTICLE_X] + PolarX(r[kRadius], a);
        // Dividing by 3 lays the circle flat. The climb is age times rise: at age 10 a rise of
        // -1200 lifts the point 120 pixels, while the stored centre stays put.
        const int64_t y = r[PARTICLE_Y] + PolarY(r[kRadius], a) / 3 + MulSaturate64(r[PARTICLE_AGE], r[kRise]);
        glowlooks::SpawnPetalGlow(spell, kGlowFirst, kGlowEnd, x, y, r[kSize], r[kAlpha].Get(), 0);
        r[PARTICLE_AGE] += 1;
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusPercent], 100);
        r[kAngle] += r[kAngleStep];
        // The flat 20 comes off after the percentage, so 1000 at 95 percent becomes 930.
        r[kSize] = ScaleDiv(r[kSize], r[kSizePercent], 100) - int64_t{20};
        // Must follow the age increment, or the freed record would count as live again.
        if (r[kSize] < 30) r[PARTICLE_AGE] = 0;
        r[kRotation] += r[kRotationStep];
    });
}

void FloorFountain(CSpell& spell) {
    using namespace character13whirl;
    for (int i = 0; i < 3; ++i)
        glowlooks::SpawnFountainGlow(spell, kGlowFirst, kGlowEnd, int64_t{SpellRand(2112)} * 100, 118800, 100, 10000, 0,
                                     500);
}

void CentreColumn(CSpell& spell, int frame, int ty) {
    using namespace character13whirl;
    // Thins out with time: 32 glows on frame 50, 27 on frame 60, none from frame 114 on.
    for (int i = 0; i < 32 - (frame - 50) / 2; ++i)
        glowlooks::SpawnFountainGlow(spell, kGlowFirst, kGlowEnd, 96000 + SpellRandSigned(8000), int64_t{ty} * 100,
                                     2000, 4000, 0, 500);
}

void SideColumns(CSpell& spell, int frame, int ty) {
    using namespace character13whirl;
    // x is in 1/100 pixel but dy in whole pixels, so dy is added to ty before scaling. The outer
    // columns start 108 pixels above ty, the inner ones 108 below.
    const struct { int x, dy; } sides[] = {{162000, -108}, {150000, 108}, {40000, 108}, {26000, -108}};
    for (const auto& side : sides)
        for (int i = 0; i < 24 - (frame - 50) / 2; ++i)
            glowlooks::SpawnFountainGlow(spell, kGlowFirst, kGlowEnd, side.x + SpellRandSigned(2000),
                                         (int64_t{ty} + side.dy) * 100, 800, 3200, 0, 500);
}

void SpawnRisingTrail(CSpell& spell, int64_t x, int64_t g) {
    using namespace character13whirl;
    // Floor and spread both grow with g: 6000 plus up to 24000 at g = 0, 8000 plus up to 32000 at
    // g = 10.
    const int speed = SaturateInt(200 * g + 6000 + SpellRand(800 * g + 24000));
    const int factor = 100 + SpellRand(4);
    const int stretch = 100 + SpellRand(300);
    spell.SpawnTrailParticle(kTrailFirst, kTrailEnd, SaturateInt(x * 100), 135000, speed, factor, -9000, 0, 200,
                             stretch, 255, 35, 0, 5);
}

void UpdateRisingTrails(CSpell& spell) {
    using namespace character13whirl;
    // Drawn once per call, so one pair of divisors serves the whole trail range.
    const int childSpeedDivisor = 125 + SpellRand(10);
    const int childScaleDivisor = 110 + SpellRand(5);
    spell.UpdateTrailParticles(kTrailFirst, kTrailEnd, kGlowFirst, kGlowEnd, 1, 200, 1, childSpeedDivisor, 12,
                               childScaleDivisor);
}

} // namespace character13
