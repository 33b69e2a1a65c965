// A press falling onto a point: the record holds the point it lands on (fields 1, 2) and its offset from there along
// its angle; the offset shrinks by its percent and then by its step while positive, the two scales change by their
// percents, and the alpha falls once the press is old enough. Positions in 1/100 pixel, angles in 1/100 degree.
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>

class CSpell;

namespace fallingpress {

namespace press {
constexpr int kOffset = 3, kOffsetFactor = 4, kOffsetStep = 5, kAngle = 6, kAngleStep = 7, kScaleX = 8,
              kScaleXFactor = 9, kScaleY = 10, kScaleYFactor = 11, kAlpha = 12;
} // namespace press

// A press over (x, y) at `offset` straight above it, falling by `step` a frame, both scales `scale` (1/1000), opaque;
// its index in *index when asked.
SpellInt* Spawn(CSpell& spell, int first, int end, int64_t x, int64_t y, int offset, int step, int scale,
                int* index = nullptr);
// One frame older: the offset, angle and scales move on; from age `fadeAge` the alpha falls by `fadeStep`.
void Advance(SpellInt* r, int fadeAge, int fadeStep);

} // namespace fallingpress
