// Item pages: the layout every item category's page shares, and the main SP item and material pages.
#include "party/CParty.h"
#include "party/ItemPageLayout.h"

#include "items/CItemData.h"
#include "menu/CMenu.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <cstdint>

namespace itempage {
namespace {

using uidraw::kWhite;
using uidraw::Scaled;
// Callers' positions are used in sums; beyond this distance from the screen nothing could show anyway.
constexpr int kFar = 1 << 20;

// Every motion on the page shares this ease-out curve, so callers choose just the distance, the
// length in frames and the elapsed frame.
int Tween(int target, int duration, int t) {
    return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, 4.0, t);
}

// Four sparks on the frame the cursor moved, then one on every sixth frame, at (x, y) in pixels.
void SpawnCursorSparks(CGameSystem& s, int x, int y, int cursorFrame, int r, int g, int b) {
    // Frame 0 and any negative frame count as the burst, so holding cursorFrame at 0 over several
    // draws spawns four sparks on each of them.
    const bool burst = cursorFrame <= 0;
    // The steady sparks follow the game's frame counter and not cursorFrame, so the first one
    // after a burst can come anywhere from one to six frames later.
    if (!burst && s.frameCounter % 6 != 0) return;
    const int count = burst ? 4 : 1;
    for (int k = 0; k < count; ++k) {
        // The draws are taken in this order so that a seeded run repeats exactly.
        const int speed = burst ? 100 + plat::Rand(800) : 40 + plat::Rand(400);
        const int speedDivisor = 115 + plat::Rand(10);
        const int direction = CGameSystem::RandomSigned(35999);
        const int turn = CGameSystem::RandomSigned(100);
        const int size = burst ? 100 + plat::Rand(1200) : 100 + plat::Rand(400);
        const int sizeDivisor = 115 + plat::Rand(10);
        // Positions are passed in hundredths of a pixel. The clamp on the page's y keeps the
        // product within int: 1048576 * 100 is about 105 million.
        s.SpawnOverlayParticle(x * 100, y * 100, r, g, b, r, g, b, speed, speedDivisor, direction, turn, size,
                               sizeDivisor, 1200, -100, 1);
    }
}

} // namespace

// The result is a divisor for colour channels: 1 keeps them, 3 turns 255 into 85. An item must be
// both held and seen to stay bright, and an id outside the tables is dimmed without being looked
// up.
int HeldDim(int id) {
    if (id < 0 || id >= ITEM_ID_COUNT) return 3;
    return itemCount[id] == 0 || itemSeen[id] == 0 ? 3 : 1;
}

// Draws back to front: band, arrows, gradients, icon, title, rows, cursor box, page number. An
// invalid page loses its rows and number but keeps the frame around them. Ids from firstId up to
// the last row of the last page must be valid indexes of itemCount, which is read here without a
// further check.
void DrawItemPage(CParty& party, const ItemPageStyle& style, const ItemPageState& st, const int (&dims)[kRows]) {
    if (!party.system || !party.itemData) return;
    CGameSystem& s = *party.system;
    CItemData& items = *party.itemData;
    const int y = std::clamp(st.y, -kFar, kFar);
    const int r = st.r, g = st.g, b = st.b;
    const double a = std::clamp(st.alpha, 0, 255) / 255.0;
    const bool settled = st.settled != 0;
    const int openFrame = st.openFrame;
    // The gradients reach full strength after 10 frames, while the band needs 20 to reach its
    // height of 444.
    const double open = settled ? 1.0 : std::clamp(openFrame * 0.1, 0.0, 1.0);
    const int height = settled ? 444 : Tween(444, 20, openFrame);
    const bool pageValid = st.page >= 0 && st.page < style.pageCount;

    s.FillBox(0, y, 1920, y + height, 0, plat::kBlendAlpha, Scaled(200, a));

    // An arrowLeft of 0 means the page has no arrows, whatever arrowRight holds.
    if (style.arrowLeft != 0) {
        // Integer division moves each arrow one pixel outward for every five steps of the phase,
        // so phase 12 puts both 2 pixels away from their base position.
        const int phase = s.AnimPhase(30);
        s.DrawStatArrow(style.arrowLeft - phase / 5, y + 222, 0, 3, 0.5, 0);
        s.DrawStatArrow(style.arrowRight + phase / 5, y + 222, 0, 1, 0.5, 0);
    }

    plat::SetDrawBright(r, g, b);
    const int gradUp = s.systemImages[IMG_GRADATION_UP], gradDown = s.systemImages[IMG_GRADATION_DOWN];
    // The same two images are laid down twice, first blended and then added, each pass with its
    // own strength from the style. The lower one stays at y + 444 from the start and does not
    // follow the growing band.
    for (const int mode : {plat::kBlendAlpha, plat::kBlendAdd}) {
        const int k = mode == plat::kBlendAlpha ? style.gradationAlpha : style.gradationAdd;
        plat::SetDrawBlendMode(mode, static_cast<int>(k * a * open));
        s.DrawImageStretched(0, y - 100, 1920, y, gradUp, 1, 0);
        s.DrawImageStretched(0, y + 444, 1920, y + 544, gradDown, 1, 0);
    }

    // The shadow under the band's lower edge while it opens.
    plat::SetDrawBright(255, 255, 255);
    plat::SetDrawBlendMode(plat::kBlendMul, Scaled(170, a));
    s.DrawImageStretched(0, y + height, 1920, y + height + 8, gradDown, 1, 0);

    const int iconX = settled ? 72 : 136 - Tween(64, 20, openFrame);
    const int icon = items.icons[style.iconEntry];
    plat::SetDrawBlendMode(plat::kBlendAlpha, Scaled(255, a));
    // A tinted icon gets a coloured pass here and then a half-strength additive white pass from
    // the shared draw below. For a plain icon that shared draw is the only one.
    if (style.tintedIcon) {
        plat::SetDrawBright(r, g, b);
        s.DrawRotatedImage(iconX, y - 56, 0.5, 0.0, icon, 1, 0, 1);
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendAdd, Scaled(128, a));
    }
    s.DrawRotatedImage(iconX, y - 56, 0.5, 0.0, icon, 1, 0, 1);

    plat::SetDrawBlendMode(plat::kBlendNone, 0);
    const int titleX = settled ? 100 : 164 - Tween(64, 20, openFrame);
    const int fullAlpha = Scaled(255, a);
    // The title gains 20 alpha per frame: 100 at frame 5, and the full 255 from frame 13, where
    // 260 is capped. The product is taken in 64 bits so that a large openFrame cannot overflow.
    const int titleAlpha =
        settled ? fullAlpha : static_cast<int>(std::min<int64_t>(int64_t{20} * openFrame, fullAlpha));
    s.DrawGlowText(titleX, y - 88, kWhite, r, g, b, 64, titleAlpha, 85, s.fonts[FONT_AA_88],
                   TextOf(party.text.Get(style.titleLine)));

    if (style.removeEntry) {
        // The plate spans both 820-pixel columns, 140 to 1780, which is why its text is centred on
        // 960.
        s.DrawChoiceBase(140, y + 24, 1640, 200, 200, 200, fullAlpha, 4, 4);
        plat::SetDrawBlendMode(plat::kBlendAlpha, fullAlpha);
        const std::u16string_view remove = TextOf(party.text.Get(50));
        const int font = s.fonts[FONT_EDGE_26];
        plat::DrawString(960 - plat::GetStringWidth(remove, font) / 2, y + 28, remove, plat::GetColour(170, 170, 170),
                         font);
    }

    if (pageValid) {
        TextBuffer<32> count;
        for (int i = 0; i < kRows; ++i) {
            const int column = i % 2, line = i / 2;
            // Items run left to right, then down: on page 2, i = 3 is firstId + 43, in the right
            // column of the second line.
            const int id = style.firstId + 20 * st.page + i;
            // Rows come in from 1920 pixels to the left over 10 frames, each line one frame after
            // the line above. At openFrame 4 the fourth line is at its frame 1. Both cells of a
            // line move together.
            const int rx = settled
                               ? 140 + 820 * column
                               : 140 + 820 * column - 1920 + Tween(1920, 10, SaturateInt(int64_t{openFrame} - line));
            const int ry = y + style.rowTop + 36 * line;
            // Anything but 3 counts as 1, so a zero left in dims cannot become a division by zero.
            const int d = dims[i] == 3 ? 3 : 1;
            // The count's plate starts at 702, inside the 732-wide plate of the name, and has to
            // be drawn first so that the name's plate covers the overlap.
            s.DrawChoiceBase(rx + 702, ry, 118, (r / 2) / d, (g / 2) / d, (b / 2) / d, fullAlpha, 4, 4);
            s.DrawChoiceBase(rx, ry, 732, r / d, g / d, b / d, fullAlpha, 4, 4);
            plat::SetDrawBlendMode(plat::kBlendAlpha, fullAlpha);
            // The buffer is shared by all rows; without Clear each count would be appended to the
            // ones before it.
            count.Clear().Append(u"x").AppendInt(itemCount[id]);
            plat::DrawString(rx + 738, ry + 6, count.View(), plat::GetColour(255 / d, 255 / d, 255 / d),
                             s.fonts[FONT_EDGE_26]);
            // Plain lines keep their full colours even on a dimmed row, where only the plates and
            // the count darken. The other style divides the line's colours as well.
            if (style.lines == LineColours::Plain)
                items.DrawItemLine(rx + 6, ry + 5, id, 255, 255, 255, r, g, b, fullAlpha, 1);
            else
                items.DrawItemLine(rx + 6, ry + 5, id, 255 / d, 255 / d, 255 / d, r / d, g / d, b / d, fullAlpha, 0);
        }
    }

    // The box sits on the settled row even while the rows slide in; the picker's remove entry is its first row pair.
    const int cursorCells = style.removeEntry ? kRows + 2 : kRows;
    if (st.cursor >= 0 && st.cursor < cursorCells) {
        // With a remove entry, cursor 0 and 1 give pair -1, the line above the items, and item i
        // answers to cursor i + 2. Cursor 5 is then pair 1, right column: item 3.
        const int pair = style.removeEntry ? st.cursor / 2 - 1 : st.cursor / 2;
        const int bx = 140 + 820 * (st.cursor % 2);
        const int by = y + style.rowTop + 36 * pair;
        // The box starts oversized and closes in, horizontally over 10 frames and vertically over
        // 6. It comes to rest from bx - 4 to bx + 824 and from by - 4 to by + 40.
        const int t1 = Tween(500, 10, st.cursorFrame), t2 = Tween(8, 6, st.cursorFrame);
        plat::SetDrawBright(255, 255, 255);
        s.FillBox(bx - 504 + t1, by - 12 + t2, bx + 1324 - t1, by + 48 - t2, plat::GetColour(r, g, b), plat::kBlendAdd,
                  Scaled(128, a));
        if (style.sparks) SpawnCursorSparks(s, bx, by + 26, st.cursorFrame, r, g, b);
    }

    if (pageValid) {
        // The picker's number sits lower by as much as its rows.
        const int numberY = y + style.rowTop - 42;
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendAlpha, fullAlpha);
        TextBuffer<32> text;
        text.Append(u"/").AppendInt(style.pageCount);
        // The number is laid out from the right: the total ends at 1766 and the current page ends
        // 5 pixels before it. The total's width must be taken before the buffer is cleared for the
        // page.
        const int w1 = plat::GetStringWidth(text.View(), s.fonts[FONT_EDGE_36]);
        plat::DrawString(1766 - w1, numberY + 5, text.View(), kWhite, s.fonts[FONT_EDGE_36]);
        text.Clear().AppendInt(st.page + 1);
        const int w2 = plat::GetStringWidth(text.View(), s.fonts[FONT_EDGE_88]);
        plat::DrawString(1766 - w1 - 5 - w2, numberY - 46, text.View(), kWhite, s.fonts[FONT_EDGE_88]);
    }

    plat::SetDrawBlendMode(plat::kBlendNone, 0);
    plat::SetDrawBright(255, 255, 255);
}

} // namespace itempage

using itempage::ItemPageState;
using itempage::ItemPageStyle;

void CParty::DrawSpItemPage(int y, int page, int cursor, int cursorFrame, int r, int g, int b, int alpha, int settled,
                            int openFrame, int spMode) {
    ItemPageStyle style;
    style.firstId = ITEM_SP_FIRST;
    style.pageCount = 6;
    style.titleLine = 71;
    style.iconEntry = 15 + ITEM_CATEGORY_SP;
    style.sparks = true;
    style.lines = itempage::LineColours::Dimmed;

    // For a page out of range the array stays zero, which does no harm because DrawItemPage then
    // draws no rows.
    int dims[itempage::kRows] = {};
    if (page >= 0 && page < style.pageCount) {
        // A slot outside the weapon's ten accepts nothing.
        const int slot = menu ? menu->spSlotCursor : -1;
        const bool slotValid = slot >= 0 && slot < 10;
        for (int i = 0; i < itempage::kRows; ++i) {
            const int id = style.firstId + 20 * page + i;
            dims[i] = itempage::HeldDim(id);
            // In this mode a held item is also dimmed when the selected slot does not accept it.
            // slotValid is tested first so that a missing menu or a cursor out of range never
            // indexes the table; every row is dimmed then.
            if (spMode != 0 && (!slotValid || spItemSlots[id - 1000][slot] == 0)) dims[i] = 3;
        }
    }
    itempage::DrawItemPage(*this, style,
                           ItemPageState{y, page, cursor, cursorFrame, r, g, b, alpha, settled, openFrame}, dims);
}

// Rows are dimmed by possession alone. Sparks and line colours are not set here, so they follow
// the defaults of ItemPageStyle.
void CParty::DrawMaterialPage(int y, int page, int cursor, int cursorFrame, int r, int g, int b, int alpha, int settled,
                              int openFrame) {
    ItemPageStyle style;
    style.firstId = ITEM_MATERIAL_FIRST;
    style.pageCount = 4;
    style.titleLine = 73;
    style.iconEntry = 15 + ITEM_CATEGORY_MATERIAL;

    int dims[itempage::kRows] = {};
    if (page >= 0 && page < style.pageCount)
        for (int i = 0; i < itempage::kRows; ++i)
            dims[i] = itempage::HeldDim(style.firstId + 20 * page + i);
    itempage::DrawItemPage(*this, style,
                           ItemPageState{y, page, cursor, cursorFrame, r, g, b, alpha, settled, openFrame}, dims);
}
