// Item name and list lines: icon, number within the category and name, in the four forms the lists use; and the
// helpers every item panel and box shares.
#include "items/CItemData.h"
#include "items/ItemPanels.h"

#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "town/CTown.h"

#include <algorithm>

namespace itempanel {
namespace {

// The text reads below return references, so their fallback must outlive the call; a local empty
// string would leave the caller with a dangling reference.
const std::u16string kEmpty;

} // namespace

void SetBlend(int mode, int param) {
    plat::SetDrawBlendMode(mode, param);
}

void SetBright(int r, int g, int b) {
    plat::SetDrawBright(r, g, b);
}

int TextWidth(std::u16string_view text, int font) {
    return plat::GetStringWidth(text, font);
}

// Without a party object each label comes out empty with width 0, and the panels still lay
// themselves out. The line number itself is handed on without a check here.
const std::u16string& PartyText(const CItemData& items, int line) {
    return items.party ? items.party->text.Get(line) : kEmpty;
}

const std::u16string& TownText(const CItemData& items, int line) {
    return items.town ? items.town->text.Get(line) : kEmpty;
}

// Names are stored in the row equal to the id. Id 0 means no item and gives the empty text,
// although HeldCount and SeenFlag do read entry 0.
const std::u16string& ItemName(const CItemData& items, int id) {
    return id >= 1 && id < ITEM_ID_COUNT ? items.text.Get(id) : kEmpty;
}

const std::u16string& EffectName(const CItemData& items, int type) {
    return type >= 1 && type <= 200 ? items.text.Get(ITEM_TEXT_EFFECT_NAME + type) : kEmpty;
}

int HeldCount(int id) {
    return id >= 0 && id < ITEM_ID_COUNT ? itemCount[id] : 0;
}

int SeenFlag(int id) {
    return id >= 0 && id < ITEM_ID_COUNT ? itemSeen[id] : 0;
}

int SubEquipLevelOf(int id) {
    return id >= ITEM_SUB_EQUIP_FIRST && id <= ITEM_SUB_EQUIP_LAST ? subEquipLevel[id] : 0;
}

// The two cells of a category lie five apart in the icon table: category 2 uses icons 7 and 12.
// The additive blend stays set afterwards, so text drawn next needs its own SetBlend, as
// DrawLineHead does.
void DrawIcon(CItemData& items, int x, int y, double scale, int category, int r, int g, int b, double a) {
    if (category < 0 || category > ITEM_CATEGORY_SP) return;
    SetBlend(plat::kBlendAlpha, Scaled(255, a));
    SetBright(r, g, b);
    items.system->DrawRotatedImage(x, y, scale, 0.0, items.icons[5 + category], 1, 0, 1);
    SetBlend(plat::kBlendAdd, Scaled(255, a));
    SetBright(255, 255, 255);
    items.system->DrawRotatedImage(x, y, scale, 0.0, items.icons[10 + category], 1, 0, 1);
}

} // namespace itempanel

using namespace itempanel;

namespace {

// First id of each ItemCategory minus one: the number shown is the id minus this.
constexpr int kNumberBase[5] = {0, 500, 700, 800, 1000};

// Indexes both tables directly, so callers first return on a negative category. An item that was
// seen but is no longer held counts as false, which is what dims it in the lists.
bool HeldAndSeen(int id) {
    return itemCount[id] != 0 && itemSeen[id] != 0;
}

// The item's own name, with the upgrade level of a sub-equipment item that has one.
void AddOwnName(LineText& t, const CItemData& items, int id, int category) {
    t.Append(ItemName(items, id));
    const int level = category == ITEM_CATEGORY_SUB_EQUIP ? SubEquipLevelOf(id) : 0;
    // Level 0 adds no suffix, so a plain item shows its bare name and one at level 3 ends in +3.
    if (level != 0) t.Append(u"+").AppendInt(level);
}

// Divides each component by d, which must not be 0. For white, 1 keeps 255, 2 gives 127 and 3
// gives 85.
uint32_t Dimmed(int r, int g, int b, int d) {
    return plat::GetColour(r / d, g / d, b / d);
}

// The icon and the number of a list line; returns the number's width and leaves the alpha blend of the texts.
int DrawLineHead(CItemData& items, int x, int y, int id, int category, uint32_t colour, int iconR, int iconG, int iconB,
                 double a) {
    DrawIcon(items, x + 22, y + 12, 1.0, category, iconR, iconG, iconB, a);
    // Has to follow DrawIcon, which leaves the additive blend. The name that the caller draws next
    // relies on this setting too.
    SetBlend(plat::kBlendAlpha, Scaled(255, a));
    LineText t;
    // Numbers restart in each category: id 705 in category 2 is shown as number 5.
    t.AppendInt(id - kNumberBase[category], 3);
    return DrawText(x + 24, y + 7, t.View(), colour, items.system->fonts[FONT_EDGE_20]);
}

} // namespace

// Returns the full width of the line, 24 for the icon, the number, a gap of 8 and the name, so
// that a caller can go on from there, as DrawIngredientRow does. An id without a category draws
// nothing and returns 0.
int CItemData::DrawItemLine(int x, int y, int id, int textR, int textG, int textB, int iconR, int iconG, int iconB,
                            int alpha, int mode) {
    const int category = CategoryOf(id);
    if (category < 0) return 0;
    // The dim modes run from ITEM_LINE_DIM up to, but not including, ITEM_LINE_REVEAL. The reveal
    // mode is never dimmed and shows the real name of an unseen item, where the other modes show
    // text 51.
    const int d = mode >= ITEM_LINE_DIM && mode < ITEM_LINE_REVEAL && !HeldAndSeen(id) ? 2 : 1;
    const uint32_t colour = Dimmed(textR, textG, textB, d);
    const int w1 = DrawLineHead(*this, x, y, id, category, colour, iconR, iconG, iconB, Fade(alpha));

    LineText t;
    if (itemSeen[id] == 0 && mode != ITEM_LINE_REVEAL)
        t.Append(PartyText(*this, 51));
    else
        AddOwnName(t, *this, id, category);
    const int w2 = DrawText(x + 24 + w1 + 8, y, t.View(), colour, system->fonts[FONT_EDGE_26]);
    return w1 + w2 + 32;
}

// Unlike DrawItemLine, this names the item even when it is unseen and adds a mark instead. The
// mark's divisor is one step higher than the line's: 2 on a normal line, 3 on a dimmed one.
int CItemData::DrawCatalogLine(int x, int y, int id, int textR, int textG, int textB, int iconR, int iconG, int iconB,
                               int alpha, int dim) {
    const int category = CategoryOf(id);
    if (category < 0) return 0;
    const int d = dim >= 1 && !HeldAndSeen(id) ? 2 : 1;
    const uint32_t colour = Dimmed(textR, textG, textB, d);
    const int w1 = DrawLineHead(*this, x, y, id, category, colour, iconR, iconG, iconB, Fade(alpha));

    LineText t;
    AddOwnName(t, *this, id, category);
    const int w2 = DrawText(x + 24 + w1 + 8, y, t.View(), colour, system->fonts[FONT_EDGE_26]);
    // The mark overlaps the end of the name and is not part of the line's width.
    if (itemSeen[id] == 0)
        DrawText(x + w1 + w2 + 27, y + 10, PartyText(*this, 98), Dimmed(textR, textG, textB, d + 1),
                 system->fonts[FONT_EDGE_20]);
    return w1 + w2 + 32;
}

// A form without an icon. Sub-equipment is drawn without a number but with its upgrade level,
// other categories with their number in front, and SP items are not drawn at all and return 0.
int CItemData::DrawItemName(int x, int y, int id, int r, int g, int b, int spare, int alpha, int dim) {
    (void)spare;
    const int category = CategoryOf(id);
    if (category < 0 || category == ITEM_CATEGORY_SP) return 0;
    const int d = dim >= 1 && !HeldAndSeen(id) ? 2 : 1;
    const uint32_t colour = Dimmed(r, g, b, d);
    const int font = system->fonts[FONT_EDGE_20];
    SetBlend(plat::kBlendAlpha, Scaled(255, Fade(alpha)));

    LineText t;
    if (category == ITEM_CATEGORY_SUB_EQUIP) {
        if (itemSeen[id] == 0)
            t.Append(PartyText(*this, 51));
        else
            AddOwnName(t, *this, id, category);
        return DrawText(x, y, t.View(), colour, font);
    }
    t.AppendInt(id - kNumberBase[category], 3);
    const int w1 = DrawText(x, y + 7, t.View(), colour, font);
    // Both choices are references to stored strings, so the view points at text that lives on
    // after this statement and not at a temporary.
    const std::u16string_view name = itemSeen[id] == 0 ? PartyText(*this, 51) : ItemName(*this, id);
    return w1 + 8 + DrawText(x + w1 + 8, y, name, colour, font);
}

// The large heading form: the real name is shown even for an unseen item, and dim affects the
// colour alone. The width returned leaves out x, so DrawItemInfo adds its own start of 150.
int CItemData::DrawNumberedName(int x, int y, int id, int r, int g, int b, int spare, int alpha, int dim) {
    (void)spare;
    const int category = CategoryOf(id);
    if (category < 0) return 0;
    const int d = dim >= 1 && !HeldAndSeen(id) ? 2 : 1;
    const uint32_t colour = Dimmed(r, g, b, d);
    SetBlend(plat::kBlendAlpha, Scaled(255, Fade(alpha)));

    LineText t;
    t.Append(PartyText(*this, 52)).Append(u" ").AppendInt(id - kNumberBase[category], 3);
    const int w1 = DrawText(x, y + 15, t.View(), colour, system->fonts[FONT_EDGE_20]);
    t.Clear();
    AddOwnName(t, *this, id, category);
    const int w2 = DrawText(x + w1 + 8, y, t.View(), colour, system->fonts[FONT_EDGE_36]);
    return w1 + 8 + w2;
}
