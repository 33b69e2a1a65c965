// Converging streaks of characters 45 and 46.
#include "spells/c45_46/Character45Streaks.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/CGameSystem.h"

#include <cmath>

namespace character45 {

// Seeds streak records and moves them inward frame by frame, with age 0 marking a record as free.
// MakeStreak must fill radius, width and length in that order, since each is worked out from the
// one before: radius 100000 with divisor 50000 gives width 200, and a draw of 300 then gives
// length 1000. UpdateStreaks draws a record before advancing it, so the starting values are seen
// once.
void MakeStreak(CSpell& spell, int first, int end, int64_t centreX, int64_t centreY, int image, int64_t widthDivisor) {
    using namespace streak;
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[kCentreX] = centreX;
    r[kCentreY] = centreY;
    r[kRadius] = (int64_t{SpellRand(2000)} + 320) * 100;
    r[kWidth] = ScaleDiv(r[kRadius], 100, widthDivisor);
    r[kLength] = r[kWidth] * (SpellRand(1200) + 200) / 100;
    r[kAngle] = SpellRand(3599);
    r[kShrink] = SpellRand(20) + 120;
    r[kImage] = image;
}

void UpdateStreaks(CSpell& spell, int first, int end, int image) {
    using namespace streak;
    CGameSystem* sys = spell.system;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(r[kAngle]);
        if (sys) {
            const int64_t px = r[kCentreX] + PolarX(r[kRadius], a);
            const int64_t py = r[kCentreY] + PolarY(r[kRadius], a);
            SpellBlend(plat::kBlendAdd, 200);
            sys->DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kLength]) / 100.0,
                                    static_cast<double>(r[kWidth]) / 100.0, a,
                                    spell.Image(image >= 0 ? image : r[kImage].Get()), 1);
        }
        ++r[PARTICLE_AGE];
        // Age 0 frees the record; the shrinking below still runs on it, but MakeStreak rewrites
        // those fields.
        if (r[PARTICLE_AGE] >= kLife) r[PARTICLE_AGE] = 0;
        // With kShrink 140 a radius of 100000 becomes 71428.
        r[kRadius] = ScaleDiv(r[kRadius], 100, r[kShrink]);
        r[kLength] = ScaleDiv(r[kLength], 100, 120);
        r[kWidth] = ScaleDiv(r[kWidth], 100, r[kShrink]);
    });
}

} // namespace character45
