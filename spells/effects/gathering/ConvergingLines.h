// Converging lines: light streaks spawned on a circle around a centre, lying along their radius, that fall in
// toward the centre while they shrink and are gone after 19 frames. Spells differ in how long a line starts, how
// fast it shrinks, and whether each line picks its image from a series.
//
// Used by spells 311, 408, 409, 507, 621, 622 and 624 and by the shared animations of characters 3-5, 11, 12, 13, 15,
// 16, 17, 20, 21, 22, 23, 24, 28, 30, 31, 35, 37, 38, 47 and 48.
#pragma once

#include <cstdint>

class CSpell;

namespace converginglines {

// The fields of a line record (10 or 20 ints; fields 1 and 2 hold the centre in 1/100 pixel).
constexpr int kRadius = 3; // 1/100 pixel
constexpr int kLength = 4; // x scale in 1/100
constexpr int kWidth = 5;  // y scale in 1/100
constexpr int kAngle = 6;  // tenths of a degree
constexpr int kShrink = 7; // radius and width x 100 / this each frame
constexpr int kImage = 8;  // image slot

constexpr int kLife = 20; // a line is freed on the update that brings its age to this

struct LineSet {
    int first, end;  // record range
    int recordInts;  // 10 or 20
    int lengthRange; // the start length is scaled by (random 0..lengthRange + 200) percent
    int shrinkBase;  // shrink divisor: shrinkBase + random 0..shrinkRange
    int shrinkRange;
    int lengthDivisor; // length x 100 / this each frame; 0: the line's shrink divisor
    int image;         // image slot, or the first of a series
    int imageRange;    // > 0: each line takes image + random 0..imageRange (drawn last)
};

// `count` new lines around (cx, cy) in pixels.
void Spawn(CSpell& spell, const LineSet& lines, int cx, int cy, int count);
// The same around a centre given in 1/100 pixel (a moving source keeps its fraction of a pixel).
void SpawnAround(CSpell& spell, const LineSet& lines, int64_t cx, int64_t cy, int count);
// Draws every live line (additive 200) and advances it; ends with blend mode none.
void Update(CSpell& spell, const LineSet& lines);

// A layer some spells draw under each line, right before it: the line's place and angle, its own image and additive
// value, the line's scales divided by `divisor` instead of 100.
struct Under {
    int image;
    int alpha;
    int divisor;
};
void Update(CSpell& spell, const LineSet& lines, const Under& under);

// Rays: one line of 20-int records a call, 1200 long at the start, of image `image` pointing at a centre in pixels;
// they close in, shrink and are freed at age 20.
void SpawnRay(CSpell& spell, int first, int end, int64_t centreX, int64_t centreY, int image);
void UpdateRays(CSpell& spell, int first, int end);

} // namespace converginglines
