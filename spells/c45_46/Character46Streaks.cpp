// Converging streaks as character 46 draws them: a fog layer under each line, or lengths that shrink like the
// radius so the streaks fall into their centre.
#include "spells/c45_46/Character46.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c45_46/Character45Streaks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character46 {

// Draws and advances streaks, and makes them through character 45's maker. MakeStreak46 looks up
// the first free record, one with age 0, before that call and returns it afterwards, so that the
// caller can adjust the new streak; this holds only while MakeStreak takes the first free record
// as well. With the range full it makes nothing and returns null. UpdateStreaks46 goes over the
// live streaks of a range and moves them on even when there is no system to draw with.
SpellInt* MakeStreak46(CSpell& spell, int first, int end, int64_t centreX, int64_t centreY, int image,
                       int64_t widthDivisor) {
    int index = -1;
    for (int i = first; i < end && index < 0; ++i)
        if (spell.particles.Peek(i * SPELL_PARTICLE_INTS) == 0) index = i;
    if (index < 0) return nullptr;
    character45::MakeStreak(spell, first, end, centreX, centreY, image, widthDivisor);
    return spell.Particle(index);
}

void UpdateStreaks46(CSpell& spell, int first, int end, const StreakLook& look) {
    using namespace character45::streak;
    CGameSystem* sys = spell.system;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(r[kAngle]);
        if (sys) {
            const int px = SpellPixels(r[kCentreX] + PolarX(r[kRadius], a));
            const int py = SpellPixels(r[kCentreY] + PolarY(r[kRadius], a));
            const double length = static_cast<double>(r[kLength]), width = static_cast<double>(r[kWidth]);
            const int64_t image = look.image == kRecordImage ? int64_t{r[kImage]} : look.image;
            // The fog must sit in the slot right after the streak image, as 11 follows 10.
            if (look.fog) {
                SpellBlend(plat::kBlendAdd, 100);
                sys->DrawRotatedImageXY(px, py, length / 16, width / 16, a, spell.Image(image + 1), 1);
            }
            SpellBlend(plat::kBlendAdd, 200);
            sys->DrawRotatedImageXY(px, py, length / 100, width / 100, a, spell.Image(image), 1);
        }
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] >= kLife) r[PARTICLE_AGE] = 0;
        r[kRadius] = ScaleDiv(r[kRadius], 100, r[kShrink]);
        // With the fixed 120 a length of 1200 becomes 1000, whatever the radius does.
        r[kLength] = ScaleDiv(r[kLength], 100, look.lengthLikeWidth ? int64_t{r[kShrink]} : int64_t{120});
        r[kWidth] = ScaleDiv(r[kWidth], 100, r[kShrink]);
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace character46
