/*
 * Sends images rising up the screen around a centre point, gaining speed while they fade in and
 * out, or only out. Spawning fills one record of the caller's range; the update draws, moves and
 * fades the live ones, frees them by setting their age to 0 and starts glows in a second range.
 * Those glows are only started here, not advanced.
 */
#include "spells/effects/rising/Mantras.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/SafeMath.h"

namespace mantras {

void SpawnMantra(CSpell& spell, const Mantras& m, int centreX, int centreY, bool falling) {
    SpellInt* r = spell.SpawnRecord(m.first, m.end);
    if (!r) return;
    using namespace mantra;
    r[PARTICLE_X] = (int64_t{centreX} + SpellRandSigned(960)) * 100;
    r[PARTICLE_Y] = (int64_t{centreY} + SpellRandSigned(540)) * 100;
    // One random number sets both speed and scale, so bigger images also rise faster: 1500 starts
    // at 15 pixels a frame and draws at 1.5 times size.
    const int v = SpellRand(3000) + 300;
    r[kSpeed] = v;
    r[kSpeedFactor] = 105;
    r[kDirection] = 27000;
    r[kDirectionStep] = 0;
    r[kScaleX] = v;
    r[kScaleXFactor] = 100;
    r[kScaleY] = v;
    r[kScaleYFactor] = 100;
    r[kRotation] = 27000;
    r[kRotationStep] = 0;
    // The flag picks the fade, not the path, which leads upward either way. Full alpha goes
    // together with the fading state set below.
    r[kAlpha] = falling ? 255 : 0;
    r[kAlphaStep] = SpellRand(12) + 12;
    r[kFading] = falling ? 1 : 0;
}

void UpdateMantras(CSpell& spell, const Mantras& m) {
    using namespace mantra;
    spell.ForEachLive(m.first, m.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        BlendAdd(r[kAlpha]);
        plat::SetDrawBright(255, 255, 255);
        DrawRotatedXY(spell, SaturateInt(PixelsOf(r[PARTICLE_X])), SaturateInt(PixelsOf(r[PARTICLE_Y])),
                      r[kScaleX] / 1000.0, r[kScaleY] / 1000.0, Hundredths(r[kRotation]), m.image);
        ++r[PARTICLE_AGE];
        const double heading = Hundredths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], heading);
        r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
        r[kDirection] += r[kDirectionStep];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
        r[kRotation] += r[kRotationStep];
        if (r[kFading] == 0)
            r[kAlpha] += r[kAlphaStep];
        else
            r[kAlpha] -= r[kAlphaStep];
        if (r[kAlpha] >= 255) r[kFading] = 1;
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        // Age 0 would pass the limit of 20 below, so this test decides whether a mantra freed at
        // any age sheds a last five glows.
        if (r[PARTICLE_AGE] == 0 && !m.sparksWhenFreed) return;
        if (r[PARTICLE_AGE] >= 20) return;
        // Glows keep near the mantra's column, but their height is random over 1080 pixels
        // whatever its own.
        for (int i = 0; i < 5; ++i)
            SpawnGlow(spell, m.glowFirst, m.glowEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(2400),
                       .y = int64_t{SpellRand(1080)} * 100,
                       .speed = SpellRand(5000) + 100,
                       .speedDivisor = SpellRand(10) + 125,
                       .direction = 27000,
                       .directionStep = SpellRandSigned(40),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(4000) + 500,
                       .scaleDivisor = SpellRand(5) + 110,
                       .alpha = r[kAlpha].Get(),
                       .alphaStep = 0,
                       .image = m.glowImage});
    });
    BlendNone();
}

} // namespace mantras
