/*
 * Spawns short-lived particles and draws and ages them once per frame. The particles are records
 * in the spell's shared pool: a spawner fills free records of a range, and the matching update
 * walks the live ones, draws them from their current fields, then advances them and clears field 0
 * when they are done. Field meanings differ between kinds, so a range should hold one kind and go
 * to the update that fits its spawner. An update moves its records by one frame per call, so it
 * also has to run after the last spawn.
 */
#include "spells/e1970_1999/EnemySkill1979Bursts.h"

#include "platform/plat.h"
#include "spells/e1970_1999/EnemySkill1970Records.h"
#include "system/CGameSystem.h"

namespace enemyskill1970::bursts {

namespace enemyskill1979bursts {

// The point of a ray or streak: its distance along its direction from its origin.
int PointX(const SpellInt* p) {
    // The offset is added in 1/100 pixel and the sum converted once, so the fractions of origin
    // and offset are not lost separately.
    return SpellPixels(p[1] + PolarX(p[3], Tenths(p[6])));
}
int PointY(const SpellInt* p) {
    return SpellPixels(p[2] + PolarY(p[3], Tenths(p[6])));
}

} // namespace enemyskill1979bursts

// Drawing comes before the step, so a spark is first shown exactly as spawned, and the size that
// frees it is never drawn.
void UpdateSparks(CSpell& spell, Range range, const SparkLook& look) {
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(range.first, range.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        const int x = SpellPixels(p[1]), y = SpellPixels(p[2]);
        const double angle = Tenths(p[6]), size = static_cast<double>(p[7]);
        for (const SparkLayer& layer : look.layers) {
            SpellBlend(plat::kBlendAdd, layer.param);
            sys.DrawRotatedImage(x, y, size / layer.divisor, layer.turns ? angle : 0.0, spell.Image(layer.image), 1, 0,
                                 1);
        }
        SpellBlend(plat::kBlendNone, 255);
        ++p[0];
        records::Fly(p);
        // Field 9 is a percentage used as a factor or as a divisor. As a divisor, a size of 1120
        // at 112 gives 1000, and a shrink of 3 leaves 997. On that path field 9 must not be 0.
        const int64_t sized = look.sizeTimesRate ? ScaleDiv(p[7], p[9], 100) : ScaleDiv(p[7], 100, p[9]);
        p[7] = sized - look.shrink;
        if (p[7] < 10) p[0] = 0;
        p[6] += p[8];
    });
}

// A group draws its bases only once its first record is found: the ranges of some bursts fill, and a group that
// cannot be made must not shift the draws after it. Nothing frees a record while a burst spawns, so the first
// record that is not found ends the burst.
void SpawnRays(CSpell& spell, Range range, int64_t x, int64_t y, int groups, int perGroup, int64_t widthRand) {
    for (int g = 0; g < groups; ++g) {
        SpellInt* p = spell.SpawnRecord(range.first, range.end);
        if (!p) return;
        // Drawn once per group: distance in pixels, width, direction in 1/10 degree. The smallest
        // base width of 16 less 12 still leaves 4, so no ray starts with a zero or negative width.
        const int b = 120 + SpellRand(40), w = 16 + SpellRand(widthRand), d = SpellRand(3599);
        for (int i = 0; i < perGroup; ++i) {
            // The group's first record was taken above, before the bases were drawn. Asking again
            // for i = 0 would leave that one live but unfilled.
            if (i > 0) p = spell.SpawnRecord(range.first, range.end);
            if (!p) return;
            p[1] = x;
            p[2] = y;
            // Pixels become 1/100 pixel: a base of 130 with a spread draw of 5 gives 125, stored
            // as 12500.
            p[3] = (b - 10 + SpellRand(20)) * 100;
            p[4] = w - 12 + SpellRand(24);
            p[5] = 5 + SpellRand(120);
            p[6] = d - 30 + SpellRand(60);
            p[7] = 106 + SpellRand(10);
            p[8] = 300 + SpellRand(300);
            p[9] = 1200 + SpellRand(1200);
            p[10] = 76 + SpellRand(12);
        }
    }
}

// Grouped like the rays, but fields 5 and 7 are scaled differently: UpdateStreaks divides the
// height by 1000 instead of 100 and multiplies by field 7, here a percentage below 100, where
// UpdateRays divides by it.
void SpawnStreaks(CSpell& spell, Range range, int64_t x, int64_t y, int groups, int perGroup, int64_t widthRand) {
    for (int g = 0; g < groups; ++g) {
        SpellInt* p = spell.SpawnRecord(range.first, range.end);
        if (!p) return;
        const int b = 200 + SpellRand(50), w = 24 + SpellRand(widthRand), d = SpellRand(3599);
        for (int i = 0; i < perGroup; ++i) {
            if (i > 0) p = spell.SpawnRecord(range.first, range.end);
            if (!p) return;
            p[1] = x;
            p[2] = y;
            p[3] = (b - 10 + SpellRand(20)) * 100;
            p[4] = w - 22 + SpellRand(44);
            p[5] = 100 + SpellRand(1500);
            p[6] = d - 30 + SpellRand(60);
            p[7] = 80 - SpellRand(20);
            p[8] = 300 + SpellRand(300);
            p[9] = 1200 + SpellRand(2400);
            p[10] = 90 + SpellRand(12);
        }
    }
}

// Two passes over the same records: the shadows all go down first, so none covers a ray of the
// same call. Only the second pass ages and moves, which keeps a shadow under its ray. The blend is
// not reset at the end, so whatever is drawn next must set its own mode.
void UpdateRays(CSpell& spell, Range range, int shadowImage, int rayImage, int paramDivisor) {
    using namespace enemyskill1979bursts;
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(range.first, range.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAlpha, p[8] / 4);
        // Dividing by 92 instead of 100 makes the shadow slightly larger than its ray: a width of
        // 46 scales to 0.5 here and to 0.46 below.
        sys.DrawRotatedImageXY(PointX(p), PointY(p), static_cast<double>(p[4]) / 92.0, static_cast<double>(p[5]) / 92.0,
                               Tenths(p[6]), spell.Image(shadowImage), 1);
    });
    spell.ForEachLive(range.first, range.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAdd, p[8] / paramDivisor);
        sys.DrawRotatedImageXY(PointX(p), PointY(p), static_cast<double>(p[4]) / 100.0,
                               static_cast<double>(p[5]) / 100.0, Tenths(p[6]), spell.Image(rayImage), 1);
        ++p[0];
        if (p[0] >= 10) p[0] = 0;
        // The distance takes the step before the step is slowed: 1320 with divisor 110 moves the
        // ray 13.2 pixels and then becomes 1200, so rays start fast and ease off.
        p[3] += p[9];
        p[9] = ScaleDiv(p[9], 100, p[7]);
        p[4] = ScaleDiv(p[4], p[10], 100);
        p[5] = ScaleDiv(p[5], 100, p[7]);
        p[8] -= 50;
    });
}

void UpdateStreaks(CSpell& spell, Range range, int image) {
    using namespace enemyskill1979bursts;
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(range.first, range.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAdd, p[8]);
        sys.DrawRotatedImageXY(PointX(p), PointY(p), static_cast<double>(p[4]) / 100.0,
                               static_cast<double>(p[5]) / 1000.0, Tenths(p[6]), spell.Image(image), 1);
        SpellBlend(plat::kBlendNone, 255);
        ++p[0];
        if (p[0] >= 20) p[0] = 0;
        p[3] += p[9];
        p[4] = ScaleDiv(p[4], p[10], 100);
        // The flat 15 brings the height down to the end condition quickly: 100 at factor 80 goes
        // to 65, 37, about 14, then below zero, so such a streak is drawn four times, well short
        // of the age limit.
        p[5] = int64_t{ScaleDiv(p[5], p[7], 100)} - 15;
        if (p[5] <= 0) p[0] = 0;
        p[8] -= 30;
    });
}

void UpdateConvergingLines(CSpell& spell, int frame, int lastFrame) {
    constexpr int kFirst = 4000, kEnd = 4200;
    CGameSystem& sys = *spell.system;
    // The bounds stop only the spawning. Lines already under way are advanced below, so the call
    // is still needed after lastFrame.
    if (frame >= 1 && frame <= lastFrame)
        for (int i = 0; i < 4; ++i) {
            SpellInt* p = spell.SpawnRecord(kFirst, kEnd);
            if (!p) break;
            p[1] = int64_t{spell.TargetCenterX()} * 100;
            p[2] = int64_t{spell.TargetCenterY()} * 100;
            p[3] = (320 + SpellRand(2000)) * 100;
            p[4] = p[3] * 100 / 160000 * (200 + SpellRand(1200)) / 100;
            // Both scales start in proportion to the distance: 320 pixels are 32000, which gives a
            // height of 20, drawn at 0.2. The width is a random multiple of the same base, at
            // least twice it.
            p[5] = p[3] * 100 / 160000;
            p[6] = SpellRand(3599);
            p[7] = 120 + SpellRand(20);
        }
    spell.ForEachLive(kFirst, kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAdd, 200);
        const double direction = Tenths(p[6]);
        sys.DrawRotatedImageXY(SpellPixels(p[1] + PolarX(p[3], direction)), SpellPixels(p[2] + PolarY(p[3], direction)),
                               static_cast<double>(p[4]) / 100.0, static_cast<double>(p[5]) / 100.0, direction,
                               spell.Image(13), 1);
        SpellBlend(plat::kBlendNone, 255);
        ++p[0];
        if (p[0] >= 20) p[0] = 0;
        // One divisor for distance, width and height keeps their proportions while the line closes
        // in: at 125 a distance of 32000 becomes 25600 and a height of 20 becomes 16.
        for (int k : {3, 4, 5})
            p[k] = ScaleDiv(p[k], 100, p[7]);
    });
}

void DrawCentreRings(CSpell& spell, int frame, int ringParam, double ringScale) {
    CGameSystem& sys = *spell.system;
    const int x = spell.TargetCenterX(), y = spell.TargetCenterY();
    // No record is involved; everything follows from the frame. With ringParam 380 and ringScale
    // 11, frame 10 gives a glow of 150 and rings of 260 at scale 7.2.
    SpellBlend(plat::kBlendAdd, int64_t{15} * frame);
    sys.DrawRotatedImage(x, y, 1.0, 0, spell.Image(11), 1, 0, 1);
    SpellBlend(plat::kBlendAdd, ringParam - int64_t{12} * frame);
    const double scale = ringScale - 0.38 * frame;
    sys.DrawRotatedImage(x, y, scale, 0, spell.Image(12), 1, 0, 1);
    sys.DrawRotatedImage(x, y, scale, 0, spell.Image(10), 1, 0, 1);
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace enemyskill1970::bursts
