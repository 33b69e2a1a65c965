// Petals and feathers that orbit a point (fields 1 and 2, 1/100 pixel) at their radius (field 3) along their orbit
// angle (field 5, 1/100 degree; its step in 6), the radius growing by its percent (4), drawn with x and y scales (7
// and 8, 1/1000) growing by theirs (9), turned by their rotation (10, 1/100 degree; its step in 11), at their alpha
// (12). Each animation draws and moves its own.
//
// Used by spells 39, 150 and 507 and by the shared animations of characters 1 and 2, 8 and 9, 12 to 14, 18, 20, 24,
// 35, 37, 40 and 43.
#pragma once

#include <cstdint>

class CSpell;
class SpellInt;

namespace orbitingpetals {

// The spawn ranges: base + random 0..rand of the radius, its percent, the orbit step, the scale (x and y drawn
// apart) and the scale's percent.
struct Ranges {
    int radiusBase, radiusRand, radiusPercentBase, radiusPercentRand, orbitStepBase, orbitStepRand, scaleBase,
        scaleRand, scalePercentBase, scalePercentRand;
};
// The petals most animations throw: radius 12000..36000, growing 2-3 % a frame, orbiting 3-12 degrees a frame,
// scales 50..600 growing 2-3 %.
inline constexpr Ranges kPetal{.radiusBase = 12000,
                               .radiusRand = 24000,
                               .radiusPercentBase = 102,
                               .radiusPercentRand = 2,
                               .orbitStepBase = 300,
                               .orbitStepRand = 900,
                               .scaleBase = 50,
                               .scaleRand = 550,
                               .scalePercentBase = 102,
                               .scalePercentRand = 2};
// The same from twice as far out (24000..48000).
inline constexpr Ranges kWidePetal = [] {
    Ranges k = kPetal;
    k.radiusBase = 24000;
    return k;
}();
// A petal in the first free record of [first, end) about (x, y) in pixels, each moved by RandomSigned(80) (x
// first), with a random orbit angle and rotation, a rotation step of random 0..1000 and an alpha of 250 + random
// 0..250, drawn in field order; null, and nothing drawn, when the range is full.
SpellInt* Spawn(CSpell& s, int first, int end, int64_t x, int64_t y, const Ranges& k);

// A light circling (x, y) (1/100 pixel) on a spiral `t` frames into its window: radius 12000 + random 0..2000 t +
// 24000, growing 2-3 % a frame, orbiting 3-12 degrees a frame, one size (field 7; field 8 is not written) of 20 t +
// 600 + random 0..50 t + 600 keeping 84-88 % a frame, then the petal's rotation, its step and alpha; null, and
// nothing drawn, when the range is full.
SpellInt* SpawnSpiralLight(CSpell& s, int first, int end, int64_t x, int64_t y, int64_t t);

} // namespace orbitingpetals
