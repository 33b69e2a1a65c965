/*
 * Spawns, moves and draws the records that several skills share: bolts with their afterimages and
 * sparks, glints, and lines thrown around a point. A spawner takes a record from the given range
 * and fills its fields; if it gets none, it gives up quietly. The updaters draw what is live in a
 * range and then advance it. Fields are plain integers in 1/100 pixel, 1/10 or 1/100 degree or
 * percent, so a spawner and its updater must agree on units. Field 0 counts the age, and setting
 * it to 0 frees the record.
 */
#include "spells/e1970_1999/EnemySkill1990Records.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>

namespace enemyskill1990 {

namespace enemyskill1990records {

// The point of a line at its distance (field 3) from its centre along its direction (field 6, 1/10 degree).
struct LinePoint {
    int x, y;
    double angle;
};
LinePoint PointOf(const SpellInt* p) {
    const double angle = Tenths(p[6]);
    return {.x = SpellPixels(p[1] + PolarX(p[3], angle)), .y = SpellPixels(p[2] + PolarY(p[3], angle)), .angle = angle};
}

void DrawLine(CSpell& spell, const SpellInt* p, double scaleX, double scaleY, int image) {
    const LinePoint r = PointOf(p);
    DrawRotatedXY(spell, r.x, r.y, scaleX, scaleY, r.angle, image);
}

double Real(int64_t v) {
    return static_cast<double>(v);
}

} // namespace enemyskill1990records

// The step uses the speed and direction held on entry; slowing and turning count from the next
// frame. Speed 2200 with divisor 110 moves the record 22 pixels and leaves 2000. Fields 4 and 9
// divide, so a spawner must never leave them at 0.
void Drift(SpellInt* p, double unit) {
    ++p[0];
    const double direction = static_cast<double>(p[5]) * unit;
    p[1] += PolarX(p[3], direction);
    p[2] += PolarY(p[3], direction);
    p[3] = ScaleDiv(p[3], 100, p[4]);
    p[5] += p[10];
    p[6] += p[8];
    // The flat loss of 3 comes on top of the division, so small sizes run out too: 1100 with
    // divisor 110 becomes 1000, then 997.
    p[7] = int64_t{ScaleDiv(p[7], 100, p[9])} - 3;
    if (p[7] < 10) p[0] = 0;
}

void DrawAt(CSpell& spell, const SpellInt* p, double scale, double angle, int image) {
    DrawRotated(spell, SpellPixels(p[1]), SpellPixels(p[2]), scale, angle, image);
}

SpellInt* SpawnBolt(CSpell& spell, Range range, int64_t x, int64_t y, int64_t direction, int64_t offset,
                    const BoltStyle& style) {
    SpellInt* b = spell.SpawnRecord(range.first, range.end);
    if (!b) return nullptr;
    // Half a turn back from the direction of flight, so the bolt starts behind its point and flies
    // through it. At speed factor 90, six moves cover about 955 of the 960 pixels; changing these
    // numbers shifts the hit against the frames at which the skills burst.
    const double back = Hundredths(direction + 18000);
    b[1] = x + offset + PolarX(96000, back);
    b[2] = y + PolarY(96000, back);
    b[3] = 21000;
    b[4] = style.speedFactor;
    b[5] = direction;
    b[7] = 4000;
    b[8] = 1800;
    b[9] = style.xScaleFactor;
    b[10] = 95;
    b[11] = 1;
    return b;
}

// Just the blend step is read from the style here. The speed and scale factors sit in the record
// and fall every frame, so the bolt brakes ever harder: speed 21000 at factor 90 becomes 18900,
// then 16821 at factor 89.
void MoveBolt(SpellInt* b, const BoltStyle& style) {
    ++b[0];
    const double direction = Hundredths(b[5]);
    b[1] += PolarX(b[3], direction);
    b[2] += PolarY(b[3], direction);
    b[3] = ScaleDiv(b[3], b[4], 100);
    b[4] -= 1;
    b[7] = ScaleDiv(b[7], b[9], 100);
    b[8] = ScaleDiv(b[8], b[10], 100);
    b[9] -= 3;
    b[10] -= 1;
    b[11] += style.blendStep;
}

void DrawBoltLine(CSpell& spell, const SpellInt* b, int image) {
    using enemyskill1990records::Real;
    BlendAdd(b[11]);
    DrawRotatedXY(spell, SpellPixels(b[1]), SpellPixels(b[2]), Real(b[7]) / 1000.0, Real(b[8]) / 1000.0,
                  Hundredths(Real(b[5])), image);
}

// Copies the bolt's point and scales as they are now, so a caller that has already run MoveBolt
// leaves the image at the new point. With start -1 and cap 320, a bolt blend of 351 gives 320,
// while 176 stays 176.
void SpawnAfterimage(CSpell& spell, Range range, const SpellInt* bolt, const AfterimageStyle& style) {
    SpellInt* p = spell.SpawnRecord(range.first, range.end);
    if (!p) return;
    p[1] = bolt[1];
    p[2] = bolt[2];
    p[4] = bolt[7];
    p[5] = bolt[8];
    p[9] = style.fixedAngle >= 0 ? int64_t{style.fixedAngle} : int64_t{bolt[5]};
    p[10] = style.start >= 0 ? int64_t{style.start} : std::min<int64_t>(bolt[11], style.cap);
}

void UpdateAfterimages(CSpell& spell, Range range, const AfterimageStyle& style) {
    using enemyskill1990records::Real;
    spell.ForEachLive(range.first, range.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAdd, p[10] / style.halve);
        spell.system->DrawRotatedImageXY(SpellPixels(p[1]), SpellPixels(p[2]), Real(p[4]) / 1000.0 + style.widen,
                                         Real(p[5]) / 1000.0, Hundredths(Real(p[9])), spell.Image(style.image), 1);
        ++p[0];
        p[10] -= style.step;
        if (style.freed && p[10] < 0) p[0] = 0;
    });
}

void SpawnRingLine(CSpell& spell, Range range, int64_t x, int64_t y) {
    SpellInt* p = spell.SpawnRecord(range.first, range.end);
    if (!p) return;
    p[1] = x;
    p[2] = y;
    p[3] = (int64_t{SpellRand(2000)} + 320) * 100;
    // Both scales follow from the distance, so far lines are larger: 640 pixels is 64000 and gives
    // q 40, drawn as 0.40, and a random 600 makes field 4 40 * 800 / 100 = 320, drawn as 3.2.
    const int64_t q = p[3] * 100 / 160000;
    p[4] = q * (SpellRand(1200) + 200) / 100;
    p[5] = q;
    p[6] = SpellRand(3599);
    p[7] = SpellRand(20) + 120;
}

void UpdateRingLines(CSpell& spell, Range range, int life, int image) {
    using namespace enemyskill1990records;
    spell.ForEachLive(range.first, range.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAdd, 200);
        DrawLine(spell, p, Real(p[4]) / 100.0, Real(p[5]) / 100.0, image);
        SpellBlend(plat::kBlendNone, 255);
        ++p[0];
        if (p[0] >= life) p[0] = 0;
        // Distance and both scales shrink by one divisor, so the line keeps its proportions as it
        // closes in.
        for (int k = 3; k <= 5; ++k)
            p[k] = ScaleDiv(p[k], 100, p[7]);
    });
}

// The lines of a group scatter around one shared distance, width and direction, within 10 pixels
// and 3 degrees, so they read as a sheaf. The base width of at least 16 outweighs the scatter of
// 12 and keeps field 4 positive.
void SpawnShockLines(CSpell& spell, Range range, int64_t x, int64_t y, int groups, int perGroup) {
    for (int g = 0; g < groups; ++g) {
        const int distance = SpellRand(40) + 120, width = SpellRand(4) + 16, direction = SpellRand(3599);
        for (int i = 0; i < perGroup; ++i) {
            SpellInt* p = spell.SpawnRecord(range.first, range.end);
            if (!p) return;
            p[1] = x;
            p[2] = y;
            p[3] = (int64_t{distance} + SpellRand(20) - 10) * 100;
            p[4] = width + SpellRand(24) - 12;
            p[5] = SpellRand(120) + 5;
            p[6] = direction + SpellRand(60) - 30;
            p[7] = SpellRand(10) + 110;
            p[8] = SpellRand(300) + 300;
            p[9] = SpellRand(1200) + 1200;
            p[10] = SpellRand(12) + 70;
        }
    }
}

// These records are not interchangeable with shock lines: field 7 is a percentage to multiply by,
// not a divisor, and field 5 is in 1/1000, not 1/100.
void SpawnStreaks(CSpell& spell, Range range, int64_t x, int64_t y, int groups, int perGroup) {
    for (int g = 0; g < groups; ++g) {
        const int distance = SpellRand(50) + 200, width = SpellRand(6) + 24, direction = SpellRand(3599);
        for (int i = 0; i < perGroup; ++i) {
            SpellInt* p = spell.SpawnRecord(range.first, range.end);
            if (!p) return;
            p[1] = x;
            p[2] = y;
            p[3] = (int64_t{distance} + SpellRand(20) - 10) * 100;
            p[4] = width + SpellRand(44) - 22;
            p[5] = SpellRand(1500) + 100;
            p[6] = direction + SpellRand(60) - 30;
            p[7] = 80 - SpellRand(20);
            p[8] = SpellRand(300) + 300;
            p[9] = SpellRand(2400) + 1200;
            p[10] = SpellRand(12) + 90;
        }
    }
}

void UpdateShockLines(CSpell& spell, Range range, int life, int shadowDivisor, int shadowImage, int image) {
    using namespace enemyskill1990records;
    // Shadows get a pass of their own so that none darkens a bright line drawn before it. This
    // pass must not change the records, as the second one ages them. Dividing by 92 makes a shadow
    // about 9 percent larger than its line.
    spell.ForEachLive(range.first, range.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAlpha, p[8] / shadowDivisor);
        DrawLine(spell, p, Real(p[4]) / 92.0, Real(p[5]) / 92.0, shadowImage);
    });
    spell.ForEachLive(range.first, range.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAdd, p[8] / 4);
        DrawLine(spell, p, Real(p[4]) / 100.0, Real(p[5]) / 100.0, image);
        ++p[0];
        if (p[0] >= life) p[0] = 0;
        p[3] += p[9];
        p[9] = ScaleDiv(p[9], 100, p[7]);
        p[4] = ScaleDiv(p[4], p[10], 100);
        p[5] = ScaleDiv(p[5], 100, p[7]);
        p[8] -= 60;
    });
}

void UpdateStreaks(CSpell& spell, Range range, int life, int image) {
    using namespace enemyskill1990records;
    spell.ForEachLive(range.first, range.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAdd, p[8]);
        DrawLine(spell, p, Real(p[4]) / 100.0, Real(p[5]) / 1000.0, image);
        SpellBlend(plat::kBlendNone, 255);
        ++p[0];
        if (p[0] >= life) p[0] = 0;
        p[3] += p[9];
        p[4] = ScaleDiv(p[4], p[10], 100);
        // 1000 at 70 percent becomes 700, then 685. The flat 15 brings the field down to 0 or
        // below, which can end the streak before its life is up.
        p[5] = int64_t{ScaleDiv(p[5], p[7], 100)} - 15;
        if (p[5] <= 0) p[0] = 0;
        p[8] -= 30;
    });
}

void SpawnBoltSpark(CSpell& spell, Range range, const SpellInt* bolt) {
    SpellInt* p = spell.SpawnRecord(range.first, range.end);
    if (!p) return;
    p[1] = bolt[1] + 1000 - SpellRand(2000);
    p[2] = bolt[2] + 4000 - SpellRand(8000);
    p[3] = SpellRand(3200) + 100;
    p[4] = SpellRand(15) + 110;
    // Bolt directions are in 1/100 degree but sparks drift in 1/10, hence the division: 9000
    // becomes 900, then up to 10 degrees either way.
    p[5] = bolt[5] / 10 + 100 - SpellRand(200);
    p[6] = SpellRand(3599);
    p[7] = SpellRand(480) + 160;
    p[8] = SpellRand(30) + 10;
    p[9] = SpellRand(10) + 106;
    p[10] = 2 - SpellRand(4);
}

void SpawnGlint(CSpell& spell, Range range, int64_t x, int64_t y, GlintSpread spread) {
    SpellInt* p = spell.SpawnRecord(range.first, range.end);
    if (!p) return;
    // The mode also settles the unit of x and y: with Pixels20, an x of 960 and a random 5 give
    // (960 + 5 - 20) * 100 = 94500. A point already in 1/100 pixel must use Signed2000.
    if (spread == GlintSpread::Signed2000) {
        p[1] = x + SpellRandSigned(2000);
        p[2] = y + SpellRandSigned(2000);
    } else {
        p[1] = (x + SpellRand(40) - 20) * 100;
        p[2] = (y + SpellRand(40) - 20) * 100;
    }
    p[3] = SpellRand(4500) + 500;
    p[4] = SpellRand(15) + 115;
    p[5] = SpellRand(3599);
    p[6] = SpellRand(3599);
    p[7] = SpellRand(1500) + 10;
    p[8] = SpellRand(100) + 20;
    p[9] = SpellRand(8) + 112;
    p[10] = 20 - SpellRand(40);
}

void UpdateBoltSparks(CSpell& spell, Range range, int firstImage) {
    using enemyskill1990records::Real;
    spell.ForEachLive(range.first, range.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        // Drawing comes before Drift, so a new spark is shown once with its spawn values. Size 400
        // gives scales 0.2, 0.5 and 0.4.
        const double size = Real(p[7]), angle = Tenths(Real(p[6]));
        SpellBlend(plat::kBlendAdd, 128);
        DrawAt(spell, p, size / 2000.0, 0, firstImage);
        SpellBlend(plat::kBlendAdd, 255);
        DrawAt(spell, p, size / 800.0, 0, firstImage + 1);
        DrawAt(spell, p, size / 1000.0, angle, firstImage + 2);
        SpellBlend(plat::kBlendNone, 255);
        Drift(p, angles::kTenthDegree);
    });
}

void UpdateGlints(CSpell& spell, Range range) {
    using enemyskill1990records::Real;
    spell.ForEachLive(range.first, range.end, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        const double size = Real(p[7]), angle = Tenths(Real(p[6]));
        SpellBlend(plat::kBlendAdd, 128);
        DrawAt(spell, p, size / 2000.0, 0, 7);
        DrawAt(spell, p, size / 500.0, angle, 8);
        SpellBlend(plat::kBlendAdd, 255);
        DrawAt(spell, p, size / 1000.0, angle, 8);
        DrawAt(spell, p, size / 1000.0, angle, 9);
        SpellBlend(plat::kBlendNone, 255);
        Drift(p, angles::kTenthDegree);
    });
}

} // namespace enemyskill1990
