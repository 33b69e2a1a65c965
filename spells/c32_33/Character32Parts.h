// Records the animations of character 32 share: ground rings that spread flat under a press, lines with a fog halo
// converging on a point, and balls of debris thrown off a press.
#pragma once

#include <cstdint>

class CSpell;
class SpellInt;

namespace character32 {

// A flat ring on the ground at (x, y) (1/100 px) in the first free record of [first, end): size `size` +
// R(`size`) thousandths, growing 20-39 % a frame while it fades from 400 by 40 a frame.
void SpawnGroundRing(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t size);
// Every live ground ring of [first, end), drawn flattened to a third with image slot `image`, then grown and faded.
void UpdateGroundRings(CSpell& spell, int first, int end, int image);

// A line 320-2320 px from the centre (cx, cy) (1/100 px) in the first free record of [first, end), pointing at it.
void SpawnFogLine(CSpell& spell, int first, int end, int64_t cx, int64_t cy);
// Every live fog line of [first, end): the fog halo (additive 100, image `fog` at width and length / 16), then the
// line (additive 200, image `line` at / 100); each shrinks toward the centre and is freed at age 20.
void UpdateFogLines(CSpell& spell, int first, int end, int fog, int line);

// A ball of debris (a drifting spark that does not turn; angles in tenths of a degree): slow, spinning, shrinking by
// its divisor and a third of a pixel a frame; freed below size 10. Each animation draws its own.
namespace debrisball {
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kAngle = 6, kSize = 7, kSpin = 8, kSizeDivisor = 9;
} // namespace debrisball
// A ball at (x, y) (1/100 px) in the first free record of [first, end), thrown any way.
void SpawnDebrisBall(CSpell& spell, int first, int end, int64_t x, int64_t y);
// One frame older: moved along its direction, slowed, shrunk and turned.
void AdvanceDebrisBall(SpellInt* r);

} // namespace character32
