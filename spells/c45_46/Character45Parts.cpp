// Pieces shared by character 45's animations.
#include "spells/c45_46/Character45Parts.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character45 {

// Passes the fields on in the order the particle call takes them. `x` is 64-bit because callers
// scale a position by 100; it is clamped to int here, not wrapped.
int SpawnTrail(CSpell& spell, int first, int end, const TrailSpawn& t) {
    return spell.SpawnTrailParticle(first, end, SaturateInt(t.x), t.y, t.speed, t.factor, t.direction, t.directionStep,
                                    t.sizeDivisor, t.stretch, t.alpha, t.image, t.childImage, t.tripleChance);
}

void RiseStreak(CSpell& spell, SpellInt* r, int glowFirst, int glowImage, int scalePerSize, bool freeBelow) {
    using namespace trail;
    const double rotation = Hundredths(r[kRotation]);
    // Without a system the drawing is left out, but glows, motion and ageing go on, so the record
    // still reaches its end.
    if (spell.system) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        spell.system->DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                         StretchedScale(r[kSize], r[kStretch], 200),
                                         static_cast<double>(r[kSize]) / 200.0, rotation, spell.Image(r[kImage]), 1);
    }
    // Glows start at the position just drawn, before the move, with a speed bounded by the
    // streak's own. Alpha 3000 falling by 100 takes 30 steps to reach 0.
    for (int k = 0; k < 2; ++k)
        SpawnGlow(spell, glowFirst, 10000,
                  {.x = r[PARTICLE_X] + SpellRandSigned(200),
                   .y = r[PARTICLE_Y] + SpellRandSigned(200),
                   .speed = SpellRand(r[kSpeed]) + 100,
                   .speedDivisor = SpellRand(10) + 125,
                   .direction = SaturateInt(r[kDirection] + SpellRandSigned(800)),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SaturateInt(SpellRand(MulSaturate64(r[kSize], scalePerSize)) + int64_t{100}),
                   .scaleDivisor = SpellRand(5) + 110,
                   .alpha = 3000,
                   .alphaStep = -100,
                   .image = glowImage});
    ++r[PARTICLE_AGE];
    const double heading = Hundredths(r[kDirection]);
    // Moves with the current speed and heading first; their changes count from the next step.
    r[PARTICLE_X] += PolarX(r[kSpeed], heading);
    r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
    // A percentage, so factor 104 turns 24000 into 24960.
    r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
    r[kDirection] += r[kDirectionStep];
    r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
    r[kRotation] += r[kRotationStep];
    // Age 0 marks the record as free. The height test catches streaks that drop further below the
    // screen than the 1350 pixels where the callers start them.
    if (r[PARTICLE_AGE] >= 32 || (freeBelow && r[PARTICLE_Y] >= 162000)) r[PARTICLE_AGE] = 0;
}

} // namespace character45
