// A press falling onto a point: the record holds the point it lands on (fields 1, 2) and its offset from there along
// its angle; the offset shrinks by its percent and then by its step while positive, the two scales change by their
// percents, and the alpha falls once the press is old enough. Positions in 1/100 pixel, angles in 1/100 degree.
//
// Used by spell 507 and by the shared animations of characters 18, 32, 38 and 39.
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

// How a press of light looks: its sparks go into [glowFirst, glowEnd); `halos` glows hang over its landing point,
// `haloDx` pixels to the right of it.
struct Column {
    int glowFirst, glowEnd;
    int halos;
    int haloDx;
};
// The sparks (image 10, into [glowFirst, glowEnd)) a press of light of age `age` sheds at its drawn point (x, y):
// 8 rising a frame until age 30 and 15 bursting at ages 22 to 28.
void ShedSparks(CSpell& spell, int glowFirst, int glowEnd, int64_t x, int64_t y, int64_t age);
// Every live press of [first, end) as a column of light: image slot 0 three times (additive at its alpha) at its
// drawn point, the halos (slot 1, screen blend, additive 10 x age, then 300 - 10 x age) 1200 pixels above the
// landing point and its sparks; then one frame older, fading by 20 from age 24.
void UpdateColumns(CSpell& spell, int first, int end, const Column& column);

} // namespace fallingpress
