/*
 * Spawns wave records in two shapes and steps them one frame at a time. Both spawners fill the
 * same fields, so DrawAndAdvance treats the two shapes alike: it draws the current state, then
 * applies the turn, the growth and the fade. Angles are in 1/100 degree and growth factors are
 * percentages.
 */
#include "spells/e1970_1999/EnemySkill1985Waves.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

namespace enemyskill1970::waves {

void SpawnFreeWave(CSpell& spell, int64_t x, int64_t y, bool rim) {
    SpellInt* w = spell.SpawnRecord(kWaveFirst, kWaveEnd);
    if (!w) return;
    w[1] = x;
    w[2] = y;
    w[3] = SpellRand(35999);
    w[4] = 1200 + SpellRandSigned(8000);
    w[5] = 90 - SpellRand(5);
    if (rim) {
        w[6] = 20000 + SpellRand(30000);
        w[7] = 101 + SpellRand(4);
    }
    w[8] = 200 + SpellRand(2000);
    w[9] = 100 + SpellRandSigned(12);
    w[10] = 200 + SpellRand(2000);
    w[11] = 100 + SpellRandSigned(5);
    w[12] = 400;
    w[13] = 20 + SpellRand(20);
}

void SpawnFlatWave(CSpell& spell, int64_t x, int64_t y, const FlatWave& f) {
    SpellInt* w = spell.SpawnRecord(kWaveFirst, kWaveEnd);
    if (!w) return;
    w[1] = x;
    w[2] = y + (f.yJitter > 0 ? SpellRandSigned(f.yJitter) : 0);
    w[3] = SpellRand(35999);
    w[4] = 1000 * SpellRand(f.stepSteps);
    w[5] = 90 - SpellRand(5);
    if (f.rim) {
        w[6] = 10000 + SpellRand(30000);
        w[7] = 101 + SpellRand(4);
    }
    w[8] = 200 + SpellRand(f.widthRand);
    // One random offset serves both growth factors, so the wave keeps its one to three shape as it
    // grows.
    const int e = SpellRandSigned(5);
    w[9] = f.growth + e;
    w[10] = w[8] / 3;
    w[11] = f.growth + e;
    w[12] = 500;
    w[13] = f.fadeBase + SpellRand(15);
}

bool DrawAndAdvance(CSpell& spell, SpellInt* w, int outlineImage, int image) {
    CGameSystem& sys = *spell.system;
    SpellBlend(plat::kBlendAdd, w[12]);
    plat::SetDrawBright(255, 255, 255);
    const int x = SpellPixels(w[1]), y = SpellPixels(w[2]);
    const double angle = Hundredths(w[3]);
    const double sx = static_cast<double>(w[8]), sy = static_cast<double>(w[10]);
    // The smaller divisor scales the outline about 4 percent larger than the wave drawn over it.
    sys.DrawTransformedImage(x, y, sx / 960.0, sy / 960.0, angle, spell.Image(outlineImage));
    sys.DrawTransformedImage(x, y, sx / 1000.0, sy / 1000.0, angle, spell.Image(image));
    ++w[0];
    w[3] += w[4];
    w[4] = ScaleDiv(w[4], w[5], 100);
    w[6] = ScaleDiv(w[6], w[7], 100);
    w[8] = ScaleDiv(w[8], w[9], 100);
    w[10] = ScaleDiv(w[10], w[11], 100);
    w[12] -= w[13];
    // Checked after the age increment so that the 0 stays. From 400 with a fade of 20, a wave is
    // drawn 21 times.
    if (w[12] < 0) w[0] = 0;
    return w[0] > 0;
}

} // namespace enemyskill1970::waves
