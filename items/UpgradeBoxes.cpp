// The workshop's upgrade boxes (by materials and by duplicates of the item) and its order price box.
#include "items/CItemData.h"
#include "items/ItemPanels.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

using namespace itempanel;

namespace {

// Draws the three workshop boxes for one item. Each box turns its alpha into a fade factor,
// chooses a frame style, draws frame and title, fills in its rows or price, and ends with a status
// label placed by the measured title width. Both upgrade boxes stop after a glowing title once the
// item is at its maximum level, and the materials box can draw the duplicates box beside itself at
// the same height. Recipe entries pack an item id and an amount into one number, which is split
// apart just before a row is drawn.
constexpr int kUpgradeBoxHeight = 220;
constexpr int kDuplicateBoxHeight = 124;
constexpr int kPriceBoxHeight = 94;
constexpr int kDuplicateBoxX = 960;

// Guards every subEquipRecipe index and every GetSubEquipUpgradeState call in these boxes: an id
// outside the range gets no recipe rows and counts as state 0.
bool HasSubEquipRow(int id) {
    return id >= ITEM_SUB_EQUIP_FIRST && id <= ITEM_SUB_EQUIP_LAST;
}

// Looks the level up by id, while the amounts below use the level passed in, so callers must pass
// the item's current level for the two to agree.
bool AtMaximum(int id) {
    return SubEquipLevelOf(id) >= SUB_EQUIP_MAX_LEVEL;
}

// Quantity factor of the materials route at a level; 1 for a level outside the table.
int MultiplierAt(int level) {
    // The maximum level itself passes the check, so upgradeMultiplier needs SUB_EQUIP_MAX_LEVEL +
    // 1 entries.
    return level >= 0 && level <= SUB_EQUIP_MAX_LEVEL ? upgradeMultiplier[level] : 1;
}

// The glowing title of a box whose item is at the maximum level; nothing follows it.
void DrawMaximumTitle(CItemData& items, int x, int y, int r, int g, int b) {
    CGameSystem& s = *items.system;
    s.DrawGlowText(x, y, kWhite, r, g, b, 96, 255, 128, s.fonts[FONT_AA_26], PartyText(items, 93));
    SetBlend(plat::kBlendNone, 0);
}

} // namespace

void CItemData::DrawSubEquipUpgradeBox(int y, int id, int level, int r, int g, int b, int spare, int alpha,
                                       int withDuplicates) {
    const double a = Fade(alpha);
    const bool maximum = AtMaximum(id);
    const BoxStyle style = maximum ? MaximumBox(r, g, b, a) : NormalBox(r, g, b, a);
    DrawBoxFrame(*this, 0, y, kUpgradeBoxHeight, style);
    if (maximum) {
        DrawMaximumTitle(*this, 24, y + 14, r, g, b);
        return;
    }
    const std::u16string& title = TownText(*this, 168);
    DrawBoxTitle(*this, 24, y + 14, title, r, g, b, style);

    IngredientRow row;
    row.boxY = y;
    row.lineX = 48;
    for (int k = 0; k < 5 && HasSubEquipRow(id); ++k) {
        // An entry is item id * 100 + amount: 30512 means 12 of item 305. With a multiplier of 3
        // the row asks for 36, but as the fifth entry it stays at 12.
        const int code = subEquipRecipe[id][k];
        // An empty entry is skipped before row.row advances, so the rows that follow close up
        // without a gap.
        if (code <= 0) continue;
        row.itemId = code / 100;
        // The level's extra material is needed once; the crafting materials times the level's multiplier.
        row.need = k < 4 ? int64_t{code % 100} * MultiplierAt(level) : code % 100;
        DrawIngredientRow(*this, row, r, g, b, a);
        ++row.row;
    }

    SetBright(255, 255, 255);
    const int state = HasSubEquipRow(id) ? GetSubEquipUpgradeState(id) : 0;
    const bool ready = SeenFlag(id) != 0 && (state & UPGRADE_BY_MATERIALS) != 0;
    const int titleWidth = TextWidth(title, system->fonts[FONT_EDGE_26]);
    DrawStatusLabel(*this, 0, y, titleWidth, ready, PartyText(*this, ready ? 95 : 97), r, g, b, a);

    // Reached only below the maximum level, because the branch above has already returned; a maxed
    // item gets no second box from this call.
    if (withDuplicates == 1) DrawDuplicateUpgradeBox(kDuplicateBoxX, y, id, level, r, g, b, spare, alpha);
}

void CItemData::DrawDuplicateUpgradeBox(int x, int y, int id, int level, int r, int g, int b, int spare, int alpha) {
    (void)spare;
    const double a = Fade(alpha);
    const bool maximum = AtMaximum(id);
    const BoxStyle style = maximum ? MaximumBox(r, g, b, a) : NormalBox(r, g, b, a);
    DrawBoxFrame(*this, x, y, kDuplicateBoxHeight, style);
    if (maximum) {
        DrawMaximumTitle(*this, x + 24, y + 14, r, g, b);
        return;
    }
    const std::u16string& title = TownText(*this, 169);
    DrawBoxTitle(*this, x + 24, y + 14, title, r, g, b, style);

    // Copies of the item itself, then the level's extra material; a short row only greys its separator.
    IngredientRow row;
    row.boxX = x;
    row.boxY = y;
    row.lineX = x + 48;
    row.plainWhite = true;
    row.itemId = id;
    // Level 0 takes one copy, level 3 takes four. Widening before the addition keeps it clear of
    // int overflow.
    row.need = int64_t{level} + 1;
    row.countGap = 12;
    DrawIngredientRow(*this, row, r, g, b, a);
    // The same fifth entry that the materials route uses, so both routes ask for the level's extra
    // material.
    const int extra = HasSubEquipRow(id) ? subEquipRecipe[id][4] : 0;
    if (extra >= 1) {
        row.row = 1;
        row.itemId = extra / 100;
        row.need = extra % 100;
        row.countGap = 4;
        DrawIngredientRow(*this, row, r, g, b, a);
    }

    const int state = HasSubEquipRow(id) ? GetSubEquipUpgradeState(id) : 0;
    const int titleWidth = TextWidth(title, system->fonts[FONT_EDGE_26]);
    // Three outcomes: an unseen item or state 0 gets the unavailable label, the duplicates bit
    // gets the ready label, and a state holding only other bits draws no label.
    if (SeenFlag(id) == 0 || state == 0)
        DrawStatusLabel(*this, x, y, titleWidth, false, PartyText(*this, 97), r, g, b, a);
    else if ((state & UPGRADE_BY_DUPLICATES) != 0)
        DrawStatusLabel(*this, x, y, titleWidth, true, PartyText(*this, 95), r, g, b, a);
    SetBright(255, 255, 255);
}

void CItemData::DrawPriceBox(int y, int id, int level, int r, int g, int b, int spare, int alpha) {
    (void)spare;
    (void)level;
    const double a = Fade(alpha);
    const BoxStyle style = NormalBox(r, g, b, a);
    DrawBoxFrame(*this, 0, y, kPriceBoxHeight, style);
    const std::u16string& title = TownText(*this, 177);
    DrawBoxTitle(*this, 24, y + 14, title, r, g, b, style);

    SetBlend(plat::kBlendAdd, Scaled(255, a));
    system->DrawImageStretched(0, y + 86, kBoxWidth, y + 87, system->systemImages[IMG_GRADATION_RIGHT], 1, 1);
    // An id outside the item tables has no price.
    if (id < 0 || id >= ITEM_ID_COUNT) return;

    SetBlend(plat::kBlendAlpha, Scaled(255, a));
    const int price = GetPrice(id);
    LineText t;
    t.AppendInt(price);
    DrawText(48, y + 48, t.View(), kWhite, system->fonts[FONT_EDGE_36]);

    const int limit = GetPriceLimit();
    const int titleWidth = TextWidth(title, system->fonts[FONT_EDGE_26]);
    // A price equal to the limit still passes. Within the limit, an item not yet seen gets no
    // label.
    if (limit < price)
        DrawStatusLabel(*this, 0, y, titleWidth, false, TownText(*this, 178), r, g, b, a);
    else if (itemSeen[id] >= 1)
        DrawStatusLabel(*this, 0, y, titleWidth, true, PartyText(*this, 94), r, g, b, a);
}
