// Draws of an image slot at a position computed in 64 bits, and a frame count for the tweens: both clamped first, so
// that a point or a frame past an animation's end never wraps. Positions in whole pixels.
#pragma once

#include <cstdint>

class CSpell;

namespace clamped {

// A frame number past an animation's end, held to what the tweens take.
int TweenTime(int64_t t);

// DrawRotatedImage (transparent, shake on), DrawRotatedImageXY (shake on) and DrawTransformedImage of image slot
// `image`, at whole pixels.
void Draw(CSpell& s, int64_t x, int64_t y, double scale, double radians, int image);
void DrawXY(CSpell& s, int64_t x, int64_t y, double scaleX, double scaleY, double radians, int image);
void DrawFlat(CSpell& s, int64_t x, int64_t y, double scaleX, double scaleY, double radians, int image);
// A magic circle flattened to a third (DrawFlat), turned by `angle` radians.
void FlatCircle(CSpell& s, int64_t x, int64_t y, double scaleX, double angle, int slot);

} // namespace clamped
