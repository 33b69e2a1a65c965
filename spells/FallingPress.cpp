// The falling press record (see the header).
#include "spells/FallingPress.h"

#include "spells/CSpell.h"

namespace fallingpress {

SpellInt* Spawn(CSpell& spell, int first, int end, int64_t x, int64_t y, int offset, int step, int scale, int* index) {
    using namespace press;
    SpellInt* r = spell.SpawnRecord(first, end, SPELL_PARTICLE_INTS, index);
    if (!r) return nullptr;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[kOffset] = offset;
    // A factor of 100 percent changes nothing, here and for the scales below, until a caller
    // writes another value into the returned record.
    r[kOffsetFactor] = 100;
    r[kOffsetStep] = step;
    r[kAngle] = -9000;
    r[kAngleStep] = 0;
    r[kScaleX] = scale;
    r[kScaleXFactor] = 100;
    r[kScaleY] = scale;
    r[kScaleYFactor] = 100;
    r[kAlpha] = 255;
    return r;
}

void Advance(SpellInt* r, int fadeAge, int fadeStep) {
    using namespace press;
    ++r[PARTICLE_AGE];
    r[kOffset] = ScaleDiv(r[kOffset], r[kOffsetFactor], 100);
    // Tested after the percent shrink: offset 1000 with factor 90 and step -50 goes to 900, then
    // 850. The last step may pass zero (30 becomes -20), and from there the step no longer
    // applies.
    if (r[kOffset] > 0) r[kOffset] += r[kOffsetStep];
    r[kAngle] += r[kAngleStep];
    r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
    r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
    // The age was raised above, so a record that enters at fadeAge - 1 already fades in this call.
    if (r[PARTICLE_AGE] >= fadeAge) r[kAlpha] -= fadeStep;
}

} // namespace fallingpress
