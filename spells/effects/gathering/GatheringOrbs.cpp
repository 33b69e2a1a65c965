/*
 * Runs two kinds of particle around a point: orbs that fall straight in toward a centre while they
 * shrink and shed glows, and fog puffs that drift, slow down and grow. The spawn functions claim
 * one record and do nothing when none is free; the update functions draw each live record and then
 * advance it, so they belong once in every frame. Orbs and fog give the same field numbers
 * different meanings, so their record ranges must not overlap. Glows go into a further range,
 * which UpdateOrbs only fills.
 */
#include "spells/effects/gathering/GatheringOrbs.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace gatheringorbs {

namespace {

// These slots are fixed, with no parameter to change them, so a spell using these functions must
// keep its matching images there.
constexpr int kHaloImage = 1, kCoreImage = 2, kFogImage = 3, kGlowImage = 10;

namespace orb {
constexpr int kDistance = 3;  // 1/100 pixel
constexpr int kDirection = 4; // 1/10 degree
constexpr int kSize = 5;      // 1/1000
constexpr int kRotation = 6;  // 1/10 degree
constexpr int kRotationStep = 7;
constexpr int kDistanceKept = 8; // percent each frame
constexpr int kSizeKept = 9;
} // namespace orb

namespace fog {
constexpr int kDirection = 3; // degrees
constexpr int kSpeed = 4;
constexpr int kSize = 5;  // 1/1000
constexpr int kAngle = 6; // 1/10 degree
constexpr int kAlpha = 7; // twice the drawn alpha
constexpr int kAngleStep = 8;
} // namespace fog

} // namespace

void SpawnOrb(CSpell& spell, int first, int end, int64_t centreX, int64_t centreY, const OrbRanges& ranges) {
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    using namespace orb;
    r[PARTICLE_X] = centreX * 100;
    r[PARTICLE_Y] = centreY * 100;
    r[kDistance] = ranges.distanceBase + SpellRand(ranges.distanceRange);
    r[kDirection] = SpellRand(3599);
    r[kSize] = ranges.sizeBase + SpellRand(ranges.sizeRange);
    r[kRotation] = SpellRand(3599);
    r[kRotationStep] = SpellRand(48) - 24;
    r[kDistanceKept] = ranges.distanceKeptBase - SpellRand(6);
    r[kSizeKept] = 88 - SpellRand(10);
}

void SpawnOrb(CSpell& spell, int first, int end, int64_t centreX, int64_t centreY, int reach) {
    SpawnOrb(spell, first, end, centreX, centreY,
             OrbRanges{.distanceBase = 24000, .distanceRange = reach, .sizeBase = 600, .sizeRange = 1200,
                       .distanceKeptBase = 96});
}

void UpdateOrbs(CSpell& spell, int first, int end, int glowFirst, int glowEnd) {
    using namespace orb;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double direction = Tenths(r[kDirection]);
        const int64_t px = r[PARTICLE_X] + int64_t{PolarX(r[kDistance], direction)};
        const int64_t py = r[PARTICLE_Y] + int64_t{PolarY(r[kDistance], direction)};
        SpellBlend(plat::kBlendAdd, 128);
        // The halo goes under the core, unrotated and at 0.4 of the core's scale.
        DrawRotated(spell, SpellPixels(px), SpellPixels(py), static_cast<double>(r[kSize]) / 2500, 0, kHaloImage);
        SpellBlend(plat::kBlendAdd, 255);
        DrawRotated(spell, SpellPixels(px), SpellPixels(py), static_cast<double>(r[kSize]) / 1000, Tenths(r[kRotation]),
                    kCoreImage);
        ++r[PARTICLE_AGE];
        r[kDistance] = r[kDistance] * r[kDistanceKept] / 100;
        // The extra 10 takes the size below zero; with the percentage alone it would stop at 0 and
        // the orb would never be freed. At 88 percent, 1000 becomes 870, then 755.
        r[kSize] = r[kSize] * r[kSizeKept] / 100 - 10;
        if (r[kSize] < 0) r[PARTICLE_AGE] = 0;
        r[kRotation] += r[kRotationStep];
        // An orb freed just above has age 0 and sheds nothing; from age 20 on, a large orb lives
        // on without glows.
        if (r[PARTICLE_AGE] < 1 || r[PARTICLE_AGE] >= 20) return;
        // A glow drifting from the point toward the centre.
        GlowSpawn g{};
        // px and py were taken before the distance shrank, so the glow starts near where the orb
        // was just drawn.
        g.x = px + SpellRandSigned(800);
        g.y = py + SpellRandSigned(800);
        g.speed = SpellRand(800);
        g.speedDivisor = 115 + SpellRand(10);
        g.direction = SaturateInt(int64_t{CGameSystem::AngleHundredths(SaturateInt(px), SaturateInt(py),
                                                                       r[PARTICLE_X].Get(), r[PARTICLE_Y].Get())} +
                                  SpellRand(1200));
        g.directionStep = SpellRandSigned(100);
        g.rotation = SpellRand(35999);
        g.rotationStep = 100 + SpellRand(400);
        g.scale = 10 + SpellRand(10 * r[kSize]);
        g.scaleDivisor = 115 + SpellRand(10);
        g.alpha = 255;
        g.alphaStep = 0;
        g.image = kGlowImage;
        SpawnGlow(spell, glowFirst, glowEnd, g);
    });
}

namespace {

// Everything of a fog puff but its position, in the order it is drawn.
void FillFog(SpellInt* r, const FogRanges& ranges) {
    using namespace fog;
    r[kDirection] = SpellRand(359);
    r[kSpeed] = ranges.speedBase + SpellRand(ranges.speedRange);
    r[kSize] = ranges.sizeBase + SpellRand(ranges.sizeRange);
    r[kAngle] = SpellRand(3599);
    r[kAlpha] = ranges.alphaBase + SpellRand(ranges.alphaRange);
    r[kAngleStep] = 20 - SpellRand(40);
}

} // namespace

void SpawnFog(CSpell& spell, int first, int end, int64_t x, int64_t y, const FogRanges& ranges) {
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    // The roll is only subtracted, so (x, y) is the lower right corner of the square: with x 500
    // and side 100 a puff starts between 400 and 500.
    r[PARTICLE_X] = (x - SpellRand(ranges.side)) * 100;
    r[PARTICLE_Y] = (y - SpellRand(ranges.side)) * 100;
    FillFog(r, ranges);
}

void SpawnFogAt(CSpell& spell, int first, int end, int64_t x, int64_t y, const FogRanges& ranges) {
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    // Stored as given, so this point is in 1/100 pixel, while SpawnFog takes whole pixels.
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    FillFog(r, ranges);
}

void UpdateFog(CSpell& spell, int first, int end) {
    using namespace fog;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
        DrawRotatedAt(spell, r, static_cast<double>(r[kSize]) / 1000, Tenths(r[kAngle]), kFogImage);
        ++r[PARTICLE_AGE];
        const double direction = Degrees(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        // Dividing by 3 flattens the drift: a speed of 900 straight down moves the puff by 300.
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction) / 3;
        // Keeps about 82 percent of the speed: 1000 becomes 819, then 671.
        r[kSpeed] = r[kSpeed] * 100 / 122;
        r[kSize] = r[kSize] * 102 / 100;
        r[kAngle] += r[kAngleStep];
        r[kAlpha] -= 7;
    });
}

} // namespace gatheringorbs
