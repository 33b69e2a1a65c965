// Draws and tween times clamped to the int range (see the header).
#include "spells/ClampedDraws.h"

#include "spells/SpellToolkit.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace clamped {

namespace {

// A bare cast would keep just the low 32 bits, so 2147483648 would turn into -2147483648 and jump
// to the opposite side; clamped, it stops at 2147483647.
int Pixels(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

// The bound of a million lies far inside the int range, which leaves room for sums on the result;
// 3000000 comes back as 1000000.
int TweenTime(int64_t t) {
    return static_cast<int>(std::clamp<int64_t>(t, -1000000, 1000000));
}

void Draw(CSpell& s, int64_t x, int64_t y, double scale, double radians, int image) {
    DrawRotated(s, Pixels(x), Pixels(y), scale, radians, image);
}
void DrawXY(CSpell& s, int64_t x, int64_t y, double scaleX, double scaleY, double radians, int image) {
    DrawRotatedXY(s, Pixels(x), Pixels(y), scaleX, scaleY, radians, image);
}
void DrawFlat(CSpell& s, int64_t x, int64_t y, double scaleX, double scaleY, double radians, int image) {
    DrawTransformed(s, Pixels(x), Pixels(y), scaleX, scaleY, radians, image);
}
void FlatCircle(CSpell& s, int64_t x, int64_t y, double scaleX, double angle, int slot) {
    // The division is done in doubles: a scaleX of 1.5 gives a vertical scale of 0.5.
    DrawFlat(s, x, y, scaleX, scaleX / 3, angle, slot);
}

} // namespace clamped
