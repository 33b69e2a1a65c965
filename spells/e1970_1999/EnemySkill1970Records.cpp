/*
 * Moves and draws the records that sweeping skills share, each kind in its own index range. A
 * skill spawns a sweep, takes its corners, draws it and then calls UpdateSweep; SpawnAfterimage
 * freezes those corners with the updated blend. The other update functions walk their range, draw
 * each live record and then advance it, freeing it by setting field 0 to 0. Field numbers mean
 * different things per kind, so a record must stay in the range of its kind.
 */
#include "spells/e1970_1999/EnemySkill1970Records.h"

#include "platform/plat.h"
#include "spells/e1970_1999/EnemySkill1979Bursts.h"
#include "system/CGameSystem.h"

namespace enemyskill1970::records {

namespace enemyskill1970records {

void DrawQuad(CGameSystem& sys, const int* x, const int* y, int image) {
    sys.DrawQuadImage(SpellPixels(x[0]), SpellPixels(y[0]), SpellPixels(x[1]), SpellPixels(y[1]), SpellPixels(x[2]),
                      SpellPixels(y[2]), SpellPixels(x[3]), SpellPixels(y[3]), image, 1, 1);
}

// The point of a ray or streak: its distance along its direction from its origin.
int PointX(const SpellInt* p) {
    // Rays and streaks keep their origin and grow field 3, whereas sparks move fields 1 and 2
    // themselves. Field 6 is both the flight direction and the drawn angle here.
    return SpellPixels(p[1] + PolarX(p[3], Tenths(p[6])));
}
int PointY(const SpellInt* p) {
    return SpellPixels(p[2] + PolarY(p[3], Tenths(p[6])));
}

} // namespace enemyskill1970records

Corners SweepCorners(const SpellInt* s, int imageWidth) {
    // Both distances count from the anchor. With an image width of 100 and a length of 80000, far
    // lies 800000, or 8000 pixels, beyond near; a width of 0 collapses the quad.
    const int64_t near = s[5], far = near + int64_t{imageWidth} * s[7] / 10;
    // The axis runs from the target to the anchor, so half a turn is added to look back. Axis 3000
    // with half opening 500 gives edges at 205 and 215 degrees.
    const double lo = Hundredths(s[1] + 18000 - s[8]);
    const double hi = Hundredths(s[1] + 18000 + s[8]);
    const int64_t radii[4] = {near, far, far, near};
    const double angles[4] = {lo, lo, hi, hi};
    Corners c{};
    for (int i = 0; i < 4; ++i) {
        c.x[i] = SaturateInt(s[3] + PolarX(radii[i], angles[i]));
        c.y[i] = SaturateInt(s[4] + PolarY(radii[i], angles[i]));
    }
    return c;
}

bool SweepClosed(const SpellInt* s) {
    return s[5] < s[14];
}

int SweepImageWidth(const CSpell& spell) {
    int width = 0, height = 0;
    return plat::GetImageSize(spell.images[0], &width, &height) == 0 ? width : 0;
}

void DrawSweepBody(CSpell& spell, const SpellInt* s, const Corners& c, const SweepLook& look) {
    using namespace enemyskill1970records;
    CGameSystem& sys = *spell.system;
    const int cx = SpellPixels(s[9]), cy = SpellPixels(s[10]);
    const int64_t age = s[0];
    SpellBlend(plat::kBlendAdd, 360 - 30 * age);
    // The ring's blend value, 360 - 30 * age, reaches 0 at age 12, so nothing is left to draw from
    // then on.
    if (age < 12) {
        const double scale = look.ringScale - 0.9 * static_cast<double>(age);
        const double angle = look.ringTurns ? Hundredths(s[1] - 9000) : 0.0;
        for (int image : look.ringImages)
            sys.DrawRotatedImage(cx, cy, scale, angle, spell.images[image], 1, 0, 1);
    }
    SpellBlend(plat::kBlendAdd, s[13]);
    // The glow waits until the sweep has passed the point; field 13 starts fading at that same
    // moment.
    if (SweepClosed(s)) {
        sys.DrawRotatedImageXY(cx, cy, look.glowScale, look.glowScale, 0, spell.images[4], 1);
        sys.DrawRotatedImageXY(cx, cy, 0.33, 0.33, 0, spell.images[4], 1);
    }
    SpellBlend(plat::kBlendAdd, s[11]);
    DrawQuad(sys, c.x, c.y, spell.images[0]);
    SpellBlend(plat::kBlendAlpha, s[11]);
    // The second pass lays a darkened copy over the additive one. The brightness has to be
    // restored afterwards, or later images would be dimmed too.
    plat::SetDrawBright(100, 100, 100);
    DrawQuad(sys, c.x, c.y, spell.images[0]);
    plat::SetDrawBright(255, 255, 255);
}

void UpdateSweep(SpellInt* s) {
    ++s[0];
    s[1] += s[2];
    s[5] = ScaleDiv(s[5], s[6], 100);
    s[7] = ScaleDiv(s[7], s[6], 100);
    s[11] += s[12];
    // Tested after the shrink, so the update that brings the near distance under the closing
    // distance already counts as closed frame 1.
    const bool closed = SweepClosed(s);
    if (closed) s[13] -= 10;
    // Both blends must be negative. The glow fades only while closed, so a sweep that never closes
    // is never freed.
    if (s[11] < 0 && s[13] < 0) s[0] = 0;
    if (closed) ++s[15];
}

SpellInt* SpawnAfterimage(CSpell& spell, const SpellInt* sweep, const Corners& c) {
    SpellInt* p = spell.SpawnRecord(kAfterFirst, kAfterEnd);
    if (!p) return nullptr;
    for (int k = 0; k < 4; ++k) {
        // Corners are stored as x, y pairs in fields 1 to 8, the layout UpdateAfterimages reads
        // back.
        p[1 + 2 * k] = c.x[k];
        p[2 + 2 * k] = c.y[k];
    }
    p[9] = sweep[11];
    // Afterimages fade half again as fast as the sweep: a step of -40 becomes -60, so one spawned
    // at blend 760 is freed on its 13th update.
    p[10] = sweep[12] * 3 / 2;
    return p;
}

// The move uses the old speed and direction; slowing and turning take effect on the next call. The
// divisor must not be 0, and above 100 it slows: 110 turns speed 1100 into 1000.
void Fly(SpellInt* p) {
    const double direction = Tenths(p[5]);
    p[1] += PolarX(p[3], direction);
    p[2] += PolarY(p[3], direction);
    p[3] = ScaleDiv(p[3], 100, p[4]);
    p[5] += p[10];
}

void SpawnRays(CSpell& spell, int64_t x, int64_t y, int groups, int perGroup, int64_t widthRand) {
    bursts::SpawnRays(spell, {kRayFirst, kRayEnd}, x, y, groups, perGroup, widthRand);
}

void SpawnStreaks(CSpell& spell, int64_t x, int64_t y, int groups, int perGroup, int64_t widthRand) {
    bursts::SpawnStreaks(spell, {kStreakFirst, kStreakEnd}, x, y, groups, perGroup, widthRand);
}

void UpdateAfterimages(CSpell& spell) {
    using namespace enemyskill1970records;
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(kAfterFirst, kAfterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAdd, p[9]);
        const int x[4] = {p[1].Get(), p[3].Get(), p[5].Get(), p[7].Get()};
        const int y[4] = {p[2].Get(), p[4].Get(), p[6].Get(), p[8].Get()};
        DrawQuad(sys, x, y, spell.images[0]);
        ++p[0];
        p[9] += p[10];
        if (p[9] < 0) p[0] = 0;
    });
}

void UpdateSparks(CSpell& spell) {
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAdd, 255);
        const int x = SpellPixels(p[1]), y = SpellPixels(p[2]);
        const double angle = Tenths(p[6]), scale = static_cast<double>(p[7]);
        sys.DrawRotatedImage(x, y, scale / 2000.0, 0, spell.images[1], 1, 0, 1);
        sys.DrawRotatedImage(x, y, scale / 800.0, angle, spell.images[2], 1, 0, 1);
        sys.DrawRotatedImage(x, y, scale / 1000.0, angle, spell.images[3], 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        ++p[0];
        Fly(p);
        // The fixed loss of 3 ends small sparks soon: with divisor 110, size 40 drops below 10 on
        // the sixth update.
        p[7] = int64_t{ScaleDiv(p[7], 100, p[9])} - 3;
        if (p[7] < 10) p[0] = 0;
        p[6] += p[8];
    });
}

void UpdateRays(CSpell& spell, int shadowImage, int rayImage) {
    using namespace enemyskill1970records;
    CGameSystem& sys = *spell.system;
    // All shadows are drawn before any ray. In a single loop, a later ray's shadow would darken
    // rays already drawn. This pass must not change the records, because the second one ages them.
    spell.ForEachLive(kRayFirst, kRayEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAlpha, p[8] / 4);
        // Dividing by 92 instead of 100 makes the shadow about 9 percent larger than its ray: 184
        // gives 2.0 against 1.84.
        sys.DrawRotatedImageXY(PointX(p), PointY(p), static_cast<double>(p[4]) / 92.0, static_cast<double>(p[5]) / 92.0,
                               Tenths(p[6]), spell.images[shadowImage], 1);
    });
    spell.ForEachLive(kRayFirst, kRayEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAdd, p[8]);
        sys.DrawRotatedImageXY(PointX(p), PointY(p), static_cast<double>(p[4]) / 100.0,
                               static_cast<double>(p[5]) / 100.0, Tenths(p[6]), spell.images[rayImage], 1);
        ++p[0];
        if (p[0] > 9) p[0] = 0;
        p[3] += p[9];
        // Field 7 is a divisor for rays, slowing the flight and thinning the ray at the same rate,
        // while field 10 is a percentage.
        p[9] = ScaleDiv(p[9], 100, p[7]);
        p[4] = ScaleDiv(p[4], p[10], 100);
        p[5] = ScaleDiv(p[5], 100, p[7]);
        p[8] -= 50;
    });
}

void UpdateStreaks(CSpell& spell, int image) {
    using namespace enemyskill1970records;
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAdd, p[8]);
        sys.DrawRotatedImageXY(PointX(p), PointY(p), static_cast<double>(p[4]) / 100.0,
                               static_cast<double>(p[5]) / 1000.0, Tenths(p[6]), spell.images[image], 1);
        SpellBlend(plat::kBlendNone, 255);
        ++p[0];
        if (p[0] > 19) p[0] = 0;
        // Unlike a ray, a streak keeps its speed in field 9 unchanged.
        p[3] += p[9];
        p[4] = ScaleDiv(p[4], p[10], 100);
        // Here field 7 is a percentage, not a divisor as for rays. With 90, a width of 100 becomes
        // 90 - 15 = 75; the fixed loss lets the streak run out before age 19 if it is thin.
        p[5] = int64_t{ScaleDiv(p[5], p[7], 100)} - 15;
        if (p[5] < 1) p[0] = 0;
        p[8] -= 30;
    });
}

void UpdateStarGlows(CSpell& spell, int first, int end) {
    if (!spell.system) return;
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        // The blend jitters around field 11 only for drawing; the stored value fades steadily, so
        // the flicker cannot free a star early.
        SpellBlend(plat::kBlendAdd, p[11] + SpellRandSigned(50));
        const int x = SpellPixels(p[1]), y = SpellPixels(p[2]);
        const double angle = Tenths(p[6]);
        // Glow and core draw separate random factors of roughly 0.5 to 1.5, so they flicker
        // independently. Size 400 gives a glow around 0.8 and a core around 0.4.
        const double glow = static_cast<double>(p[7]) / 500.0 * (1 + SpellRandSigned(50) / 100.0);
        sys.DrawRotatedImage(x, y, glow, angle, spell.images[31], 1, 0, 1);
        const double core = static_cast<double>(p[7]) / 1000.0 * (1 + SpellRandSigned(50) / 100.0);
        sys.DrawRotatedImage(x, y, core, angle, spell.images[30], 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        ++p[0];
        Fly(p);
        // There is no fixed loss as for sparks, so a divisor of 100 or less never shrinks the
        // star; it then needs a negative step in field 12 to be freed.
        p[7] = ScaleDiv(p[7], 100, p[9]);
        if (p[7] < 10) p[0] = 0;
        p[6] += p[8];
        p[11] += p[12];
        if (p[11] < 0) p[0] = 0;
    });
}

} // namespace enemyskill1970::records
