// Animated markers shared by several scenes: the stat arrow, the obtained-item notice and the battle slot marker.
// Drawn every frame by their callers, so texts are formatted on the stack.
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"

#include "items/CItemData.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <cstdint>

namespace {

using uidraw::kWhite;

} // namespace

// Draws a glow, the coloured triangle twice and, if a font is given, a plus or minus beside it.
// Direction 1 and any unlisted value leave the image unturned.
void CGameSystem::DrawStatArrow(int x, int y, int colourKind, int direction, double scale, int font) {
    double angle = 0.0;
    switch (direction) {
    case 0:
        angle = angles::kThreeQuarterTurn;
        break;
    case 2:
        angle = angles::kQuarterTurn;
        break;
    case 3:
        angle = angles::kHalfTurn;
        break;
    default:
        break;
    }
    const int triangle = systemImages[IMG_TRIANGLE_M];

    // This white also stays in force for the triangle when colourKind is neither 1 nor 2.
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAdd, 200);
    DrawRotatedImage(x, y, scale * 1.1, angle, systemImages[IMG_TRIANGLE_M_GAUSS], 1, 0, 1);

    if (colourKind == 1)
        plat::SetDrawBright(0, 200, 255);
    else if (colourKind == 2)
        plat::SetDrawBright(255, 0, 0);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
    DrawRotatedImage(x, y, scale, angle, triangle, 1, 0, 1);
    // The same triangle added over the opaque one brightens its colour without changing its size.
    plat::SetDrawBlendMode(plat::kBlendAdd, 255);
    DrawRotatedImage(x, y, scale, angle, triangle, 1, 0, 1);

    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendNone, 0);

    // A neutral arrow has no sign, and font 0 asks for the arrow alone.
    if (font == 0 || (colourKind != 1 && colourKind != 2)) return;
    // Where the sign's glyph sits beside the arrow in the two fonts the comparison panels use.
    int ox = 0, oy = 0;
    // These are loaded font handles, not FONT_ indices, so the caller must pass a value out of
    // `fonts`. Any other handle draws the sign at (x, y) with no offset.
    if (font == fonts[FONT_AA_20]) {
        ox = colourKind == 1 ? 12 : 0;
        oy = 10;
    } else if (font == fonts[FONT_AA_26]) {
        ox = colourKind == 1 ? 15 : 2;
        oy = 14;
    }
    plat::DrawString(AddSaturate(x, -ox), AddSaturate(y, -oy), colourKind == 1 ? u"+" : u"-", kWhite, font);
}

// Everything runs on `t`: the screen dims from the start, the chest lands at 20 and settles by 24,
// a white flash covers 10 to 39, and the texts come in from 50. The caller advances `t`; nothing
// is kept between calls.
void CGameSystem::DrawItemGetNotice(int y, int item, int count, int unused, int t, int red, int green, int blue,
                                    int hue, int fade, int chestKind) {
    (void)unused;
    // Values above 255 count as full strength. A fade of 51 gives 0.2, which lowers the dimming
    // cap from 128 to 25.
    const double k = std::min(fade, 255) / 255.0;
    const int cy = AddSaturate(y, 75);
    // A chestKind outside 0 to 2 shows the food image, placed 32 pixels higher than a chest.
    int chest = systemImages[IMG_FOOD];
    int chestY = AddSaturate(y, 43);
    if (chestKind >= 0 && chestKind <= 2) {
        static constexpr int kChests[3] = {IMG_TRESURE, IMG_LOCK_TRESURE, IMG_LOCK_TRESURE_OPEN};
        chest = systemImages[kChests[chestKind]];
        chestY = cy;
    }
    const double tt = t;

    // Ramp and cap are both scaled by k, so the dimming reaches its cap at t = 11 whatever the
    // fade.
    plat::SetDrawBlendMode(plat::kBlendAlpha, std::min(TruncSaturate(tt * 12 * k), TruncSaturate(128 * k)));
    plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, 0, true);

    plat::SetDrawBlendMode(plat::kBlendAdd, std::min(TruncSaturate(tt * 20 * k), TruncSaturate(200 * k)));
    plat::SetDrawBright(red, green, blue);
    // The two layers turn against each other, by 0.24 and 0.18 degrees per tick.
    DrawRotatedImage(200, cy, 1.66, tt * angles::kHundredthDegree * 24, versatileImages[10], 1, 0, 1);
    DrawRotatedImage(200, cy, 2.0, -tt * angles::kHundredthDegree * 18, versatileImages[10], 1, 0, 1);
    plat::SetDrawBright(255, 255, 255);

    if (t >= 20) {
        // At full fade this starts at 300, stays above 255 for the first few ticks and reaches 0
        // at t = 45, while the ornament keeps growing.
        plat::SetDrawBlendMode(plat::kBlendAdd, SaturateInt(300 - int64_t{TruncSaturate((tt - 20) * 12 * k)}));
        DrawRotatedImage(200, cy, 2.25 + (tt - 20) * 0.033, 0.0, systemImages[IMG_RECT_ORNAMENT3], 1, 0, 1);
    }

    // The chest drops in from three times its size, overshoots and settles.
    double u = 1.0;
    if (t < 20)
        u = 3 - TweenReal(2.2, 20, TWEEN_EASE_IN, 1.66, t);
    else if (t < 24)
        u = 0.8 + TweenReal(0.2, 4, TWEEN_EASE_OUT, 1.66, t - 20);
    plat::SetDrawBlendMode(plat::kBlendAlpha, TruncSaturate(tt * 10 * k));
    DrawRotatedImage(200, chestY, u, 0.0, chest, 1, 0, 1);

    if (t >= 50) {
        // Item texts go from 0 to full in 8 ticks at full fade; the banner gets its own clock,
        // also starting at 0.
        const int a = TruncSaturate((tt - 50) * 32 * k);
        const int textY = AddSaturate(y, 101);
        const int font = fonts[FONT_EDGE_26];
        const TextTable* text = party ? &party->text : nullptr;
        const auto line = [text](int n) { return text ? TextOf(text->Get(n)) : std::u16string_view(); };
        if (item == 10000) {
            DrawBanner(200, AddSaturate(y, 100), t - 50, red, green, blue, 255, line(88));
            if (itemData) itemData->DrawItemInfo(826, 0, red, green, blue, hue, a);
        } else if (item == 0) {
            DrawBanner(200, AddSaturate(y, 100), t - 50, red, green, blue, 255, line(99));
            TextBuffer<512> amount;
            amount.AppendInt(count).Append(line(44));
            plat::DrawString(424, textY, amount.View(), plat::GetColour(red, green, blue), font);
            if (itemData) itemData->DrawItemInfo(826, 0, red, green, blue, hue, a);
        } else {
            DrawBanner(200, AddSaturate(y, 100), t - 50, red, green, blue, 255, line(99));
            // The result is the offset at which the count follows the item line. Without item data
            // it is 0 and the count starts at 424 itself.
            const int w =
                itemData ? itemData->DrawItemLine(424, textY, item, red, green, blue, red, green, blue, a, 10) : 0;
            TextBuffer<512> times;
            times.Append(u" \u00D7").AppendInt(count);
            plat::DrawString(AddSaturate(424, w), textY, times.View(), kWhite, font);
            if (itemData) itemData->DrawItemInfo(826, item, red, green, blue, hue, a);
        }
        // The chest again over the band, so it stays bright above the darkened screen.
        plat::SetDrawBlendMode(plat::kBlendAlpha, 64);
        DrawRotatedImage(200, chestY, u, 0.0, chest, 1, 0, 1);
        plat::SetDrawBlendMode(plat::kBlendAdd, 64);
        DrawRotatedImage(200, chestY, u, 0.0, chest, 1, 0, 1);
    }

    if (t >= 10 && t < 40) {
        // Climbs by 8 a tick to 72 at t = 19, jumps to 180 as the chest lands at t = 20, then
        // loses 9 a tick and would reach 0 at t = 40, where the window closes. Drawn last so that
        // it whitens everything above.
        const int flash =
            t < 20 ? TruncSaturate((tt - 10) * 8 * k) : SaturateInt(180 - int64_t{TruncSaturate((tt - 20) * 9 * k)});
        plat::SetDrawBlendMode(plat::kBlendAdd, flash);
        plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, kWhite, true);
    }

    plat::SetDrawBlendMode(plat::kBlendNone, 0);
}

// Slots 0 to 3 are the front, 4 to 11 the reserve; others get rings only. `dx` and `dy` move just
// the highlight, while the rings stay on the slot's anchor.
void CGameSystem::DrawSlotMarker(int dx, int dy, double scale, int slot, int t, int red, int green, int blue, int fade,
                                 int highlight) {
    const double k = std::min(fade, 255) / 255.0;
    const int sx = SlotScreenX(slot), sy = SlotScreenY(slot);
    const bool front = slot >= 0 && slot <= 3;
    const bool reserve = slot >= 4 && slot <= 11;

    if (highlight == 1 && (front || reserve)) {
        const int p = AnimPhase(60);
        // The fade scales the falling slope only: the blink restarts at full strength.
        const int blink = p < 30 ? TruncSaturate(p * 9 * k) : TruncSaturate(270 - (p - 30) * 9 * k);
        plat::SetDrawBlendMode(plat::kBlendAdd, blink);
        plat::SetDrawBright(red, green, blue);
        if (front) {
            const int card = party ? party->charaSDataBase : 0;
            const int cardX = SaturateInt(int64_t{sx} + dx - 268), cardY = AddSaturate(sy, dy);
            for (int i = 0; i < 3; ++i)
                DrawImage(cardX, cardY, card, 1, 0);
        } else {
            // The band starts at the top and leans left, so its x is not the slot's. For slot 4 it
            // starts at 660 and its middle is near 577 at height 607, close to the anchor at 580.
            DrawSlantedBand(SaturateInt(int64_t{slot} * 164 + 4 + dx), dy, 160, 1120, 105, systemImages[IMG_BOX_WHITE],
                            1);
        }
    }

    const double s = scale * (front ? 0.66 : (reserve ? 0.5 : 0.4));
    const int ring = systemImages[IMG_RECT_ORNAMENT3];
    plat::SetDrawBlendMode(plat::kBlendAlpha, TruncSaturate(255 * k));
    plat::SetDrawBright(red, green, blue);
    // The solid ring grows from nothing to full size in 12 ticks while the next one shrinks from 3
    // times to 1.25 times, so the two close in on each other.
    DrawRotatedImage(sx, sy, s * TweenReal(1.0, 12, TWEEN_EASE_OUT, 3.0, t), 0.0, ring, 1, 0, 1);

    const double u = 3 - TweenReal(1.75, 12, TWEEN_EASE_OUT, 3.0, t);
    // 1.5 degrees a frame makes a quarter turn per 60 frames, after which the angle starts again
    // from 0.
    const double spin = frameInSecond * angles::kDegree * 1.5;
    plat::SetDrawBlendMode(plat::kBlendAdd, TruncSaturate(128 * k));
    DrawRotatedImage(sx, sy, s * u, spin, ring, 1, 0, 1);
    plat::SetDrawBlendMode(plat::kBlendAdd, TruncSaturate(64 * k));
    DrawRotatedImage(sx, sy, s * u * 1.25, -frameInSecond * angles::kDegree * 1.5, systemImages[IMG_RECT_ORNAMENT2], 1,
                     0, 1);

    plat::SetDrawBlendMode(plat::kBlendNone, 0);
    plat::SetDrawBright(255, 255, 255);
}
