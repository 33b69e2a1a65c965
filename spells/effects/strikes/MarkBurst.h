// What the mark animations share (character 15's mark spells and boss 7015's marks): a glow, a ring and an emblem
// collapse onto the mark's point, then balls scatter from it and two sprays of glows go off, one thrown out of the
// point, one scattered over a square about it. Records of 20 ints: balls 100-499, glows 6000-9999.
//
// Used by the shared animations of character 15 and of enemy skill 1760.
#pragma once

#include <cstdint>

class CSpell;

namespace markburst {

constexpr int kBallFirst = 100, kBallEnd = 500;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;

// The frame before the burst at (x, y) pixels: the glow (slot 1) shrinking onto the point and growing out of it, the
// ring (2) and the emblem (4, turning 6 degrees a frame) shrinking onto it.
void Collapse(CSpell& spell, int x, int y, int64_t frame);

// A ball (slot 3) within 40 px of (x, y) pixels, thrown any way; it slows, shrinks, fades and turns its path, and
// is never freed.
void SpawnBall(CSpell& spell, int x, int y);
void UpdateBalls(CSpell& spell);

// A glow (slot 10) thrown out of (x, y) pixels any way, fast and large.
void SprayOut(CSpell& spell, int x, int y);
// A glow (slot 10) anywhere within 50 x (frame - 10) px of (x, y) pixels either way, drifting slowly.
void SprayScatter(CSpell& spell, int x, int y, int64_t frame);

} // namespace markburst
