/*
 * Sends streaks of light through cuts and draws them with the afterimages and glows they shed. A
 * streak starts behind its cut's point; UpdateStreaks then draws it, advances it and seeds
 * afterimages and glows from the advanced record. The afterimage pass follows, so copies made on a
 * frame are drawn on that same frame. All state sits in the spell's records, where age 0 means
 * free: the code here frees afterimages but not streaks. Glows are merely spawned here, so the
 * skill has to run its own pass over them.
 */
#include "spells/effects/strikes/BossSlash.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace bossslash {

namespace bossslash_detail {

constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// `count` glows about the streak, `spread` either way, with its own speed and scale ranges.
void Glows(CSpell& s, const SpellInt* r, int64_t count, int spread, int speedRand, int scaleRand, int scaleBase,
           int image) {
    // A count of 0 or less makes no glows, which lets callers pass a remaining-frames difference
    // directly. The glows head within about one degree of the streak's direction.
    for (int64_t i = 0; i < count; ++i)
        SpawnGlow(s, kGlowFirst, kGlowEnd,
                  {.x = r[PARTICLE_X] + SpellRandSigned(spread),
                   .y = r[PARTICLE_Y] + SpellRandSigned(spread),
                   .speed = SpellRand(speedRand) + 100,
                   .speedDivisor = SpellRand(15) + 110,
                   .direction = SaturateInt(r[streak::kDirection] + SpellRandSigned(100)),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(scaleRand) + scaleBase,
                   .scaleDivisor = SpellRand(10) + 106,
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = image});
}

} // namespace bossslash_detail

using namespace bossslash_detail;

// With length 5000 the streak starts 10000 behind the point. Its first advances cover 5000, 4000
// and 3160, so it passes the point on the third.
SpellInt* SpawnStreakAt(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t angle, int64_t length,
                        int64_t size) {
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return nullptr;
    using namespace streak;
    const double back = Hundredths(angle + 18000);
    r[PARTICLE_X] = x + PolarX(2 * length, back);
    r[PARTICLE_Y] = y + PolarY(2 * length, back);
    r[kSpeed] = length;
    r[kSpeedFactor] = 80;
    r[kDirection] = angle;
    // A factor of 100 keeps the heading constant in AdvanceStreak.
    r[kDirectionFactor] = 100;
    r[kStretch] = size;
    r[kThickness] = size / 2;
    r[kStretchFactor] = 97;
    r[kThicknessFactor] = 90;
    r[kCoreAlpha] = 1;
    return r;
}

SpellInt* SpawnStreak(CSpell& spell, const SpellInt* c, int first, int end) {
    return SpawnStreakAt(spell, first, end, c[PARTICLE_X], c[PARTICLE_Y], c[cut::kAngle], c[cut::kLength],
                         c[cut::kSize]);
}

// The age is matched exactly, so a second call before the cuts age would spawn second streaks. A
// streakAge of 0 matches nothing, since live records have a nonzero age.
void SpawnStreaksOfCuts(CSpell& spell, int cutFirst, int cutEnd, int streakAge, int first, int end) {
    spell.ForEachLive(cutFirst, cutEnd, SPELL_PARTICLE_INTS, [&](const SpellInt* c) {
        if (c[PARTICLE_AGE] == streakAge) SpawnStreak(spell, c, first, end);
    });
}

// The factors fall as well as the values, so slowing and shrinking speed up: a stretch of 1000
// goes to 970, then to 94 percent of that.
void AdvanceStreak(SpellInt* r) {
    using namespace streak;
    ++r[PARTICLE_AGE];
    const double d = Hundredths(r[kDirection]);
    // The move uses the speed from before this frame's slowing, so the first step covers the full
    // length.
    r[PARTICLE_X] += PolarX(r[kSpeed], d);
    r[PARTICLE_Y] += PolarY(r[kSpeed], d);
    r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
    --r[kSpeedFactor];
    r[kDirection] = ScaleDiv(r[kDirection], r[kDirectionFactor], 100);
    r[kStretch] = ScaleDiv(r[kStretch], r[kStretchFactor], 100);
    r[kThickness] = ScaleDiv(r[kThickness], r[kThicknessFactor], 100);
    r[kStretchFactor] -= 3;
    --r[kThicknessFactor];
    r[kCoreAlpha] += 35;
}

void UpdateStreaks(CSpell& spell, const Ranges& ranges, const Images& images) {
    // Without a system the streaks are neither drawn nor advanced, so they hold their state.
    if (spell.system) {
        spell.ForEachLive(ranges.streakFirst, ranges.streakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace streak;
            const int64_t age = r[PARTICLE_AGE];
            const double stretch = static_cast<double>(r[kStretch]), thick = static_cast<double>(r[kThickness]);
            const double d = Hundredths(r[kDirection]);
            // The band's blend falls to 0 at age 15, the haze's at age 30.
            SpellBlend(plat::kBlendAdd, 300 - 20 * age);
            // Stretch 5000 and thickness 2500 draw the band at 51.0 by 5.2 and the core at 5.0 by
            // 2.5. The added constants keep band and haze at a minimum size, so those vanish
            // through their blend, while the core shrinks away.
            DrawRotatedXYAt(spell, r, stretch / 100 + 1.0, thick / 500 + 0.2, d, images.band);
            SpellBlend(plat::kBlendAdd, 300 - 10 * age);
            DrawRotatedXYAt(spell, r, stretch / 1000 + 3.3, thick / 1000 + 3.3, d, images.haze);
            DrawRotatedXYAt(spell, r, stretch / 1000 + 0.6, thick / 1000 + 0.6, d, images.haze);
            SpellBlend(plat::kBlendAdd, r[kCoreAlpha]);
            DrawRotatedXYAt(spell, r, stretch / 1000, thick / 1000, d, images.core);
            AdvanceStreak(r);
            // From here on the record is one step ahead of what was just drawn, and the
            // afterimages and glows take these new values.
            const int64_t now = r[PARTICLE_AGE];
            // Two identical copies are made at one spot; drawn additively, they add up to a
            // brighter trail.
            if (now <= 20)
                for (int i = 0; i < 2; ++i)
                    if (SpellInt* a = spell.SpawnRecord(ranges.afterFirst, ranges.afterEnd)) {
                        a[PARTICLE_X] = r[PARTICLE_X];
                        a[PARTICLE_Y] = r[PARTICLE_Y];
                        a[afterimage::kLength] = r[kStretch];
                        a[afterimage::kWidth] = r[kThickness];
                        a[afterimage::kDirection] = r[kDirection];
                        // Later copies start dimmer and so live shorter: a new age of 2 gives 290
                        // and 15 draws, an age of 20 gives 200 and 11 draws, at 20 less a frame.
                        a[afterimage::kAlpha] = 300 - 5 * now;
                    }
            // The shower thins out with age: at new age 2 it is 10 small and 4 large glows, and at
            // 12 the count is 0.
            if (now <= 12) Glows(spell, r, 12 - now, 2400, 6400, 640, 160, images.glow);
            if (now <= 6) Glows(spell, r, 6 - now, 4800, 25600, 7200, 2400, images.glow);
        });
    }
    UpdateAfterimages(spell, ranges.afterFirst, ranges.afterEnd, images.afterimage);
}

void UpdateAfterimages(CSpell& spell, int first, int end, int image) {
    if (!spell.system) return;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* a) {
        using namespace afterimage;
        SpellBlend(plat::kBlendAdd, a[kAlpha]);
        DrawRotatedXYAt(spell, a, static_cast<double>(a[kLength]) / 1000 + 0.12, static_cast<double>(a[kWidth]) / 1000,
                        Hundredths(a[kDirection]), image);
        ++a[PARTICLE_AGE];
        a[kAlpha] -= 20;
        if (a[kAlpha] < 0) a[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace bossslash
