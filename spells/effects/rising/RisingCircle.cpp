// The rising circle and what rises with it.
#include "spells/effects/rising/RisingCircle.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/rising/RisingOrbRaise.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

namespace risingcircle {

// The orb, its glows and the two wide circles share the frame 16 origin. The frame number is not
// checked here, so the caller has to start at frame 16.
void DrawCircles(CSpell& spell, int f, int x, int y) {
    const int rise = CGameSystem::Tween(240, 30, TWEEN_EASE_OUT, 3.0, f - 16);
    const double turn = Degrees(12.0 * f);
    // 600 at frame 16 and 0 at frame 46, when the 30-frame rise ends; the wide circles below start
    // at 400 and reach 0 at frame 36.
    SpellBlend(plat::kBlendAdd, 920 - 20 * int64_t{f});
    for (int i = 0; i < 2; ++i)
        DrawRotated(spell, x, y - rise, 1.33, 0, 33);
    DrawTransformed(spell, x, y - rise, 0.75, 0.25, turn, 32);
    SpellBlend(plat::kBlendAdd, 720 - 20 * int64_t{f});
    const double near = 1.2 + 0.012 * (f - 16), far = 1.6 + 0.018 * (f - 16);
    DrawTransformed(spell, x, y - 50, near, near / 3, turn, 32);
    DrawTransformed(spell, x, y - 70, far, far / 3, turn, 32);
}

void SpawnGlows(CSpell& spell, int first, int end, int f, int x, int y) {
    if (f < 16 || f > 34) return;
    // The same curve as the orb's rise in DrawCircles, in 1/100 pixel (24000 is 240 pixels), which
    // keeps the glows level with the orb.
    const int lift = CGameSystem::Tween(24000, 30, TWEEN_EASE_OUT, 3.0, f - 16);
    for (int i = 0; i < 8; ++i)
        risingorb::SpawnOrbSpark(spell, first, end, int64_t{x} * 100, int64_t{y} * 100 - lift, 10);
}

void SpawnBeam(CSpell& spell, int first, int end) {
    namespace k = beam;
    SpellInt* r = spell.SpawnRecord(first, end);
    // A full range drops this beam and leaves the live ones alone.
    if (!r) return;
    r[PARTICLE_X] = (int64_t{spell.TargetCenterX()} + SpellRand(400) - 200) * 100;
    r[PARTICLE_Y] = 118800; // below the bottom edge
    r[k::kSpeed] = -2000;
    r[k::kWidth] = SpellRand(360) + 120;
    r[k::kHeight] = SpellRand(240) + 120;
    r[k::kAlpha] = SpellRand(200) + 100;
    r[k::kGrowth] = SpellRand(15) + 115;
    r[k::kAngle] = -9000;
}

void UpdateBeams(CSpell& spell, int first, int end, int image) {
    namespace k = beam;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
        DrawRotatedXYAt(spell, r, static_cast<double>(r[k::kWidth]) / 1000, static_cast<double>(r[k::kHeight]) / 1000,
                        Hundredths(r[k::kAngle]), image);
        SpellBlend(plat::kBlendNone, 255);
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[k::kSpeed];
        // The growth is a percentage of at least 115, so a width of 200 becomes 230 or more.
        r[k::kWidth] = ScaleDiv(r[k::kWidth], r[k::kGrowth], 100);
        // A height of 120 becomes 114, then 110. Falling below zero is what frees the beam; its
        // alpha is not tested.
        r[k::kHeight] = AddSaturate64(ScaleDiv(r[k::kHeight], 100, 105), -4);
        if (r[k::kHeight] < 0) r[PARTICLE_AGE] = 0;
        r[k::kAlpha] -= 5;
    });
}

} // namespace risingcircle
