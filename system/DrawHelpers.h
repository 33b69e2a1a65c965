// The small drawing helpers the panels, windows and screens share: white, the fade factor of an alpha argument and
// blend amounts scaled by it, capped ramps, table lines, texts placed by their width, and the three-slice band of a
// full-width panel line. Nothing here allocates: panels redraw every frame.
#pragma once

#include "platform/plat.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"
#include "system/TextTable.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

class CGameSystem;

namespace uidraw {

constexpr uint32_t kWhite = plat::GetColour(255, 255, 255);

// The plain drawing state every layer starts from and leaves behind: no blending, full strength, white multiplier.
inline void ResetDrawState() {
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

// The fade factor of an alpha argument: values above 255 act as 255, negative ones as 0.
inline double Fade(int alpha) {
    return std::clamp(alpha, 0, 255) / 255.0;
}
// The same capped above only: a negative alpha gives a negative factor, whose blend amounts the platform takes as 0.
inline double FadeCapped(int alpha) {
    return std::min(alpha, 255) / 255.0;
}
// A blend amount k x a, truncated toward zero (held to the int range).
inline int Scaled(double k, double a) {
    return TruncSaturate(k * a);
}
// k x t capped at cap, for fades driven by a frame count that may lie far outside the fade.
inline int Ramp(int64_t k, int64_t t, int cap) {
    return SaturateInt(std::min<int64_t>(MulSaturate64(k, t), cap));
}

// Line `line` of a text table as drawn (up to a zero or a carriage return); empty when out of range.
inline std::u16string_view Line(const TextTable& table, int line) {
    return TextOf(table.Get(line));
}

// Draws a text and returns its width; DrawRightAligned puts its right edge at `right`.
inline int DrawText(int x, int y, std::u16string_view text, uint32_t colour, int font) {
    plat::DrawString(x, y, text, colour, font);
    return plat::GetStringWidth(text, font);
}
inline int DrawRightAligned(int right, int y, std::u16string_view text, uint32_t colour, int font) {
    const int width = plat::GetStringWidth(text, font);
    plat::DrawString(right - width, y, text, colour, font);
    return width;
}

// The band behind a full-width panel line from top to bottom: a gradient cap stretched over x 80..240, a box of
// `colour` over 240..1680 and the other cap over 1680..1840, in the current blend state.
void DrawThreeSlicePlate(CGameSystem& s, int top, int bottom, int leftImage, int rightImage, uint32_t colour);

} // namespace uidraw
