// Menu screen 3: the inventory in five tabs of 20-item pages. A view only: the input moves the tab, page and cell,
// which stay as they were between visits.
#include "menu/CMenu.h"

#include "items/CItemData.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace items_screen {

using uidraw::kWhite;
using uidraw::Line;
using uidraw::ResetDrawState;

// ItemsScreenState: 0 the tab row; (tab + 1) * 10 while browsing that tab's pages.
constexpr int kTabRow = 0;
// Tab 0 gives state 10 and tab 4 gives 50. The code here only tests for the tab row or for at
// least this step; the tab itself is read from itemTab, so the two must be set together.
constexpr int kBrowseStep = 10;

constexpr int kCellsPerPage = 20;
constexpr int kLastCell = kCellsPerPage - 1;
constexpr int kRowStep = 2; // two cells a row
// First cell of the bottom row, 18, which is also the distance a vertical wrap covers: up from
// cell 1 lands on 19.
constexpr int kLastRowOffset = kCellsPerPage - kRowStep;

enum class PageKind { SpItems, SubEquip, Materials, Provisions, SpecialItems };

// One tab's slice of the item ids. Ids run on without gaps from firstId, 20 to a page, so pages
// also fixes the last id: 501 with 4 pages covers 501 to 580.
struct Tab {
    int firstId;
    int pages;
    int iconCategory;
    PageKind page;
};
// The index in this table is the value of itemTab and also picks the text lines for labels, title
// and description, so reordering the rows means reordering those lines too.
constexpr Tab kTabs[] = {
    {1001, 6, ITEM_CATEGORY_SP, PageKind::SpItems},          {1, 7, ITEM_CATEGORY_SUB_EQUIP, PageKind::SubEquip},
    {501, 4, ITEM_CATEGORY_MATERIAL, PageKind::Materials},   {701, 4, ITEM_CATEGORY_PROVISION, PageKind::Provisions},
    {801, 3, ITEM_CATEGORY_SPECIAL, PageKind::SpecialItems},
};
constexpr int kTabCount = static_cast<int>(std::size(kTabs));
constexpr int kLastTab = kTabCount - 1;

constexpr int kPartyLineTabLabels = 120; // two lines a tab
constexpr int kPartyLineTabTitles = 130;
constexpr int kLineScreenTitle = 12;
constexpr int kLineTabDescriptions = 81;
// The white 48-pixel icon sheet.
constexpr int kIconSheet = 2;
// The item id whose information band is empty.
constexpr int kNoItem = 9999;

struct Rgb {
    int r, g, b;
};
Rgb Theme(const CMenu& m) {
    return {m.themeColor[0], m.themeColor[1], m.themeColor[2]};
}
// Integer division on each channel, so a channel of 255 divided by 5 becomes 51. The divisor must
// not be zero.
Rgb Div(Rgb c, int n) {
    return {c.r / n, c.g / n, c.b / n};
}
uint32_t Packed(Rgb c) {
    return plat::GetColour(c.r, c.g, c.b);
}
// Sets blend mode and brightness together. Both stay in force for later draws, which is why the
// callers end a run of layers with ResetDrawState.
void Blend(int mode, int param, Rgb tint) {
    plat::SetDrawBlendMode(mode, param);
    plat::SetDrawBright(tint.r, tint.g, tint.b);
}
constexpr Rgb kWhiteTint{255, 255, 255};

// Clamps the index, so a tab field outside the table reads the first or last row instead of memory
// beyond it.
const Tab& TabAt(int tab) {
    return kTabs[std::clamp(tab, 0, kLastTab)];
}

// Neighbours stand 154 pixels apart, but the selected tab takes double width, so 77 is added at it
// and again after it. With tab 2 selected the centres are 128, 282, 513, 744 and 898.
int TabCentreX(int i, int selected) {
    return 128 + 154 * i + (i >= selected ? 77 : 0) + (i > selected ? 77 : 0);
}

// The time is 64-bit so that callers can subtract from a frame count without overflow; it is
// brought into int range only here.
double EaseOutReal(int duration, int64_t t) {
    return CGameSystem::TweenReal(1.0, duration, TWEEN_EASE_OUT, 3, SaturateInt(t));
}

// The open look of the menu's backdrop with a half-tone layer in place of its slanted band.
void DrawHalfToneBackdrop(CMenu& m) {
    CGameSystem& s = *m.system;
    const int* img = s.systemImages;
    const Rgb theme = Theme(m);
    constexpr int W = plat::kScreenWidth, H = plat::kScreenHeight;
    // The layers depend on what is already drawn: the blurred capture goes down first, is
    // darkened, then multiplied by half the theme colour, and only then brightened by the additive
    // layers.
    Blend(plat::kBlendAlpha, 255, kWhiteTint);
    s.DrawImage(0, 0, s.workScreens[SCREEN_CAPTURE_BLUR], 1, 0);
    Blend(plat::kBlendAlpha, 128, kWhiteTint);
    plat::DrawBox(0, 0, W, H, plat::GetColour(0, 0, 0), true);
    s.DrawImageStretched(0, 0, W, H, img[IMG_GRADATION_W_RIGHT], 1, 0);
    Blend(plat::kBlendMul, 255, Div(theme, 2));
    s.DrawImageStretched(0, 0, W, H, img[IMG_GRADATION_W_DOWN], 1, 0);
    Blend(plat::kBlendAdd, 180, theme);
    s.DrawImageStretched(0, 0, W, H, img[IMG_GRADATION_W_UP], 1, 0);
    Blend(plat::kBlendAdd, 64, theme);
    s.DrawImage(960, 0, img[IMG_HALF_TONE_W2], 1, 0);
    ResetDrawState();
}

void DrawTabBand(CMenu& m) {
    CGameSystem& s = *m.system;
    // These edges hold while a tab is browsed. On the tab row they are replaced by a pair that
    // spreads from y 128 by up to 64 pixels each way.
    int top = 64, bottom = 192;
    if (m.itemsState == kTabRow) {
        // The band opens from the middle each time the tab row gets the focus from the bar.
        const int t = CGameSystem::Tween(64, 20, TWEEN_EASE_OUT, 3, s.frameCounter);
        top = 128 - t;
        bottom = 128 + t;
    }
    s.FillBox(0, top, plat::kScreenWidth, bottom, plat::GetColour(0, 0, 0), plat::kBlendAlpha, 170);
    // Black brightness turns the gradation into an eight-pixel shadow that follows the band's
    // lower edge, also while the band is opening.
    Blend(plat::kBlendAlpha, 200, {0, 0, 0});
    s.DrawImageStretched(0, bottom, plat::kScreenWidth, bottom + 8, s.systemImages[IMG_GRADATION_DOWN], 1, 1);
    ResetDrawState();
}

int CentredX(int x, std::u16string_view text, int font) {
    return x - plat::GetStringWidth(text, font) / 2;
}

void DrawTabs(CMenu& m) {
    CGameSystem& s = *m.system;
    const int* img = s.systemImages;
    const Rgb theme = Theme(m);
    const int f = s.frameCounter;
    // While browsing, the pop-in factors are skipped and the plates stand at their full 0.8 or 0.4
    // scale.
    const bool browsing = m.itemsState >= kBrowseStep;
    // The labels live in the party's text table. Without a party they become empty views, and the
    // plates and ring are still drawn.
    const TextTable* partyText = m.party ? &m.party->text : nullptr;
    const auto label = [&](int line) { return partyText ? Line(*partyText, line) : std::u16string_view(); };

    for (int i = 0; i < kTabCount; ++i) {
        const bool selected = i == m.itemTab;
        const int x = TabCentreX(i, m.itemTab);
        double scale = selected ? 0.8 : 0.4;
        if (!browsing) {
            // The tabs pop in two frames apart; a newly chosen tab pops again.
            scale *= EaseOutReal(10, int64_t{f} - 2 * i);
            // The wait until frame 10 keeps this factor from multiplying with the entry pop. A tab
            // chosen at frame 6 therefore shows its own pop only from frame 10 on, already part of
            // the way through.
            if (selected && f >= 10) scale *= EaseOutReal(10, m.itemTabFrame);
        }
        ResetDrawState();
        const Rgb plate = selected ? theme : Div(theme, 5);
        plat::SetDrawBright(plate.r, plate.g, plate.b);
        s.DrawRotatedImage(x, 128, scale, 0.0, img[IMG_RECT_ORNAMENT1], 1, 0, 0);
        const int shade = selected ? 255 : 50;
        plat::SetDrawBright(shade, shade, shade);
        s.DrawRotatedImage(x, 128, scale, 0.0, img[IMG_RECT_ORNAMENT2], 1, 0, 0);
        ResetDrawState();

        const std::u16string_view first = label(kPartyLineTabLabels + 2 * i);
        const std::u16string_view second = label(kPartyLineTabLabels + 2 * i + 1);
        if (selected) {
            const int aa54 = s.fonts[FONT_AA_54];
            Blend(plat::kBlendAlpha, 255, kWhiteTint);
            // The icon array holds five categories to a sheet, so sheet 2 starts at index 10 and
            // the tab's category is added to that.
            if (m.itemData)
                s.DrawRotatedImage(x, 128, 0.9, 0.0, m.itemData->icons[kIconSheet * 5 + kTabs[i].iconCategory], 1, 0,
                                   1);
            s.DrawGlowText(CentredX(x, first, aa54), 68, kWhite, theme.r, theme.g, theme.b, 128, 255, 64, aa54, first);
            s.DrawGlowText(CentredX(x, second, aa54), 136, kWhite, theme.r, theme.g, theme.b, 128, 255, 64, aa54,
                           second);
            // Two mirrored gradations meet at the tab's centre and form a 320-pixel strip. It is
            // drawn after the icon and before the title, so the title stays on top.
            Blend(plat::kBlendAlpha, 128, theme);
            s.DrawImageStretched(x - 160, 115, x, 146, img[IMG_GRADATION_W_LEFT], 1, 1);
            s.DrawImageStretched(x, 115, x + 160, 146, img[IMG_GRADATION_W_RIGHT], 1, 1);
            ResetDrawState();
            const std::u16string_view title = label(kPartyLineTabTitles + i);
            const int edge26 = s.fonts[FONT_EDGE_26];
            plat::DrawString(CentredX(x, title, edge26), 115, title, Packed(theme), edge26);
        } else {
            const int aa26 = s.fonts[FONT_AA_26];
            const uint32_t dim = Packed(Div(theme, 2));
            plat::SetDrawBlendMode(plat::kBlendAdd, 255);
            plat::DrawString(CentredX(x, first, aa26), 102, first, dim, aa26);
            plat::DrawString(CentredX(x, second, aa26), 128, second, dim, aa26);
        }
        ResetDrawState();
    }

    // The ring shrinks from 2.128 to 1.064 over the ten frames after each tab change.
    Blend(plat::kBlendAdd, 128, theme);
    const double ring = (1.6 - 0.8 * EaseOutReal(10, m.itemTabFrame)) * 1.33;
    s.DrawRotatedImage(TabCentreX(m.itemTab, m.itemTab), 128, ring, 0.0, img[IMG_RECT_ORNAMENT3], 1, 0, 0);
    ResetDrawState();
}

void DrawPage(CMenu& m) {
    if (!m.party) return;
    CParty& p = *m.party;
    const Rgb theme = Theme(m);
    const Tab& tab = TabAt(m.itemTab);
    // The page is visible while the tab row has the focus, but fainter, so a tab can be previewed
    // before it is opened.
    const int alpha = m.itemsState < kBrowseStep ? 100 : 255;
    // Becomes 1 twenty frames after the last reset of itemTabFrame. Changing tab, or cancelling
    // back to the tab row, sets it to 0 again.
    const int settled = m.itemTabFrame >= 20 ? 1 : 0;
    const int y = 368;
    // Each kind goes to its own CParty page drawer with the same position, cursor and colour
    // values. A new PageKind needs a case here, or its tab shows no page.
    switch (tab.page) {
    case PageKind::SpItems:
        p.DrawSpItemPage(y, m.itemPage, m.itemCursor, m.itemCursorFrame, theme.r, theme.g, theme.b, alpha, settled,
                         m.itemTabFrame, 0);
        break;
    case PageKind::SubEquip:
        p.DrawSubEquipPage(y, m.itemPage, m.itemCursor, m.itemCursorFrame, theme.r, theme.g, theme.b, alpha, settled,
                           m.itemTabFrame);
        break;
    case PageKind::Materials:
        p.DrawMaterialPage(y, m.itemPage, m.itemCursor, m.itemCursorFrame, theme.r, theme.g, theme.b, alpha, settled,
                           m.itemTabFrame);
        break;
    case PageKind::Provisions:
        p.DrawProvisionPage(y, m.itemPage, m.itemCursor, m.itemCursorFrame, theme.r, theme.g, theme.b, alpha, settled,
                            m.itemTabFrame, 0);
        break;
    case PageKind::SpecialItems:
        p.DrawSpecialItemPage(y, m.itemPage, m.itemCursor, m.itemCursorFrame, theme.r, theme.g, theme.b, alpha, settled,
                              m.itemTabFrame);
        break;
    }
}

// The item under the cursor, or 0 when the fields point outside the tab.
int ItemUnderCursor(const CMenu& m) {
    const Tab& tab = TabAt(m.itemTab);
    // Checking page and cell first keeps the sum inside this tab's id range. The result 0 is below
    // the first id of each tab, so it can stand for no item.
    if (m.itemPage < 0 || m.itemPage >= tab.pages || m.itemCursor < 0 || m.itemCursor > kLastCell) return 0;
    // Materials, page 1, cell 3 gives 501 + 20 + 3 = 524.
    return tab.firstId + m.itemPage * kCellsPerPage + m.itemCursor;
}

} // namespace items_screen

void CMenu::DrawItems() {
    using namespace items_screen;
    CGameSystem& s = *system;
    const Rgb theme = Theme(*this);

    // The backdrop spans the screen and has to come first; sparks, band, tabs, page and item
    // information are then layered over it in call order.
    DrawHalfToneBackdrop(*this);
    DrawDriftingSparks();
    DrawTabBand(*this);
    DrawTabs(*this);

    const std::u16string_view title = Line(text, kLineScreenTitle);
    uidraw::DrawRightAligned(1912, 10, title, Packed(theme), s.fonts[FONT_AA_54]);
    s.DrawTextLines(128 + 154 * std::clamp(itemTab, 0, kLastTab), 200, kWhite, 0, s.fonts[FONT_EDGE_20],
                    Line(text, kLineTabDescriptions + std::clamp(itemTab, 0, kLastTab)));
    DrawPage(*this);

    // A never-seen item keeps its band empty, even under the cursor.
    if (itemsState >= kBrowseStep && itemData) {
        const int id = ItemUnderCursor(*this);
        // The range tests come before the array read and protect it. An id of 0 from
        // ItemUnderCursor fails the first one and ends up as kNoItem.
        const int shown = id >= 1 && id < ITEM_ID_COUNT && itemSeen[id] >= 1 ? id : kNoItem;
        itemData->DrawItemInfo(826, shown, theme.r, theme.g, theme.b, themeColor[3], 255);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void CMenu::UpdateItems() {
    using namespace items_screen;
    CGameSystem& s = *system;
    // Saturating adds hold the two animation counters at their upper limit instead of overflowing
    // when a screen is left open for long.
    itemTabFrame = AddSaturate(itemTabFrame, 1);
    itemCursorFrame = AddSaturate(itemCursorFrame, 1);

    if (itemsState == kTabRow) {
        const bool right = s.IsTriggered(BUTTON_RIGHT) != 0;
        // Right wins when both directions are triggered in the same frame.
        if (right || s.IsTriggered(BUTTON_LEFT)) {
            // Both branches wrap and also repair a value outside the table: right leads to tab 0,
            // left to the last tab.
            if (right)
                itemTab = itemTab >= kLastTab || itemTab < 0 ? 0 : itemTab + 1;
            else
                itemTab = itemTab <= 0 || itemTab > kLastTab ? kLastTab : itemTab - 1;
            // Tabs differ in length, so the old page may not exist in the new one: page 6 is valid
            // in the seven-page tab but not in a three-page one.
            itemCursor = 0;
            itemPage = 0;
            itemCursorFrame = 0;
            itemTabFrame = 0;
            s.PlaySystemSe(SE_SELECT);
        } else if (s.IsTriggered(BUTTON_OK)) {
            // Page and cell stay: the tab opens where it was left.
            itemsState = (itemTab + 1) * kBrowseStep;
            itemCursorFrame = 0;
            s.frameCounter = 0;
            s.PlaySystemSe(SE_DECISION);
        } else if (s.IsTriggered(BUTTON_CANCEL)) {
            screen = MENU_BAR;
            // DrawBar reads this counter. The bar's phase is left alone, so an open bar returns
            // without its opening fade, and only the dark strip along its top builds up again.
            s.frameCounter = 0;
            itemTabFrame = 0;
            s.PlaySystemSe(SE_CANCEL);
        }
        return;
    }

    const int lastPage = TabAt(itemTab).pages - 1;
    // Cells are numbered row by row, so even ones are on the left and odd ones on the right.
    const bool leftColumn = itemCursor % 2 == 0;
    bool moved = true;
    if (s.IsTriggered(BUTTON_RIGHT)) {
        if (leftColumn) {
            ++itemCursor;
        } else {
            // Stepping off the right column keeps the row and enters the next page on its left:
            // page 2, cell 5 becomes page 3, cell 4. The last page wraps to the first.
            --itemCursor;
            itemPage = itemPage >= lastPage ? 0 : itemPage + 1;
        }
    } else if (s.IsTriggered(BUTTON_LEFT)) {
        if (leftColumn) {
            // The mirror case: page 0, cell 4 of a seven-page tab becomes page 6, cell 5.
            ++itemCursor;
            itemPage = itemPage <= 0 ? lastPage : itemPage - 1;
        } else {
            --itemCursor;
        }
    } else if (s.IsTriggered(BUTTON_UP)) {
        // Up and down wrap within the page and keep the column, since both distances are even.
        itemCursor = itemCursor < kRowStep ? itemCursor + kLastRowOffset : itemCursor - kRowStep;
    } else if (s.IsTriggered(BUTTON_DOWN)) {
        itemCursor = itemCursor >= kLastRowOffset ? itemCursor - kLastRowOffset : itemCursor + kRowStep;
    } else {
        // Cancel is looked at only when no direction was triggered, so a move takes precedence in
        // a shared frame.
        moved = false;
        if (s.IsTriggered(BUTTON_CANCEL)) {
            itemsState = kTabRow;
            // Restarts the ring and the selected tab's pop. The system's frameCounter is not
            // reset, so the band does not start opening from nothing again.
            itemTabFrame = 0;
            s.PlaySystemSe(SE_CANCEL);
        }
    }
    if (moved) {
        itemCursorFrame = 0;
        s.PlaySystemSe(SE_SELECT);
    }
}
