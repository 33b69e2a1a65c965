// Converging streaks: thin lines of light that rush in from every direction toward a point and thin out as they
// arrive. Records of 20 ints in a stretch the spell chooses; angles in tenths of a degree.
#pragma once

#include <cstdint>

class CSpell;

namespace character45 {

namespace streak {
constexpr int kCentreX = 1, kCentreY = 2; // the point converged on, 1/100 pixel
constexpr int kRadius = 3;                // distance of the drawn point from the centre, 1/100 pixel
constexpr int kLength = 4;                // x scale in 1/100
constexpr int kWidth = 5;                 // y scale in 1/100
constexpr int kAngle = 6;                 // polar angle and image rotation, tenths of a degree
constexpr int kShrink = 7;                // radius and width x 100 / this each frame
constexpr int kImage = 8;                 // image slot, for spells whose streaks carry their own
constexpr int kLife = 20;                 // freed when the age reaches this: drawn on 19 frames
} // namespace streak

// Makes one streak in the first free record of [first, end) converging on (centreX, centreY) (1/100 pixel) and
// carrying image slot `image`; nothing when the stretch is full. Its width is radius x 100 / `widthDivisor` (a smaller
// divisor makes a wider streak), and its length follows from that width.
void MakeStreak(CSpell& spell, int first, int end, int64_t centreX, int64_t centreY, int image, int64_t widthDivisor);

// Draws (additive 200) and advances every live streak of [first, end) in index order. `image` names the slot all of
// them draw; a negative value draws each streak's own image.
void UpdateStreaks(CSpell& spell, int first, int end, int image);

} // namespace character45
