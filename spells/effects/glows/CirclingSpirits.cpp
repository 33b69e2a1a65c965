/*
 * Places spirits with Spawn and moves them with Advance, once a frame for each live record; both
 * need the same `spins`, because Spawn writes the rotation fields only for a spinning spirit.
 */
#include "spells/effects/glows/CirclingSpirits.h"

#include "spells/CSpell.h"

namespace circlingspirits {

namespace spirit {
constexpr int kRadiusAdded = 5, kAngleStep = 7, kAngleStepPercent = 8, kSizePercent = 10, kRotationStep = 13;
} // namespace spirit

SpellInt* Spawn(CSpell& s, int first, int end, int k, int angle, int size, bool spins) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return nullptr;
    using namespace spirit;
    r[PARTICLE_X] = int64_t{s.TargetCenterX()} * 100;
    r[PARTICLE_Y] = int64_t{s.TargetCenterY()} * 100;
    r[kRadius] = 10000;
    r[kRadiusPercent] = 124;
    r[kRadiusAdded] = 400;
    r[kAngle] = 9000 * k + angle;
    r[kAngleStep] = 3200;
    r[kAngleStepPercent] = 90;
    r[kSize] = size;
    r[kSizePercent] = 100;
    r[kAlpha] = 0;
    if (!spins) return r;
    r[kRotation] = SpellRand(35999);
    r[kRotationStep] = SpellRand(1200) + 400;
    return r;
}

void Advance(SpellInt* r, int64_t frame, int64_t fadeFrame, bool spins) {
    using namespace spirit;
    ++r[PARTICLE_AGE];
    // From 10000 the radius goes to 12800 at 124 %, then 16016 at 122 %; after 12 frames only the
    // added 400 still widens it.
    r[kRadius] = int64_t{ScaleDiv(r[kRadius], r[kRadiusPercent], 100)} + r[kRadiusAdded];
    if (r[kRadiusPercent] > 100) r[kRadiusPercent] -= 2;
    r[kAngle] += r[kAngleStep];
    r[kAngleStep] = ScaleDiv(r[kAngleStep], r[kAngleStepPercent], 100);
    r[kSize] = ScaleDiv(r[kSize], r[kSizePercent], 100);
    if (frame < fadeFrame) {
        if (r[kAlpha] < 255) r[kAlpha] += 15;
    } else {
        // From 255 the thirteenth step gives -5, which frees the spirit below.
        r[kAlpha] -= 20;
    }
    if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    if (spins) r[kRotation] += r[kRotationStep];
}

} // namespace circlingspirits
