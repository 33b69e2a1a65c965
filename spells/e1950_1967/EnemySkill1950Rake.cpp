/*
 * Draws and ages upright lines, blasts and streaks whose slot ranges the caller names, so each
 * spell can lay out its records as it likes. Pillars lengthen and thin out until they free
 * themselves. UpdateStreaks copies each young streak into the afterimage range, which
 * UpdateAfterimages then fades; run in that order, the copies show on the same frame. DrawBlast
 * only draws, and its caller keeps the blast's age.
 */
#include "spells/e1950_1967/EnemySkill1950Rake.h"
#include "spells/e1950_1967/EnemySkill1950Blasts.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/strikes/BossSlash.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>

namespace enemyskill1950rake {

void SpawnPillar(CSpell& spell, int first, int end) {
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    using namespace pillar;
    r[PARTICLE_X] = (int64_t{spell.TargetX()} + SpellRandSigned(240)) * 100;
    r[PARTICLE_Y] = (int64_t{spell.TargetY()} - SpellRand(600)) * 100;
    r[kSpeedY] = 0;
    r[kLength] = SpellRand(240) + 120;
    r[kWidth] = SpellRand(80) + 80;
    r[kAlpha] = SpellRand(150) + 100;
    // Minus 90 degrees stands the line upright, so its length runs vertically.
    r[kAngle] = -9000;
}

void UpdatePillars(CSpell& spell, int first, int end, int image) {
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        using namespace pillar;
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        DrawRotatedXYAt(spell, r, static_cast<double>(r[kLength]) / 1000, static_cast<double>(r[kWidth]) / 1000,
                        Hundredths(r[kAngle]), image);
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[kSpeedY];
        // Saturates long after the line has left the screen.
        r[kLength] = ScaleDiv(r[kLength], 133, 100);
        r[kWidth] -= 4;
        // At 4 a frame a width of 80 reaches -4 on step 21 and one of 160 on step 41, which frees
        // the slot.
        if (r[kWidth] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

void DrawBlast(CSpell& spell, const SpellInt* blast, int64_t age, const BlastImages& images) {
    const double a = static_cast<double>(age);
    if (age <= 9) {
        SpellBlend(plat::kBlendAdd, 50 * age);
        DrawRotatedAt(spell, blast, 1.0, 0, images.glow);
        DrawRotatedAt(spell, blast, 0.5, 0, images.glow);
        SpellBlend(plat::kBlendAdd, 30 * age);
        // The ring shrinks by 1.2 for each age, from 9.8 at age 1 to 0.2 at age 9, so its scale
        // stays above 0 throughout this branch.
        DrawRotatedAt(spell, blast, 11.0 - 1.2 * a, 0, images.ring);
    } else {
        SpellBlend(plat::kBlendAdd, 300 - 20 * (age - 10));
        DrawRotatedAt(spell, blast, 3.0 + 0.1 * (a - 10), 0, images.late);
        DrawRotatedAt(spell, blast, 0.5, 0, images.glow);
    }
    SpellBlend(plat::kBlendNone, 255);
}

void UpdateStreaks(CSpell& spell, int first, int end, int afterFirst, int afterEnd, int image,
                   void (*sparks)(CSpell&, const SpellInt*, int64_t)) {
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        using namespace bossslash::streak;
        SpellBlend(plat::kBlendAdd, r[kCoreAlpha]);
        DrawRotatedXYAt(spell, r, static_cast<double>(r[kStretch]) / 1000, static_cast<double>(r[kThickness]) / 1000,
                        Hundredths(r[kDirection]), image);
        bossslash::AdvanceStreak(r);
        const int64_t n = r[PARTICLE_AGE];
        // Past age 20 there are no more afterimages or sparks, though the streak itself goes on
        // being drawn and advanced.
        if (n > 20) return;
        for (int i = 0; i < 2; ++i)
            if (SpellInt* a = spell.SpawnRecord(afterFirst, afterEnd)) {
                namespace after = bossslash::afterimage;
                a[PARTICLE_X] = r[PARTICLE_X];
                a[PARTICLE_Y] = r[PARTICLE_Y];
                a[after::kLength] = r[kStretch];
                a[after::kWidth] = r[kThickness];
                a[after::kDirection] = r[kDirection];
                // The cap bounds how long a copy lasts: from 320, losing 30 a frame, it goes below
                // 0 on the eleventh step.
                a[after::kAlpha] = std::min<int64_t>(r[kCoreAlpha], 320);
            }
        if (sparks) sparks(spell, r, n);
    });
    SpellBlend(plat::kBlendNone, 255);
}

void UpdateAfterimages(CSpell& spell, int first, int end, int image) {
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* a) {
        using namespace bossslash::afterimage;
        // UpdateStreaks lays copies in pairs at the same place, so two halves add up to one full
        // strength.
        SpellBlend(plat::kBlendAdd, a[kAlpha] / 2);
        DrawRotatedXYAt(spell, a, static_cast<double>(a[kLength]) / 1000 + 0.1, static_cast<double>(a[kWidth]) / 1000,
                        Hundredths(a[kDirection]), image);
        ++a[PARTICLE_AGE];
        a[kAlpha] -= 30;
        if (a[kAlpha] < 0) a[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace enemyskill1950rake
