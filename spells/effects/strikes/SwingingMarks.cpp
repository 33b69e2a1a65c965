/*
 * Keeps the motion of one kind of spell particle in plain int records. SpawnMark lets the slot it
 * gets decide the starting ring and angle, and AdvanceMark then steps that record until its age
 * returns to 0.
 */
#include "spells/effects/strikes/SwingingMarks.h"

#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"

namespace swingingmarks {

int SpawnMark(CSpell& spell, int first, int end, int64_t x, int64_t y) {
    int i = -1;
    SpellInt* r = spell.SpawnRecord(first, end, SPELL_PARTICLE_INTS, &i);
    if (!r) return -1;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[kRadius] = (i / 2) * 8000 + 16000;
    r[kRadiusPercent] = 100;
    // Index 3 is flipped and in pair 1: radius 24000, orbit 18000 + 18000 - 4500 = 31500.
    r[kOrbit] = (i % 2) * 18000 + 18000 - (i / 2) * 4500;
    r[kOrbitStep] = 3000;
    r[kOrbitStepPercent] = 92;
    r[kScale] = 4000;
    r[kScalePercent] = 85;
    r[kRotation] = SpellRandSigned(1200);
    r[kRotationStep] = 0;
    r[kFlip] = i % 2;
    r[kAlpha] = 0;
    r[kAlphaStep] = 40;
    return i;
}

void AdvanceMark(SpellInt* r) {
    r[PARTICLE_AGE] += 1;
    r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusPercent], 100);
    // The step is added before it decays: 3000 first, then 2760.
    r[kOrbit] += r[kOrbitStep];
    r[kOrbitStep] = ScaleDiv(r[kOrbitStep], r[kOrbitStepPercent], 100);
    r[kScale] = ScaleDiv(r[kScale], r[kScalePercent], 100);
    if (r[kScalePercent] < 100) r[kScalePercent] += 1;
    r[kRotation] += r[kRotationStep];
    if (r[PARTICLE_AGE] <= 23)
        r[kAlpha] += r[kAlphaStep];
    else
        r[kAlpha] -= r[kAlphaStep];
    // An alpha of exactly 0 stays live, as a new mark has it.
    if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
}

} // namespace swingingmarks
