// Choice plates and the two choice lists: the shared-cursor list at the right screen edge and the boxed popup list.
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"

#include "platform/plat.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr int kMaxChoices = 10;
constexpr int kRowPitch = 36;
constexpr int kListRight = 1884; // right edge of the shared-cursor list
using uidraw::kWhite;
// Bounds the scan in TextOf, so a text with neither a zero nor a carriage return is cut at this
// length.
constexpr size_t kTextLimit = 9995;

// A blend parameter k scaled by an opacity (values above 255 count as 255).
int Scaled(int k, int alpha) {
    // The cap applies only from above, and the product truncates: 200 at alpha 128 gives 200 * 128
    // / 255 = 100.
    return uidraw::Scaled(k, uidraw::FadeCapped(alpha));
}

// The choice plate in the given colour, blend mode and opacity: left cap, stretched middle, right cap.
void DrawChoicePlate(CGameSystem& s, int x, int y, int w, int red, int green, int blue, int mode, int alpha) {
    // Brightness and blend mode stay set on return, so both callers finish with EndWidget.
    plat::SetDrawBright(red, green, blue);
    plat::SetDrawBlendMode(mode, Scaled(255, alpha));
    s.DrawImage(x, y, s.systemImages[IMG_CHOICE_BASE1_1], 1, 0);
    // The middle runs from x + 80 to x + w - 10, so w has to exceed 90. The callers raise it to at
    // least 100, which leaves 10 pixels.
    s.DrawImageStretched(x + 80, y, x + w - 10, y + 36, s.systemImages[IMG_CHOICE_BASE1_2], 1, 0);
    s.DrawImage(x + w - 10, y, s.systemImages[IMG_CHOICE_BASE1_3], 1, 0);
}

// A zero-terminated text up to its end or a carriage return.
std::u16string_view TextOf(const char16_t* text) {
    size_t n = 0;
    while (n < kTextLimit && text[n] != 0 && text[n] != u'\r')
        ++n;
    return {text, n};
}

// The first rows entries of the list (at most ten); absent ones stay null.
struct Choices {
    // A null entry still takes up its row: the menus skip drawing it, but the rows below keep
    // their positions.
    const char16_t* texts[kMaxChoices] = {};
    int rows = 0;

    Choices(int count, std::initializer_list<const char16_t*> list) {
        // A negative count gives no rows. A count beyond the list's length leaves the surplus rows
        // null, and list entries beyond the count are dropped.
        rows = std::clamp(count, 0, kMaxChoices);
        int i = 0;
        for (const char16_t* t : list) {
            if (i >= rows) break;
            texts[i++] = t;
        }
    }

    // All rows share the width of the longest text plus 48, at least 128.
    int PlateWidth(int font) const {
        int width = 128;
        for (int i = 0; i < rows; ++i)
            if (texts[i]) width = std::max(width, plat::GetStringWidth(TextOf(texts[i]), font) + 48);
        return width;
    }
};

// Puts back unblended, untinted drawing so that the widget's colour does not carry over into
// whatever is drawn next.
void EndWidget() {
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
}

} // namespace

void CGameSystem::DrawChoiceBase(int x, int y, int width, int red, int green, int blue, int alpha, int shadowDx,
                                 int shadowDy) {
    const int w = std::max(width, 100);
    // The shadow is 48 high against the plate's 36, so the 6 taken off here centres it on the
    // plate when both offsets are 0. Its joints then coincide with the plate's: sx + 86 is x + 80,
    // and sx + w - 4 is x + w - 10.
    const int sx = x + shadowDx - 6, sy = y + shadowDy - 6;
    // Only the blend mode is set here, so the shadow takes the brightness in force at the call.
    // Callers that have tinted the drawing must return to white first.
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(200, alpha));
    DrawImage(sx, sy, systemImages[IMG_CHOICE_BASE_SHADOW1_1], 1, 0);
    DrawImageStretched(sx + 86, sy, sx + w - 4, sy + 48, systemImages[IMG_CHOICE_BASE_SHADOW1_2], 1, 0);
    DrawImage(sx + w - 4, sy, systemImages[IMG_CHOICE_BASE_SHADOW1_3], 1, 0);

    DrawChoicePlate(*this, x, y, w, red, green, blue, plat::kBlendAlpha, alpha);
    EndWidget();
}

// Adds the plate's colour to the background instead of covering it, and draws no shadow.
void CGameSystem::DrawChoiceBaseFlat(int x, int y, int width, int red, int green, int blue, int alpha) {
    const int w = std::max(width, 100);
    DrawChoicePlate(*this, x, y, w, red, green, blue, plat::kBlendAdd, alpha);
    EndWidget();
}

void CGameSystem::DrawGradationPlate(int x, int y, int width, int red, int green, int blue, int alpha) {
    // There is no right cap here: the stretched part runs to x + w, and the minimum of 120 keeps
    // it at least 40 wide.
    const int w = std::max(width, 120);
    plat::SetDrawBright(red, green, blue);
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, alpha));
    DrawImage(x, y, systemImages[IMG_CHOICE_BASE_GRADATION1_1], 1, 0);
    DrawImageStretched(x + 80, y, x + w, y + 44, systemImages[IMG_CHOICE_BASE_GRADATION1_2], 1, 0);
    EndWidget();
}

// Highlights the row at choiceCursor and times its flash by choiceTimer, both of which
// UpdateChoiceCursor changes. A cursor outside the rows, or on a null entry, leaves no row
// highlighted.
void CGameSystem::DrawChoiceMenu(int y, int count, int red, int green, int blue,
                                 std::initializer_list<const char16_t*> texts) {
    const int font = fonts[FONT_EDGE_26];
    const Choices choices(count, texts);
    const int plate = choices.PlateWidth(font);
    const int phase = AnimPhase(60);
    for (int i = 0; i < choices.rows; ++i) {
        if (!choices.texts[i]) continue;
        const std::u16string_view text = TextOf(choices.texts[i]);
        const int rowY = y + kRowPitch * i;
        if (i != choiceCursor) {
            // Plates end at x 1884 and texts 24 further in, at 1860, so rows of different text
            // length line up on the right.
            DrawChoiceBase(kListRight - plate, rowY, plate, red, green, blue, 255, 5, 5);
            plat::DrawString(kListRight - plat::GetStringWidth(text, font) - 24, rowY + 4, text, kWhite, font);
            continue;
        }
        plat::SetDrawBright(red, green, blue);
        plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
        DrawImageStretched(960, rowY, 1920, rowY + 36, systemImages[IMG_GRADATION_LEFT], 1, 1);
        // The sweep runs on the play clock, so it keeps its phase when the cursor moves.
        plat::SetDrawBlendMode(plat::kBlendAdd, 480 - 8 * phase);
        // The left edge moves out from 1920 as the tween grows, while the blend amount drops from
        // 480 at phase 0 to 240 at phase 30. The sweep therefore stays strong early on and fades
        // as it widens.
        DrawImageStretched(1920 - Tween(1920, 60, TWEEN_EASE_OUT, 2.0, phase), rowY, 1920, rowY + 36,
                           systemImages[IMG_GRADATION_LEFT], 1, 1);
        // Back to white before DrawChoiceBase, whose shadow would otherwise be tinted with the row
        // colour.
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        DrawChoiceBase(kListRight - plate - 24, rowY, plate, red, green, blue, 255, 5, 5);
        plat::DrawString(kListRight - plat::GetStringWidth(text, font) - 48, rowY + 4, text, kWhite, font);
        // The flash shrinks from far outside onto the shifted plate after each cursor move.
        const int t640 = Tween(640, 10, TWEEN_EASE_OUT, 4.0, choiceTimer);
        const int t8 = Tween(8, 6, TWEEN_EASE_OUT, 4.0, choiceTimer);
        // At the tweens' end values, 640 and 8, the box stands 4 pixels outside the plate on every
        // side. With a plate of 200 it spans x 1656 to 1864 around a plate at 1660 to 1860, and
        // rowY - 4 to rowY + 40 around a height of 36.
        FillBox(kListRight - plate - 668 + t640, rowY - 12 + t8, kListRight + 620 - t640, rowY + 48 - t8,
                plat::GetColour(red, green, blue), plat::kBlendAdd, 128);
    }
    EndWidget();
}

// The left-aligned counterpart of DrawChoiceMenu. Cursor and timer come from the caller, so
// choiceCursor and choiceTimer play no part here.
void CGameSystem::DrawPopupChoiceMenu(int x, int y, int count, int cursor, int timer, int red, int green, int blue,
                                      std::initializer_list<const char16_t*> texts) {
    const int font = fonts[FONT_EDGE_26];
    const Choices choices(count, texts);
    const int plate = choices.PlateWidth(font);
    const int phase = AnimPhase(60);

    plat::SetDrawBright(red, green, blue);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
    // Each pass deepens the backdrop.
    for (int pass = 0; pass < 3; ++pass)
        DrawImageStretched(x - 8, y - 8, x + 3 * plate + 8, y + kRowPitch * choices.rows + 8,
                           systemImages[IMG_GRADATION_W_RIGHT], 1, 1);
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);

    for (int i = 0; i < choices.rows; ++i) {
        if (!choices.texts[i]) continue;
        const std::u16string_view text = TextOf(choices.texts[i]);
        const int rowY = y + kRowPitch * i;
        if (i != cursor) {
            DrawChoiceBase(x, rowY, plate, red, green, blue, 255, 5, 5);
            plat::DrawString(x + 12, rowY + 4, text, kWhite, font);
            continue;
        }
        // The selected row moves 24 to the right, and its glow, sweep, plate, text and flash are
        // all placed from this edge.
        const int left = x + 24;
        plat::SetDrawBright(red, green, blue);
        plat::SetDrawBlendMode(plat::kBlendAdd, 128);
        DrawImageStretched(left + 12, rowY, left + 2 * plate, rowY + 36, systemImages[IMG_GRADATION_W_RIGHT], 1, 1);
        plat::SetDrawBlendMode(plat::kBlendAdd, 480 - 8 * phase);
        // Mirrors the sweep of DrawChoiceMenu: the left edge stays fixed and the right one travels
        // up to three plate widths, matching the reach of the backdrop.
        DrawImageStretched(left + 12, rowY, left + 12 + Tween(3 * plate, 60, TWEEN_EASE_OUT, 2.0, phase), rowY + 36,
                           systemImages[IMG_GRADATION_RIGHT], 1, 1);
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        DrawChoiceBase(left, rowY, plate, red, green, blue, 255, 5, 5);
        plat::DrawString(left + 12, rowY + 4, text, kWhite, font);
        const int t640 = Tween(640, 10, TWEEN_EASE_OUT, 4.0, timer);
        const int t8 = Tween(8, 6, TWEEN_EASE_OUT, 4.0, timer);
        // The flash closes in from 644 pixels beyond each end of the plate to 4, as t640 goes from
        // 0 to 640.
        FillBox(left - 644 + t640, rowY - 12 + t8, left + plate + 644 - t640, rowY + 48 - t8,
                plat::GetColour(red, green, blue), plat::kBlendAdd, 128);
    }
    EndWidget();
}
