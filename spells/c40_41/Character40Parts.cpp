// Drifting butterflies (802, 803 and the mandala spells 810..813) and rising trails (the chain and the mandala).
#include "spells/c40_41/Character40Parts.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character40 {

// Works in hundredths of a pixel and of a degree: y 135000 is pixel 1350, and direction -9000 is a
// quarter turn upwards. The range 5000 to 6000 is the one UpdateRisingTrails walks, so the two
// must change together or trails would be spawned that nothing draws. The sideways spread is
// computed in 64 bits because t is, and is multiplied by 100 only after the random draw, so trails
// start on whole pixels.
void SpawnRisingTrail(CSpell& s, int64_t t, int spreadPerFrame, int spreadBase) {
    const int64_t x = (960 + int64_t{SpellRandSigned(spreadPerFrame * t + spreadBase)}) * 100;
    // Both the floor and the random part grow with t: at t = 0 the speed lies in 6000..30000, at t
    // = 10 in 8000..40000.
    const int speed = SpellInt(int64_t{SpellRand(800 * t + 24000)} + 200 * t + 6000).Get();
    const int factor = SpellRand(4) + 100;
    const int stretch = SpellRand(300) + 100;
    s.SpawnTrailParticle(5000, 6000, SpellInt(x).Get(), 135000, speed, factor, -9000, 0, 200, stretch, 255, 60, 0, 5);
}

void UpdateRisingTrails(CSpell& s) {
    // Drawn in its own statement because C++ leaves the evaluation order of call arguments open;
    // with two draws inside the call, the random sequence could differ between builds.
    const int childSpeedDivisor = SpellRand(10) + 125;
    s.UpdateTrailParticles(5000, 6000, 6000, 10000, 2, 200, 1, childSpeedDivisor, 12, SpellRand(5) + 110);
}

void SpawnDrifter(CSpell& s, const DriftFlock& flock, int spread) {
    // The braced fields are evaluated in the order written, which fixes the order of the random
    // draws. Both divisors lie below 100, so speed and scale grow: a speed of 900 with divisor 90
    // becomes 1000 on the next update. Alpha starts at 600..1200 and loses 20 a frame, which ends
    // the butterfly on its 31st to 61st update.
    SpawnGlow(s, flock.first, flock.end,
              {.x = 96000 + SpellRandSigned(spread),
               .y = 54000 + SpellRandSigned(spread),
               .speed = SpellRand(flock.speedRange) + 100,
               .speedDivisor = 90 - SpellRand(10),
               .direction = SpellRand(36000),
               .directionStep = SpellRandSigned(2000),
               .rotation = SpellRand(35999),
               .rotationStep = SpellRand(800) + 400,
               .scale = SpellRand(200) + 100,
               .scaleDivisor = 95 - SpellRand(5),
               .alpha = SpellRand(600) + 600,
               .alphaStep = -20,
               .image = 20});
}

void UpdateDrifters(CSpell& s, const DriftFlock& flock) {
    if (!s.system || !s.particles.Allocated()) return;
    CGameSystem& sys = *s.system;
    for (int i = flock.end - 1; i >= flock.first; --i) {
        SpellInt* r = s.Particle(i);
        if (r[PARTICLE_AGE] < 1) continue;
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double turn = Hundredths(r[glow::kRotation]);
        const double scale = static_cast<double>(r[glow::kScale]);
        // The alpha-blended shadow goes first so that the two additive layers brighten on top of
        // it instead of being covered.
        if (flock.shadow >= 0) {
            SpellBlend(plat::kBlendAlpha, r[glow::kAlpha]);
            sys.DrawRotatedImage(x, y, scale / 600, turn, s.Image(flock.shadow), 1, 0, 1);
        }
        SpellBlend(plat::kBlendAdd, r[glow::kAlpha]);
        sys.DrawRotatedImage(x, y, scale / 800, turn, s.Image(flock.body), 1, 0, 1);
        sys.DrawRotatedImage(x, y, scale / 1000, turn, s.Image(flock.blur), 1, 0, 1);

        r[PARTICLE_AGE] += 1;
        const double heading = Hundredths(r[glow::kDirection]);
        // The move uses the speed and heading that the record held when it was drawn; both are
        // changed only afterwards, so they take effect in the next frame.
        r[PARTICLE_X] += PolarX(r[glow::kSpeed], heading);
        r[PARTICLE_Y] += PolarY(r[glow::kSpeed], heading) / 3;
        r[glow::kSpeed] = ScaleDiv(r[glow::kSpeed], 100, r[glow::kSpeedDivisor]);
        r[glow::kDirection] += r[glow::kDirectionStep];
        r[glow::kRotation] += r[glow::kRotationStep];
        r[glow::kScale] = ScaleDiv(r[glow::kScale], 100, r[glow::kScaleDivisor]) - int64_t{2};
        // Age 0 marks the record as free, but the rest of the pass still runs on its values.
        if (r[glow::kScale] < 10) r[PARTICLE_AGE] = 0;
        r[glow::kAlpha] += r[glow::kAlphaStep];
        if (r[glow::kAlpha] < 0) r[PARTICLE_AGE] = 0;
        // A butterfly freed this frame still sheds its sparks; the age is the one just counted.
        if (r[PARTICLE_X] < 1 || r[PARTICLE_AGE] >= 100) continue;
        // Read after the update, so sparks scatter by the new size and speed: size 300 and speed
        // 900 give 150 + 300 = 450, or 4.5 pixels either way.
        const int64_t size = r[glow::kScale], speed = r[glow::kSpeed];
        const int64_t spread = size / 2 + speed / 3;
        for (int k = 0; k < 3; ++k)
            SpawnGlow(s, flock.sparkFirst, flock.sparkEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(spread),
                       .y = r[PARTICLE_Y] + SpellRandSigned(spread),
                       .speed = SpellRand(100) + 100,
                       .speedDivisor = SpellRand(10) + 115,
                       .direction = SpellInt(r[glow::kDirection] + SpellRand(1000)).Get(),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellInt(SpellRand(2 * size) + 100).Get(),
                       .scaleDivisor = SpellRand(5) + 110,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = flock.sparkImage});
    }
}

} // namespace character40
