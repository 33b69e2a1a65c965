// Party-wide values: the held money as a line or as a full-width band, the formation's average level, and the
// queue of rewards of the chest being opened with the number of keys it needs.
#include "items/CItemData.h"
#include "menu/CMenu.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"
#include "town/CTown.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace {

// Splits the reward codes into two kinds. From this value up a code is money, the amount being the
// excess: 100000500 is 500. Below it, code / 100 is the catalog entry and code % 100 the count, so
// 12305 is entry 123 times 5.
constexpr int kRewardMoneyBase = 100000000;
constexpr int kRowStep = 36;
constexpr int kPanelWidth = 960;
constexpr int kPlateWidth = 732;
using uidraw::FadeCapped;
using uidraw::kWhite;
using uidraw::Line;
using uidraw::Scaled;

// Draws with the right edge at `right`; returns the left edge.
int DrawLeftOf(int right, int y, std::u16string_view text, uint32_t colour, int font) {
    // The helper's result is taken as the drawn width. Returning the left edge lets callers chain
    // texts from right to left without measuring them.
    return right - uidraw::DrawRightAligned(right, y, text, colour, font);
}

} // namespace

// x is the right edge of the currency label, and the amount ends 6 pixels left of that label. More
// digits therefore extend to the left and the right edge stays put.
void CParty::DrawMoney(int x, int y, int alpha) {
    if (!system) return;
    CGameSystem& s = *system;
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, FadeCapped(alpha)));
    const int labelLeft = DrawLeftOf(x, y + 28, Line(text, 44), kWhite, s.fonts[FONT_AA_20]);
    TextBuffer<32> amount;
    amount.AppendInt(money);
    DrawLeftOf(labelLeft - 6, y, amount.View(), kWhite, s.fonts[FONT_AA_54]);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// Everything is placed from right to left, starting at x: label, amount, arrow, caption. Each
// position comes from the left edge of the piece before, so the order of the draws cannot be
// changed freely.
void CParty::DrawMoneyBand(int x, int y, int r, int g, int b, int alpha) {
    if (!system) return;
    CGameSystem& s = *system;
    const double a = FadeCapped(alpha);
    const int* img = s.systemImages;

    plat::SetDrawBright(r, g, b);
    plat::SetDrawBlendMode(plat::kBlendAdd, Scaled(200, a));
    s.DrawImageStretched(0, y, plat::kScreenWidth, y + 72, img[IMG_GRADATION_LEFT], 1, 1);
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    s.DrawImageStretched(480, y + 70, plat::kScreenWidth, y + 72, img[IMG_GRADATION_LEFT], 1, 1);
    plat::SetDrawBlendMode(plat::kBlendAdd, Scaled(255, a));
    // The second, additive pass over the same two-pixel line brightens it.
    s.DrawImageStretched(480, y + 70, plat::kScreenWidth, y + 72, img[IMG_GRADATION_LEFT], 1, 1);

    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    const int labelLeft = DrawLeftOf(x, y + 46, Line(text, 44), kWhite, s.fonts[FONT_EDGE_20]);
    TextBuffer<32> amount;
    amount.AppendInt(money);
    // The amount is drawn in white, so its tint comes from this multiplier; the label before it
    // was drawn under a neutral one.
    plat::SetDrawBright(r, g, b);
    const int amountLeft = DrawLeftOf(labelLeft - 6, y + 14, amount.View(), kWhite, s.fonts[FONT_EDGE_54]);

    // The arrow and its caption move left with a longer amount.
    const int arrowX = amountLeft - 30;
    // The arrow is three layers at one position: the tinted soft image blended, the same image
    // added, then the sharp triangle in white on top. Move all three together.
    s.DrawImage(arrowX, y + 39, img[IMG_TRIANGLE_GAUSS], 1, 1);
    plat::SetDrawBlendMode(plat::kBlendAdd, Scaled(170, a));
    s.DrawImage(arrowX, y + 39, img[IMG_TRIANGLE_GAUSS], 1, 1);
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    s.DrawImage(arrowX, y + 39, img[IMG_TRIANGLE], 1, 1);
    DrawLeftOf(arrowX - 8, y + 40, Line(text, 43), kWhite, s.fonts[FONT_EDGE_26]);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void CParty::DrawAverageLevel(int x, int y, int r, int g, int b, int alpha) {
    if (!system) return;
    CGameSystem& s = *system;
    const int font = s.fonts[FONT_AA_26];
    // Without a menu the label is empty, and the level is still drawn.
    const std::u16string_view label = menu ? Line(menu->text, 20) : std::u16string_view();
    plat::SetDrawBright(r, g, b);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, FadeCapped(alpha)));
    plat::DrawString(x, y, label, kWhite, font);
    TextBuffer<32> level;
    level.AppendInt(GetAverageLevel());
    plat::DrawString(x + plat::GetStringWidth(label, font) + 8, y, level.View(), kWhite, font);
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// Rows, footer and cursor all derive from y + 30 and a step of 36, so a change to either has to be
// made in the backing, the loop, the footer and the cursor box alike.
void CParty::DrawRewardQueue(int x, int y, int cursor, int cursorFrame, int r, int g, int b, int alpha) {
    if (!system) return;
    CGameSystem& s = *system;
    // Capped in place because DrawCatalogLine below receives alpha itself, not the factor a.
    alpha = std::min(alpha, 255);
    const double a = FadeCapped(alpha);
    const int* img = s.systemImages;
    const int n = GetRewardQueueLength();
    // Three rewards give y + 153, while their rows start at y + 30, y + 66 and y + 102.
    const int backingBottom = y + kRowStep * n + 45;

    // The backing does not fade with the panel.
    plat::SetDrawBright(r, g, b);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 100);
    s.DrawImageStretched(x, y, x + kPanelWidth, backingBottom, img[IMG_GRADATION_W_RIGHT], 1, 1);
    plat::SetDrawBlendMode(plat::kBlendMul, 255);
    s.DrawImageStretched(x, y, x + kPanelWidth, backingBottom, img[IMG_GRADATION_W_RIGHT], 1, 1);
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 200);
    s.DrawImageStretched(x, backingBottom, x + kPanelWidth, backingBottom + 10, img[IMG_BAND_SHADOW_GRADATION], 1, 1);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);

    plat::DrawString(x + 40, y + 10, town ? Line(town->text, 285) : std::u16string_view(), kWhite,
                     s.fonts[FONT_EDGE_20]);

    const int rx = x + 40;
    int rows = 0;
    for (int i = 0; i < static_cast<int>(std::size(rewardQueue)); ++i) {
        const int code = rewardQueue[i];
        // The first code below 1 ends the list; entries behind such a gap are not drawn.
        if (code < 1) break;
        const int ry = y + 30 + kRowStep * i;
        s.DrawChoiceBase(rx, ry, kPlateWidth, r, g, b, Scaled(255, a), 4, 4);
        TextBuffer<1024> line;
        if (code < kRewardMoneyBase) {
            // The returned width places the count right behind the item's line. Without item data
            // it is 0 and the count moves to the start of the row.
            const int w =
                itemData ? itemData->DrawCatalogLine(rx + 8, ry + 4, code / 100, r, g, b, r, g, b, alpha, 0) : 0;
            line.Append(u"\u00d7").AppendInt(code % 100);
            plat::DrawString(rx + 8 + w, ry + 4, line.View(), kWhite, s.fonts[FONT_EDGE_26]);
        } else {
            line.AppendInt(code - kRewardMoneyBase).Append(u" ").Append(Line(text, 44));
            plat::DrawString(rx + 8, ry + 4, line.View(), kWhite, s.fonts[FONT_EDGE_26]);
        }
        rows = i + 1;
    }

    // The footer sits under the last row; with no rows, where a row before the first would be.
    const int ly = y + 30 + kRowStep * (rows - 1);
    plat::SetDrawBright(r, g, b);
    // With three rows ly is y + 102 and the footer starts at y + 162; with none ly is y - 6 and it
    // starts at y + 54. No blend mode is set between the loop and here, so the footer is drawn in
    // the one the rows left behind.
    s.DrawImageStretched(x, ly + 60, x + kPanelWidth, ly + 120, img[IMG_GRADATION_W_RIGHT], 1, 1);
    s.DrawImageStretched(x, ly + 60, x + kPanelWidth, ly + 120, img[IMG_GRADATION_W_RIGHT], 1, 1);
    plat::SetDrawBright(255, 255, 255);
    s.DrawImageStretched(x, ly + 120, x + kPanelWidth, ly + 130, img[IMG_BAND_SHADOW_GRADATION], 1, 1);
    s.DrawImageStretched(x, ly + 120, x + kPanelWidth, ly + 130, img[IMG_BAND_SHADOW_GRADATION], 1, 1);
    const std::u16string_view keys = town ? Line(town->text, 287) : std::u16string_view();
    plat::DrawString(x + 48, ly + 78, keys, kWhite, s.fonts[FONT_EDGE_36]);
    TextBuffer<32> count;
    count.AppendInt(openingChestKeys);
    plat::DrawString(x + 64 + plat::GetStringWidth(keys, s.fonts[FONT_EDGE_36]), ly + 63, count.View(),
                     plat::GetColour(r, g, b), s.fonts[FONT_EDGE_54]);

    // The limit is the size of the queue, not the number of rows drawn, so the box can also stand
    // on an empty place.
    if (cursor >= 0 && cursor < static_cast<int>(std::size(rewardQueue))) {
        const int cx = x + 40, cy = y + 30 + kRowStep * cursor;
        const int t = CGameSystem::Tween(kPlateWidth, 8, TWEEN_EASE_OUT, 4.0, cursorFrame);
        // The box closes in from both sides over 8 frames: once t reaches 732 it spans cx - 4 to
        // cx + 736, four pixels beyond the plate at each end.
        s.FillBox(cx - 736 + t, cy - 4, cx + 1468 - t, cy + 40, plat::GetColour(r, g, b), plat::kBlendAdd,
                  Scaled(128, a));
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}
