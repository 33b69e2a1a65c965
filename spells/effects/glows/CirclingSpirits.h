// The four spirits (feathers, figures) that fly out of the target's centre on a circle flattened to a third, fading
// in and out, as the stances and gauges draw them. Records of 20 ints: the centre (fields 1, 2, 1/100 pixel), the
// radius (3) kept at its percent (4, 124 falling by 2 a frame to 100) plus 400 (5), the angle (6, 1/100 degree) and
// its step (7) kept at 90 % (8), the size (9) at its percent (10, 100) and the alpha (11); spinning kinds turn by a
// rotation (12, 1/100 degree) and its step (13). Each animation draws its own.
//
// Used by the shared animations of characters 7, 16, 47 and 48 and of enemy skills 1760-1785.
#pragma once

#include <cstdint>

class CSpell;
class SpellInt;

namespace circlingspirits {

constexpr int kRadius = 3, kRadiusPercent = 4, kAngle = 6, kSize = 9, kAlpha = 11, kRotation = 12;

// Spirit `k` (0..3) at the target's centre, a quarter turn apart from `angle` (1/100 degree), of size `size`; a
// spinning one then draws its rotation and a step of 400 + random 0..1200. Null, and nothing drawn, when the range is
// full.
SpellInt* Spawn(CSpell& s, int first, int end, int k, int angle, int size, bool spins);
// One frame: age, radius, angle and size; the alpha rises by 15 (to 255) before `fadeFrame` and falls by 20 from
// it, freed below 0; a spinning one turns.
void Advance(SpellInt* r, int64_t frame, int64_t fadeFrame, bool spins);

} // namespace circlingspirits
