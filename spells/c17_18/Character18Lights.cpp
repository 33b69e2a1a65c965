// The ring lights and the shed and rising glows that several of character 18's animations share.
#include "spells/c17_18/Character18.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/GlowLooks.h"
#include "spells/effects/glows/OrbitingPetals.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character18 {

namespace character18lights {

// Field layout of one ring light. The record is filled by SpawnSpiralLight, so these indices have
// to agree with what that call writes. Angles are hundredths of a degree, while growth and size
// factor are percentages applied once a frame.
constexpr int kRadius = 3, kGrowth = 4, kAngle = 5, kAngleStep = 6, kSize = 7, kSizeFactor = 9, kRotation = 10,
              kRotationStep = 11, kAlpha = 12, kRise = 13;

} // namespace character18lights

void SpawnRingLight(CSpell& spell, const LightRing& ring, long long x, long long y, long long t) {
    using namespace character18lights;
    SpellInt* r = orbitingpetals::SpawnSpiralLight(spell, ring.first, ring.end, x, y, t);
    if (!r) return;
    // A negative rise lifts the light, since y grows downward. It is multiplied by the age, so at
    // age 5 a rise of -1200 gives -6000, which is 60 pixels up.
    if (ring.rises) r[kRise] = -1200 - SpellRand(2400);
}

void UpdateRingLights(CSpell& spell, const LightRing& ring, int frame, int fadeFrom) {
    using namespace character18lights;
    spell.ForEachLive(ring.first, ring.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double angle = Hundredths(r[kAngle]);
        const int64_t px = int64_t{r[PARTICLE_X]} + PolarX(r[kRadius], angle);
        // A third of the vertical offset flattens the circle into an ellipse: radius 9000 reaches
        // 90 pixels sideways but 30 up and down.
        const int64_t py =
            int64_t{r[PARTICLE_Y]} + PolarY(r[kRadius], angle) / 3 + MulSaturate64(r[PARTICLE_AGE], r[kRise]);
        const double scale = static_cast<double>(r[kSize]) / 500;
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        spell.system->DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), scale, scale, Hundredths(r[kRotation]),
                                         spell.Image(ring.image), 1);
        // The glow is shed before the fields advance, so it appears exactly where the light was
        // just drawn.
        glowlooks::SpawnPetalGlow(spell, ring.glowFirst, ring.glowEnd, px, py, r[kSize], r[kAlpha].Get(),
                                  ring.glowImage);
        r[PARTICLE_AGE] += 1;
        r[kRadius] = ScaleDiv(r[kRadius], r[kGrowth], 100);
        r[kAngle] += r[kAngleStep];
        // The constant 20 makes even a slowly shrinking light end: size 1000 at factor 95 becomes
        // 930. Under 30, age 0 frees the record.
        r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100) - 20;
        if (r[kSize] < 30) r[PARTICLE_AGE] = 0;
        r[kRotation] += r[kRotationStep];
        // This leaves the lambda for one light, not the method. A fadeFrom of 0 or less turns
        // fading off.
        if (fadeFrom <= 0 || frame < fadeFrom) return;
        // Halved on this one frame; a test for later frames would halve the turn again and again.
        if (frame == fadeFrom) r[kAngleStep] = int64_t{r[kAngleStep]} / 2;
        r[kAlpha] -= 12;
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

} // namespace character18
