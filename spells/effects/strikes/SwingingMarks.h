// Marks that swing in on a point two by two, one from either side, each pair nearer and tighter than the last:
// records of SPELL_PARTICLE_INTS ints, the centre in fields 1 and 2 (1/100 pixel) and these fields after it.
//
// Used by the shared animations of characters 12 and 45.
#pragma once

#include <cstdint>

class CSpell;
class SpellInt;

namespace swingingmarks {

constexpr int kRadius = 3, kRadiusPercent = 4, kOrbit = 5, kOrbitStep = 6, kOrbitStepPercent = 7, kScale = 8,
              kScalePercent = 9, kRotation = 10, kRotationStep = 11, kFlip = 12, kAlpha = 13, kAlphaStep = 14;

// The next mark about (x, y) (1/100 pixel) in the first free record of [first, end): the record's index decides its
// side (odd ones flipped, starting half a turn further on) and its pair (80 pixels further out, 45 degrees back).
// It swings 30 degrees a frame, slowing to 92%, shrinks from 4000 by 85% and fades in by 40 a frame, turned by up to
// 12 degrees either way (the only random draw). Returns the index, -1 when the range is full.
int SpawnMark(CSpell& spell, int first, int end, int64_t x, int64_t y);
// One frame of a live mark after its draw: age + 1; radius, swing step and scale times their percents (the scale's
// percent creeping back up to 100), the swing and turn by their steps; it fades in by its step while the age is at
// most 23, then out, and is freed once faded below 0.
void AdvanceMark(SpellInt* r);

} // namespace swingingmarks
