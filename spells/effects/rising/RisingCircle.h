// A small orb rising from a point under two wider circles that open out, all turning 12 degrees a frame, with what
// rises with it: glows lifted with the orb and beams rising from below the screen's bottom edge (two raising spells
// share them); the streaks fanning up around it are the rising-orb raise's ring streaks. Positions in whole pixels
// unless told otherwise.
//
// Used by spells 271 and 445 and by the shared animations of characters 3-5, 30, 41, 43 and 44.
#pragma once

#include <cstdint>

class CSpell;

namespace risingcircle {

// A beam rising from below the bottom edge, widening and flattening.
namespace beam {
constexpr int kSpeed = 3, kWidth = 4, kHeight = 5, kAlpha = 6, kGrowth = 7, kAngle = 8; // angle in 1/100 degree
} // namespace beam

// Frame f from 16: the orb (image 33 twice, image 32 flattened) additive 920 - 20 f at y minus its rise (240
// pixels over 30 frames, easing out), the circles (image 32) additive 720 - 20 f at y - 50 and y - 70; the blend is
// left as it is.
void DrawCircles(CSpell& spell, int f, int x, int y);
// Frames 16 to 34: eight slow glows of image 10 into [first, end), scattered about (x, y - 30) and lifted with the
// orb.
void SpawnGlows(CSpell& spell, int first, int end, int f, int x, int y);

// A beam into [first, end) under the target's centre, spread 200 px either side.
void SpawnBeam(CSpell& spell, int first, int end);
// Draws (additive, image slot `image`) and advances every live beam of [first, end).
void UpdateBeams(CSpell& spell, int first, int end, int image);

} // namespace risingcircle
