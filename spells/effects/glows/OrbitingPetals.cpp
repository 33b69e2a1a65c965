/*
 * Sets up particle records for petals and spiral lights in the slots a caller names, and hands
 * each record back so that the caller can change it before drawing it. Both spawners write the
 * same field layout; neither draws nor moves anything, and a null result means that no free record
 * was found.
 */
#include "spells/effects/glows/OrbitingPetals.h"

#include "spells/CSpell.h"

namespace orbitingpetals {

namespace petal {
constexpr int kRadius = 3, kRadiusPercent = 4, kOrbit = 5, kOrbitStep = 6, kScaleX = 7, kScaleY = 8, kScalePercent = 9,
              kRotation = 10, kRotationStep = 11, kAlpha = 12;
} // namespace petal

SpellInt* Spawn(CSpell& s, int first, int end, int64_t x, int64_t y, const Ranges& k) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return nullptr;
    using namespace petal;
    // The shift is rolled in whole pixels before the conversion: x = 400 with a roll of -80 stores
    // 32000.
    r[PARTICLE_X] = (x + SpellRandSigned(80)) * 100;
    r[PARTICLE_Y] = (y + SpellRandSigned(80)) * 100;
    r[kRadius] = k.radiusBase + SpellRand(k.radiusRand);
    r[kRadiusPercent] = k.radiusPercentBase + SpellRand(k.radiusPercentRand);
    r[kOrbit] = SpellRand(35999);
    r[kOrbitStep] = k.orbitStepBase + SpellRand(k.orbitStepRand);
    r[kScaleX] = k.scaleBase + SpellRand(k.scaleRand);
    r[kScaleY] = k.scaleBase + SpellRand(k.scaleRand);
    r[kScalePercent] = k.scalePercentBase + SpellRand(k.scalePercentRand);
    r[kRotation] = SpellRand(35999);
    r[kRotationStep] = SpellRand(1000);
    r[kAlpha] = 250 + SpellRand(250);
    return r;
}

SpellInt* SpawnSpiralLight(CSpell& s, int first, int end, int64_t x, int64_t y, int64_t t) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return nullptr;
    using namespace petal;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    // At t = 10 the radius falls in 12000..56000, so later lights can start on a wider spiral.
    r[kRadius] = 12000 + SpellRand(2000 * t + 24000);
    r[kRadiusPercent] = 102 + SpellRand(2);
    r[kOrbit] = SpellRand(35999);
    r[kOrbitStep] = 300 + SpellRand(900);
    r[kScaleX] = 20 * t + 600 + SpellRand(50 * t + 600);
    r[kScalePercent] = 88 - SpellRand(4);
    r[kRotation] = SpellRand(35999);
    r[kRotationStep] = SpellRand(1000);
    r[kAlpha] = 250 + SpellRand(250);
    return r;
}

} // namespace orbitingpetals
