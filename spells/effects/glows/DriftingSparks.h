// Sparks, motes and embers that drift in the glow layout: fields 3 to 10 hold the speed, its divisor, the direction,
// the rotation, the size, the rotation step, the size divisor and the direction step; the kinds that fade keep their
// alpha and its step in 11 and 12 and their first image slot in 13. Each frame a drift moves along its direction,
// slows, turns, shrinks by its divisor less a loss (freed below size 10) and spins. Positions in 1/100 pixel.
//
// Used by the falling balls and thrown orbs of enemy skills 1501-1558, the light strike and the screen motes of
// characters 33 and 34, the shared animations of characters 12, 21, 28, 29, 30 and 32, the motes of enemy skills
// 1701-1759 and the sparks of 1950-1967; the skull orb's sparks and motes by character 29 and enemy skill 1950.
#pragma once

#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"

#include <cstdint>

namespace driftingsparks {

// Ages a drift, moves it along its direction (radiansPerUnit gives the direction's unit) and slows it; one that
// `turns` adds its direction step.
void Step(SpellInt* r, double radiansPerUnit, bool turns);
// Shrinks it by its size divisor less `loss` and spins it; false when its size falls below `floor` and it is freed.
bool Shrink(SpellInt* r, int64_t loss, int64_t floor);
// Both, the direction in tenths of a degree, freed below size 10.
bool Move(SpellInt* r, int64_t loss, bool turns);
// A turning drift's frame (freed below size 10); one that `fades` then steps its alpha (freed below 0).
void Drift(SpellInt* r, bool fades, int64_t loss, double radiansPerUnit);

// The numbers of one drift, in field order.
struct Spawn {
    int64_t x, y;
    int speed, speedDivisor, direction, rotation, size, rotationStep, sizeDivisor, directionStep, alpha, alphaStep,
        image;
};
void Write(SpellInt* r, const Spawn& d);
// A drift in the first free record of [first, end): `draw` gives its numbers (a braced list draws them in field
// order) only once a free record is found, so a spawn into a full range draws nothing.
template <typename Draw> void SpawnAt(CSpell& s, int first, int end, Draw&& draw) {
    if (SpellInt* r = s.SpawnRecord(first, end)) Write(r, draw());
}

// What a sinking skull orb sheds about its point: `count` sparks within 80 pixels, thrown any way at alpha 255 (first
// image `image`), or `count` motes within 120 pixels across and 90 up or down of a point 20 pixels above it, rising
// and fading in (image `image`).
void SkullSparks(CSpell& s, const SpellInt* orb, int first, int end, int count, int image);
void SkullMotes(CSpell& s, const SpellInt* orb, int first, int end, int count, int image);

} // namespace driftingsparks
