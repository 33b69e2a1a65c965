// The provision, special-item and sub-equipment pages (inventory, equipment picker and workshop), all on the shared
// item-page layout.
#include "party/CParty.h"
#include "party/ItemPageLayout.h"

#include "items/CItemData.h"

namespace {

using itempage::ItemPageState;
using itempage::ItemPageStyle;
using itempage::kRows;

// Shared by the sub-equipment page, the picker and the workshop through SubEquipStyle, so all
// three accept the same page numbers.
constexpr int kSubEquipPages = 7;

// WorkshopRowType
constexpr int WORKSHOP_PLAIN = 0;
// For the upgrade type the stored state is a yes or no, with 0 dimming the row.
constexpr int WORKSHOP_UPGRADE = 1;
// For the craft type the stored state is a craft state, and anything but CRAFT_READY dims the row.
constexpr int WORKSHOP_CRAFT = 2;
// For this type the state is worked out anew on each draw from the price limit, giving 1 or 0.
constexpr int WORKSHOP_AFFORDABLE = 3;

// The common starting point of the three sub-equipment pages. It returns a fresh copy each time,
// so a caller can change fields without affecting the others.
ItemPageStyle SubEquipStyle() {
    ItemPageStyle style;
    style.firstId = ITEM_SUB_EQUIP_FIRST;
    style.pageCount = kSubEquipPages;
    style.titleLine = 72;
    style.iconEntry = 15 + ITEM_CATEGORY_SUB_EQUIP;
    style.gradationAlpha = 128;
    style.gradationAdd = 64;
    style.arrowLeft = 88;
    style.arrowRight = 1832;
    return style;
}

// Tested before an item id is formed from the page, since a page outside the range would lead to
// ids of another item category or beyond the tables.
bool PageValid(const ItemPageStyle& style, int page) {
    return page >= 0 && page < style.pageCount;
}

// Item ids advance by 20 per page, so row 5 of page 2 is firstId + 45. On an invalid page dims is
// left untouched, which is why callers zero it first.
void FillHeldDims(const ItemPageStyle& style, int page, int (&dims)[kRows]) {
    if (!PageValid(style, page)) return;
    for (int i = 0; i < kRows; ++i)
        dims[i] = itempage::HeldDim(style.firstId + 20 * page + i);
}

} // namespace

void CParty::DrawSubEquipPage(int y, int page, int cursor, int cursorFrame, int r, int g, int b, int alpha, int settled,
                              int openFrame) {
    const ItemPageStyle style = SubEquipStyle();
    int dims[kRows] = {};
    FillHeldDims(style, page, dims);
    // The state is filled by position, so the order of these arguments must match the fields of
    // ItemPageState.
    itempage::DrawItemPage(*this, style,
                           ItemPageState{y, page, cursor, cursorFrame, r, g, b, alpha, settled, openFrame}, dims);
}

void CParty::DrawEquipPickerPage(int y, int page, int cursor, int cursorFrame, int r, int g, int b, int alpha,
                                 int settled, int openFrame) {
    ItemPageStyle style = SubEquipStyle();
    // Compared with the plain page, both arrows move 12 pixels inwards, and the rows get their own
    // top beside the added remove entry.
    style.arrowLeft = 100;
    style.arrowRight = 1820;
    style.rowTop = 60;
    style.removeEntry = true;
    style.sparks = true;
    int dims[kRows] = {};
    FillHeldDims(style, page, dims);
    itempage::DrawItemPage(*this, style,
                           ItemPageState{y, page, cursor, cursorFrame, r, g, b, alpha, settled, openFrame}, dims);
}

void CParty::DrawSpecialItemPage(int y, int page, int cursor, int cursorFrame, int r, int g, int b, int alpha,
                                 int settled, int openFrame) {
    ItemPageStyle style;
    style.firstId = ITEM_SPECIAL_FIRST;
    style.pageCount = 3;
    style.titleLine = 75;
    style.iconEntry = 15 + ITEM_CATEGORY_SPECIAL;
    int dims[kRows] = {};
    FillHeldDims(style, page, dims);
    itempage::DrawItemPage(*this, style,
                           ItemPageState{y, page, cursor, cursorFrame, r, g, b, alpha, settled, openFrame}, dims);
}

// craftMode 1 shades the rows by whether they can be made; any other value shades them by what is
// held, as on the other pages.
void CParty::DrawProvisionPage(int y, int page, int cursor, int cursorFrame, int r, int g, int b, int alpha,
                               int settled, int openFrame, int craftMode) {
    ItemPageStyle style;
    style.firstId = ITEM_PROVISION_FIRST;
    style.pageCount = 4;
    style.titleLine = 74;
    style.iconEntry = 20 + ITEM_CATEGORY_PROVISION;
    style.tintedIcon = true;
    int dims[kRows] = {};
    if (craftMode == 1) {
        // Shaded by what could be cooked now, whatever is in stock.
        style.lines = itempage::LineColours::Dimmed;
        // Without item data, or on an invalid page, the shades stay 0.
        if (PageValid(style, page) && itemData)
            for (int i = 0; i < kRows; ++i)
                dims[i] = itemData->GetProvisionCraftState(style.firstId + 20 * page + i) == CRAFT_READY ? 1 : 3;
    } else {
        FillHeldDims(style, page, dims);
    }
    itempage::DrawItemPage(*this, style,
                           ItemPageState{y, page, cursor, cursorFrame, r, g, b, alpha, settled, openFrame}, dims);
}

// Works in two steps: the first fills workshopShades, which outlives the call, and the second
// turns those states into the 1 (normal) or 3 (dimmed) of the page layout. The plain type skips
// the first step and asks for the held state directly.
void CParty::DrawWorkshopPage(int y, int page, int cursor, int cursorFrame, int r, int g, int b, int alpha, int settled,
                              int openFrame, int type) {
    ItemPageStyle style = SubEquipStyle();
    style.lines = itempage::LineColours::Dimmed;
    const bool pageValid = PageValid(style, page);

    // The upgrade and craft states are costly to work out, so they are kept while the page stays open; the
    // affordability follows the price limit on every frame.
    if (pageValid && itemData) {
        // The states are taken again on the first open frame or when the page differs from the
        // last one drawn. The array is shared by all types, so a switch of type on the same page
        // has to come with openFrame 1.
        const bool refresh = openFrame == 1 || page != workshopShadesPage;
        for (int i = 0; i < kRows; ++i) {
            const int id = style.firstId + 20 * page + i;
            if (type == WORKSHOP_UPGRADE && refresh)
                workshopShades[i] = itemData->GetSubEquipUpgradeState(id);
            else if (type == WORKSHOP_CRAFT && refresh)
                workshopShades[i] = itemData->GetSubEquipCraftState(id);
            else if (type == WORKSHOP_AFFORDABLE)
                workshopShades[i] = itemData->GetPriceLimit() >= itemData->GetPrice(id) ? 1 : 0;
        }
    }

    int dims[kRows] = {};
    if (pageValid) {
        for (int i = 0; i < kRows; ++i) {
            const int id = style.firstId + 20 * page + i;
            const int state = workshopShades[i];
            bool dim = false;
            switch (type) {
            case WORKSHOP_UPGRADE:
            case WORKSHOP_AFFORDABLE:
                // An item never seen is dimmed too, even when it could be upgraded or afforded.
                dim = state == 0 || itemSeen[id] == 0;
                break;
            case WORKSHOP_CRAFT:
                dim = state != CRAFT_READY;
                break;
            case WORKSHOP_PLAIN:
            default:
                dim = itempage::HeldDim(id) == 3;
                break;
            }
            dims[i] = dim ? 3 : 1;
        }
    }
    itempage::DrawItemPage(*this, style,
                           ItemPageState{y, page, cursor, cursorFrame, r, g, b, alpha, settled, openFrame}, dims);
    // Recorded only after the comparison above has used the old value; set earlier, a page change
    // would go unnoticed and the previous page's states would be shown.
    if (pageValid) workshopShadesPage = page;
}
