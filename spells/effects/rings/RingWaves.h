// Ring waves (records of 20 ints): a ring that spins faster every frame, fades in to its peak and out again.
//
// Used by spells 303, 319 and 1779 and by the shared animations of characters 7 and 18.
#pragma once

#include "spells/SpellToolkit.h"

#include <cstdint>

class CSpell;

namespace ringwave {

constexpr int kAngle = 3; // hundredths of a degree
constexpr int kSpin = 4;
constexpr int kSpinGrowth = 5; // percent
constexpr int kWidth = 8;      // 1/1000
constexpr int kWidthGrowth = 9;
constexpr int kHeight = 10;
constexpr int kHeightGrowth = 11;
constexpr int kAlpha = 12;
constexpr int kAlphaStep = 13;
constexpr int kFading = 14;
constexpr int kPeak = 15;
// A wide ring, or one a third as high as it is wide (narrow) or three times as high (tall) that keeps its shape; at
// (x, y) in 1/100 pixel, its width (and a wide ring's height) widthBase + rand(widthRange).
enum class Shape { Wide, Narrow, Tall };
void Spawn(CSpell& spell, int first, int end, int64_t x, int64_t y, Shape shape, int widthRange, int widthBase);
// The same within `spreadX` across and `spreadY` up or down of (x, y), drawn once a free record is found.
void SpawnAround(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t spreadX, int64_t spreadY, Shape shape,
                 int widthRange, int widthBase);
// Drawn at each record's own point with image slots `haloImage` (x 1/960) and `image` (x 1/1000).
void Update(CSpell& spell, int first, int end, int haloImage, int image);

} // namespace ringwave
