/*
 * Steps one spark record by a frame, in place; setting its age to 0 frees it.
 */
#include "spells/e1760_1785/EnemySkill1760Sparks.h"

#include "system/Angles.h"

namespace enemyskill1760sparks {

double Rotation(const SpellInt* p) {
    return Tenths(p[kRotation]);
}

void Advance(SpellInt* p, int sizeLoss, int minimumSize) {
    ++p[PARTICLE_AGE];
    const double d = Tenths(p[kDirection]);
    // Moves by the speed and direction left by the last frame, before both are changed for the
    // next.
    p[kX] += PolarX(p[kSpeed], d);
    p[kY] += PolarY(p[kSpeed], d);
    p[kSpeed] = ScaleDiv(p[kSpeed], 100, p[kSpeedDivisor]);
    p[kDirection] += p[kDirectionStep];
    p[kRotation] += p[kRotationStep];
    p[kSize] = int64_t{ScaleDiv(p[kSize], 100, p[kSizeDivisor])} - sizeLoss;
    if (p[kSize] < minimumSize) p[PARTICLE_AGE] = 0;
}

} // namespace enemyskill1760sparks
