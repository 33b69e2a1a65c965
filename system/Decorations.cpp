// Small decorative widgets: the mark at the left end of detail bands and the notice tag at a screen edge.
#include "system/CGameSystem.h"
#include "system/TextBuffer.h"

#include "platform/plat.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>

// Builds the mark from three draws at the same spot: the tinted base, the same base added again at
// a third of the strength to brighten it, then the overlay in its own colours.
void CGameSystem::DrawMessageMark(int x, int y, int red, int green, int blue, int alpha) {
    // Below 0 the platform would clamp every parameter to 0 anyway.
    const double a = std::clamp(alpha, 0, 255) / 255.0;
    // Truncates toward zero: 85 at alpha 128 gives 42.
    const auto scaled = [a](int k) { return static_cast<int>(k * a); };
    const int base = systemImages[IMG_MESSAGE_BASE1_L];
    const int overlay = systemImages[IMG_MESSAGE_BASE2_L];

    plat::SetDrawBright(red, green, blue);
    plat::SetDrawBlendMode(plat::kBlendAlpha, scaled(255));
    DrawImage(x, y, base, 1, 0);
    plat::SetDrawBlendMode(plat::kBlendAdd, scaled(85));
    DrawImage(x, y, base, 1, 0);
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAlpha, scaled(255));
    DrawImage(x, y, overlay, 1, 0);

    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void CGameSystem::DrawTagLabel(int x, int y, int strength, int red, int green, int blue, int alpha,
                               std::u16string_view text) {
    const int64_t f = strength;
    const int64_t A = std::min(alpha, 255);
    const int p = AnimPhase(60);
    // Multiplies before dividing so that small factors are not lost to truncation: strength 3, k
    // 25 and alpha 128 give 9600 / 255 = 37. Results beyond the int range are held at its limits.
    const auto layer = [&](int k) { return SaturateInt(f * k * A / 255); };
    // At full alpha this falls from 240 at phase 0 to 4 at phase 59.
    const int pulse = SaturateInt(240 - int64_t{4} * p * A / 255);
    // The ornaments share one centre, 28 left of the tag's right edge and halfway down its
    // 32-pixel band.
    const int cx = SaturateInt(static_cast<int64_t>(x) - 28), cy = SaturateInt(static_cast<int64_t>(y) + 16);
    const double small = 0.16;

    plat::SetDrawBright(0, 0, 0);
    plat::SetDrawBlendMode(plat::kBlendAlpha, layer(50));
    DrawImageStretched(SaturateInt(static_cast<int64_t>(x) - 960), y, x, SaturateInt(static_cast<int64_t>(y) + 32),
                       systemImages[IMG_GRADATION_W_LEFT], 1, 0);

    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAdd, pulse);
    // Scale and pulse both follow p, so this ornament grows while it fades. The versatile image
    // further down does the same at a larger scale.
    DrawRotatedImage(cx, cy, TweenReal(0.36, 60, TWEEN_EASE_OUT, 5.0, p), 0.0, systemImages[IMG_RECT_ORNAMENT3], 1, 0,
                     1);

    plat::SetDrawBright(red, green, blue);
    plat::SetDrawBlendMode(plat::kBlendAlpha, layer(25));
    DrawRotatedImage(cx, cy, small, 0.0, systemImages[IMG_RECT_ORNAMENT1], 1, 0, 1);

    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAlpha, layer(25));
    DrawRotatedImage(cx, cy, small, 0.0, systemImages[IMG_RECT_ORNAMENT2], 1, 0, 1);

    plat::SetDrawBright(red, green, blue);
    plat::SetDrawBlendMode(plat::kBlendAdd, layer(33));
    DrawRotatedImage(cx, cy, small, 0.0, systemImages[IMG_ALERT1], 1, 0, 1);

    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAlpha, layer(50));
    DrawRotatedImage(cx, cy, small, 0.0, systemImages[IMG_ALERT2], 1, 0, 1);

    plat::SetDrawBright(red, green, blue);
    plat::SetDrawBlendMode(plat::kBlendAdd, pulse);
    DrawRotatedImage(cx, cy, TweenReal(2.0, 60, TWEEN_EASE_OUT, 3.0, p), 0.0, versatileImages[0], 1, 0, 1);

    // The text must not inherit the additive blend and tint of the last ornament.
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    const std::u16string_view line = TextOf(text);
    const int font = fonts[FONT_EDGE_26];
    // The text ends 64 left of x, which keeps it clear of the ornament centre at x - 28. With x
    // 1920 and a text 200 wide, it starts at 1656.
    const int right = SaturateInt(static_cast<int64_t>(x) - 64);
    plat::DrawString(SaturateInt(static_cast<int64_t>(right) - plat::GetStringWidth(line, font)),
                     SaturateInt(static_cast<int64_t>(y) + 2), line, plat::GetColour(255, 255, 255), font);
}
