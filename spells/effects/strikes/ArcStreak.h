// An arc streak: a crescent of light that sweeps in from far away along a shrinking spiral onto a point, leaving
// afterimages, with a ring flash at the point while it is young and a glow there once it has arrived; eight frames
// after arriving it stalls the program for a short pause (unless hit stops are switched off). Spells differ in where
// the streaks start, how far they spiral and how they burst, which the caller draws from the record's state.
//
// Used by the shared animations of characters 13 and 21.
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>

class CSpell;

namespace arcstreak {

// The fields of a streak record (20 ints). Angles in 1/100 degree, lengths in 1/100 pixel.
constexpr int kAngle = 1;
constexpr int kAngleStep = 2;
constexpr int kPivotX = 3; // the centre of the arc, fixed at spawn
constexpr int kPivotY = 4;
constexpr int kInnerRadius = 5;
constexpr int kShrink = 6;      // percent kept of the radius and the length each frame
constexpr int kLengthScale = 7; // 1/1000 of the quad image's width
constexpr int kHalfWidth = 8;   // 1/100 degree on either side of the angle
constexpr int kPointX = 9;      // the point the streak closes in on
constexpr int kPointY = 10;
constexpr int kAlpha = 11;
constexpr int kAlphaStep = 12;
constexpr int kGlowAlpha = 13;
constexpr int kArrivalRadius = 14;
constexpr int kSinceArrival = 15;
constexpr int kPauseMs = 16;

// The fields of an afterimage record (20 ints): the four corners, then its alpha and alpha step.
constexpr int kCorners = 1; // x1, y1 .. x4, y4
constexpr int kAfterAlpha = 9;
constexpr int kAfterAlphaStep = 10;

// The start of one streak.
struct Start {
    int64_t x, y;         // the point, 1/100 pixel
    int angle, angleStep; // 1/100 degree
    int pivotDistance;    // the arc's centre lies this far from the point along the start angle
    int innerRadius, shrink, lengthScale, halfWidth;
    int alpha, alphaStep, glowAlpha;
    int arrivalRadius, pauseMs;
};

// The image slots a streak draws: the quad of the arc, the two rings of the flash, the arrival glow.
struct Images {
    int quad, outerRing, innerRing, glow;
};

// The arc's corners P1..P4 in 1/100 pixel.
struct Corners {
    int64_t x[4], y[4];
};

// The streak in the first free record of [first, end) (records of 20 ints); null when the range is full.
SpellInt* Spawn(CSpell& spell, int first, int end, const Start& s);
// The arc of a streak as it stands.
Corners ArcOf(const CSpell& spell, const SpellInt* r, int quadImage);
// Draws one live streak and advances it (the pause included); while its length scale is above 100 it leaves an
// afterimage of this frame's arc in [afterFirst, afterEnd). Returns this frame's arc (before the advance).
Corners Step(CSpell& spell, SpellInt* r, const Images& images, int afterFirst, int afterEnd);
// Whether the streak still trails (afterimages and arc sparks are shed while its length scale is above 100).
inline bool Trailing(const SpellInt* r) {
    return r[kLengthScale] > 100;
}
// Draws and fades every live afterimage of [first, end) with the quad image; ends with blend mode none.
void UpdateAfterimages(CSpell& spell, int first, int end, int quadImage);

} // namespace arcstreak
