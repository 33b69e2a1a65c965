/*
 * Keeps line streaks that close in on a centre: Spawn fills a record, and Update draws, ages and
 * shrinks it once a frame until it is freed.
 */
#include "spells/e1760_1785/EnemySkill1760Streaks.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace enemyskill1760streaks {

namespace enemyskill1760streaks_detail {
constexpr int kRadius = 3, kLength = 4, kWidth = 5, kAngle = 6, kShrink = 7;
}
using namespace enemyskill1760streaks_detail;

void Spawn(CSpell& spell, int first, int end, int cx, int cy, int64_t shrinkBase, int shrinkRange) {
    SpellInt* r = spell.SpawnRecord(first, end);
    // With no record to be had, the streak is simply dropped.
    if (!r) return;
    r[PARTICLE_X] = int64_t{cx} * 100;
    r[PARTICLE_Y] = int64_t{cy} * 100;
    r[kRadius] = (int64_t{SpellRand(2000)} + 320) * 100;
    // Scales are in hundredths: a radius of 1600 pixels gives 100, drawn as 1.00, and the length
    // is then stretched 2 to 14 times.
    r[kLength] = r[kRadius] * 100 / 160000;
    r[kLength] = r[kLength] * (SpellRand(1200) + 200) / 100;
    r[kWidth] = r[kRadius] * 100 / 160000;
    r[kAngle] = SpellRand(3599);
    r[kShrink] = shrinkBase + SpellRand(shrinkRange);
}

void Update(CSpell& spell, int first, int end, int image) {
    if (!spell.system) return;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(r[kAngle]);
        // The angle stays as spawned, so only the shrinking radius moves the streak, straight in.
        const int64_t px = (int64_t{PolarX(r[kRadius], a)} + r[PARTICLE_X]) / 100;
        const int64_t py = (int64_t{PolarY(r[kRadius], a)} + r[PARTICLE_Y]) / 100;
        SpellBlend(plat::kBlendAdd, 200);
        spell.system->DrawRotatedImageXY(SaturateInt(px), SaturateInt(py), static_cast<double>(r[kLength]) / 100,
                                         static_cast<double>(r[kWidth]) / 100, a, spell.Image(image), 1);
        SpellBlend(plat::kBlendNone, 255);
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] >= 20) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        // A divisor above 100 closes in: radius 160000 with 125 becomes 128000.
        r[kRadius] = ScaleDiv(r[kRadius], 100, r[kShrink]);
        r[kLength] = ScaleDiv(r[kLength], 100, 120);
        r[kWidth] = ScaleDiv(r[kWidth], 100, r[kShrink]);
    });
}

} // namespace enemyskill1760streaks
