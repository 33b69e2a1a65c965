// Popup texts: short texts that slide in near a point, drift, slide out and fade, over a coloured glow.
#include "system/CGameSystem.h"

#include "platform/plat.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <cstdint>

namespace {

// The stored text up to its terminating zero.
std::u16string_view StoredText(const PopupText& popup) {
    // The view points into the slot's own array, so it holds until the slot is refilled. The bound
    // keeps the scan inside the array even when no zero is found.
    size_t n = 0;
    while (n < PopupText::kTextChars - 1 && popup.text[n] != 0)
        ++n;
    return {popup.text, n};
}

} // namespace

void CGameSystem::AddPopupTextPlain(int x, int y, int font, int red, int green, int blue, std::u16string_view text) {
    for (PopupText& popup : popupTexts) {
        // Timer 0 marks a free slot, and setting it to 1 claims it. With no free slot the loop
        // runs out and the text is dropped, with no sign to the caller.
        if (popup.timer != 0) continue;
        popup.timer = 1;
        const int r1 = plat::Rand(80);
        const int r2 = plat::Rand(160);
        const int r3 = plat::Rand(50);
        const int r4 = plat::Rand(100);
        popup.x = SaturateInt(static_cast<int64_t>(x) - r1 + r2);
        popup.y = SaturateInt(static_cast<int64_t>(y) - r3 + r4);
        popup.font = font;
        popup.red = red;
        popup.green = green;
        popup.blue = blue;
        size_t n = 0;
        while (n < text.size() && n < PopupText::kTextChars - 1 && text[n] != 0) {
            popup.text[n] = text[n];
            ++n;
        }
        // A cut never leaves half of a surrogate pair behind.
        if (n == PopupText::kTextChars - 1 && n < text.size() && IsHighSurrogate(popup.text[n - 1])) --n;
        popup.text[n] = 0;
        return;
    }
}

// Drawing also advances the timers, so each call is one frame of the animation: a popup shows for
// 99 calls, at timers 1 to 99.
void CGameSystem::DrawPopupTexts() {
    // A font in neither column leaves h at 0: the text then starts at popup.y instead of being
    // centred on it, and the glow is 40 high.
    static constexpr struct {
        int aaSlot, edgeSlot, size;
    } kNominalSizes[] = {{FONT_AA_14, FONT_EDGE_14, 14}, {FONT_AA_20, FONT_EDGE_20, 20},
                         {FONT_AA_26, FONT_EDGE_26, 26}, {FONT_AA_36, FONT_EDGE_36, 36},
                         {FONT_AA_54, FONT_EDGE_54, 54}, {FONT_AA_88, FONT_EDGE_88, 88}};

    for (PopupText& popup : popupTexts) {
        if (popup.timer < 1) continue;
        const int t = popup.timer;
        const std::u16string_view text = StoredText(popup);
        const int w = plat::GetStringWidth(text, popup.font);
        int h = 0;
        for (const auto& entry : kNominalSizes) {
            if (popup.font == fonts[entry.aaSlot] || popup.font == fonts[entry.edgeSlot]) {
                h = entry.size;
                break;
            }
        }

        int dx, textAlpha, glow;
        // The phases join up: a finished tween gives 640 - 665 = -25, which is where the drift
        // starts at t = 25.
        if (t < 25) {
            dx = Tween(640, 25, TWEEN_EASE_OUT, 4.0, t) - 665;
            textAlpha = 12 * t;
            glow = 8 * t;
        } else if (t < 75) {
            dx = t - 50;
            textAlpha = 255;
            glow = 200;
        } else {
            // Only a timer written from outside can pass 99; the clamp keeps its sums defined.
            const int u = t < 100 ? t : 100;
            // The fade starts from the held values, 1005 - 750 = 255 and 800 - 600 = 200, and is
            // down to 15 and 8 at t = 99.
            dx = 25 + Tween(640, 25, TWEEN_EASE_IN, 4.0, u - 75);
            textAlpha = 1005 - 10 * u;
            glow = 800 - 8 * u;
        }
        const int X = SaturateInt(static_cast<int64_t>(popup.x) - w / 2 + dx);
        const int Y = SaturateInt(static_cast<int64_t>(popup.y) - h / 2);

        plat::SetDrawBlendMode(plat::kBlendAlpha, textAlpha);
        plat::DrawString(X, Y, text, plat::GetColour(popup.red, popup.green, popup.blue), popup.font);

        plat::SetDrawBright(popup.red, popup.green, popup.blue);
        plat::SetDrawBlendMode(plat::kBlendAdd, glow);
        DrawImageStretched(SaturateInt(static_cast<int64_t>(X) - 32), SaturateInt(static_cast<int64_t>(Y) - 20),
                           SaturateInt(static_cast<int64_t>(X) + w + 32), SaturateInt(static_cast<int64_t>(Y) + h + 20),
                           versatileImages[0], 1, 0);

        // The next popup draws its text before setting its own brightness, so without this reset
        // it would inherit the tint of this one.
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);

        popup.timer = t >= 99 ? 0 : t + 1;
    }
}
