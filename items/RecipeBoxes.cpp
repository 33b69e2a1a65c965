// The recipe boxes of the workshop and the base (main-weapon grade-up, provision and sub-equipment crafting), the
// width the grade-up box needs, and the frame, ingredient rows and status label every box shares.
#include "items/CItemData.h"
#include "items/ItemPanels.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>

namespace itempanel {

// The usual look: the body is added to the screen and the title band multiplied into it, both
// tinted in the theme colour. The title multiplier keeps its default of 255, which leaves the
// title undimmed.
BoxStyle NormalBox(int r, int g, int b, double a) {
    BoxStyle s;
    s.a = a;
    s.bodyBlend = plat::kBlendAdd;
    s.bodyK = 255;
    s.bandBlend = plat::kBlendMul;
    s.bandK = 255;
    s.tintR = r;
    s.tintG = g;
    s.tintB = b;
    return s;
}

// Starts from the normal style and exchanges the two blends, so the body darkens the screen and
// the band lights up. The band is held to 170 to soften the added light.
BoxStyle MaximumBox(int r, int g, int b, double a) {
    BoxStyle s = NormalBox(r, g, b, a);
    s.bodyBlend = plat::kBlendMul;
    s.bodyK = 255;
    s.bandBlend = plat::kBlendAdd;
    s.bandK = 170;
    return s;
}

// Order matters: the title band and its shadow lie on top of the body. The tint is set again after
// the first shadow because that one needed a black multiplier. The frame ends with the multiplier
// black, so whatever follows must set its own, as DrawBoxTitle does.
void DrawBoxFrame(CItemData& items, int x, int y, int height, const BoxStyle& style) {
    CGameSystem& s = *items.system;
    const int gradient = s.systemImages[IMG_GRADATION_RIGHT];
    const int shadow = s.systemImages[IMG_BAND_SHADOW_GRADATION];
    SetBright(style.tintR, style.tintG, style.tintB);
    SetBlend(style.bodyBlend, Scaled(style.bodyK, style.a));
    s.DrawImageStretched(x, y, x + kBoxWidth, y + height, gradient, 1, 1);
    SetBright(0, 0, 0);
    SetBlend(plat::kBlendAlpha, Scaled(180, style.a));
    s.DrawImageStretched(x, y + height, x + kBoxWidth, y + height + 10, shadow, 1, 1);
    SetBright(style.tintR, style.tintG, style.tintB);
    SetBlend(style.bandBlend, Scaled(style.bandK, style.a));
    s.DrawImageStretched(x, y + 8, x + kBoxWidth, y + 44, gradient, 1, 1);
    SetBright(0, 0, 0);
    SetBlend(plat::kBlendAlpha, Scaled(180, style.a));
    s.DrawImageStretched(x, y + 44, x + kBoxWidth, y + 52, shadow, 1, 1);
}

void DrawBoxTitle(CItemData& items, int x, int y, std::u16string_view title, int r, int g, int b,
                  const BoxStyle& style) {
    // The multiplier darkens the title on top of its own colour: with 128 a component of 200 comes
    // out at about 100. It remains set afterwards, which is why the boxes return to white before
    // drawing more.
    SetBright(style.titleGrey, style.titleGrey, style.titleGrey);
    SetBlend(plat::kBlendAlpha, Scaled(255, style.a));
    DrawText(x, y, title, plat::GetColour(r, g, b), items.system->fonts[FONT_EDGE_26]);
}

// Draws one row and leaves the row counter to the caller. Rows are 32 pixels apart from boxY + 56,
// so a fifth row starts at boxY + 184 and its separator still fits into a body 220 high.
void DrawIngredientRow(CItemData& items, const IngredientRow& row, int r, int g, int b, double a) {
    CGameSystem& s = *items.system;
    const int lineY = row.boxY + 56 + 32 * row.row;
    const int held = HeldCount(row.itemId);
    // Holding exactly the needed amount is enough; a row is short when fewer are held.
    const bool isShort = held < row.need;

    // A one-pixel separator, passed bottom corner first.
    SetBlend(plat::kBlendAdd, Scaled(255, a));
    if (row.plainWhite && isShort)
        SetBright(100, 100, 100);
    else
        SetBright(255, 255, 255);
    s.DrawImageStretched(row.boxX, lineY + 30, row.boxX + kBoxWidth, lineY + 29, s.systemImages[IMG_GRADATION_RIGHT], 1,
                         1);
    SetBright(255, 255, 255);
    SetBlend(plat::kBlendAlpha, Scaled(255, a));

    // A short row goes grey as a whole unless plainWhite is set, in which case the separator alone
    // shows the shortage.
    const uint32_t colour = isShort && !row.plainWhite ? kGreyText : kWhite;
    // DrawItemLine takes separate components, so the packed colour is split: 0x646464 becomes 100,
    // 100, 100.
    const int lineR = static_cast<int>(colour >> 16), lineG = static_cast<int>((colour >> 8) & 0xFF),
              lineB = static_cast<int>(colour & 0xFF);
    const int w = items.DrawItemLine(row.lineX, lineY, row.itemId, lineR, lineG, lineB, r, g, b, 255, ITEM_LINE_PLAIN);

    // The item line leaves the alpha blend at full strength for the two texts after it.
    LineText t;
    t.Append(u"\u00D7").AppendInt(row.need);
    // The need text follows the measured item line, so long names push it to the right. For an id
    // without a category the line has width 0 and the text starts at lineX plus the gap.
    const int needX = row.lineX + w + row.countGap;
    const int m = DrawText(needX, lineY, t.View(), colour, s.fonts[FONT_EDGE_26]);
    t.Clear().Append(PartyText(items, 92)).Append(u" ").AppendInt(held);
    DrawText(needX + m + 40, lineY + 6, t.View(), colour, s.fonts[FONT_EDGE_20]);
}

void DrawStatusLabel(CItemData& items, int boxX, int boxY, int titleWidth, bool ready, std::u16string_view text, int r,
                     int g, int b, double a) {
    CGameSystem& s = *items.system;
    const int S = boxX + titleWidth;
    if (ready) {
        SetBright(255, 0, 0);
        SetBlend(plat::kBlendAlpha, Scaled(200, a));
    } else {
        SetBlend(plat::kBlendMul, Scaled(255, a));
        SetBright(r / 2, g / 2, b / 2);
    }
    // The plate is made of two images meeting at S + 72: a left part 64 pixels wide and a right
    // part that stretches to the edge of the box. A longer title moves the seam and shortens the
    // right part.
    s.DrawImageStretched(S + 8, boxY + 8, S + 72, boxY + 44, s.systemImages[IMG_GRADATION_LEFT], 1, 1);
    s.DrawImageStretched(S + 72, boxY + 8, boxX + kBoxWidth, boxY + 44, s.systemImages[IMG_GRADATION_RIGHT], 1, 1);
    if (ready) {
        s.DrawGlowText(S + 64, boxY + 8, kWhite, 255, 0, 0, 128, 255, 128, s.fonts[FONT_AA_36], text);
    } else {
        // The plate was drawn with the tinted multiplier and the multiplying blend; both are
        // replaced here so that the text keeps its grey.
        SetBright(255, 255, 255);
        SetBlend(plat::kBlendAlpha, Scaled(255, a));
        DrawText(S + 64, boxY + 20, text, kGreyText, s.fonts[FONT_EDGE_20]);
    }
}

} // namespace itempanel

using namespace itempanel;

namespace {

// Height of the box body, enough for the title band and five ingredient rows.
constexpr int kBoxHeight = 220;
constexpr int kMainEquipRows = 1001;

// The row of the main-weapon recipe table for a character and grade, or -1 outside the table.
int MainEquipRowOf(int character, int grade) {
    // Ten rows per character: character 2 at grade 3 is row 23. The sum is formed in 64 bits so
    // that large arguments cannot overflow before the range test.
    const int64_t row = int64_t{10} * character + grade;
    return row >= 0 && row < kMainEquipRows ? static_cast<int>(row) : -1;
}

// The non-empty entries of a recipe as rows, without gaps for the empty ones.
void DrawRecipeRows(CItemData& items, const int* recipe, int count, int boxX, int boxY, int lineX, int r, int g, int b,
                    double a) {
    IngredientRow row;
    row.boxX = boxX;
    row.boxY = boxY;
    row.lineX = lineX;
    for (int k = 0; k < count; ++k) {
        // Empty entries are skipped without advancing the row counter, so the entries 70503, 0,
        // 80112 fill rows 0 and 1 with no gap between them.
        if (recipe[k] <= 0) continue;
        // An entry packs the item id and the amount: 70503 asks for 3 of item 705. Two digits are
        // left for the amount, so one entry can ask for at most 99.
        row.itemId = recipe[k] / 100;
        row.need = recipe[k] % 100;
        DrawIngredientRow(items, row, r, g, b, a);
        ++row.row;
    }
}

// The provision and sub-equipment craft boxes; recipe is null for an id outside the tables (no recipe).
void DrawCraftBox(CItemData& items, int y, const int* recipe, int entries, int state, bool provision, int r, int g,
                  int b, int alpha) {
    // Frame, title, ingredient rows and status are drawn in that order. The state picks the look
    // and the closing text, while the recipe pointer decides whether rows are drawn at all.
    const double a = Fade(alpha);
    BoxStyle style = NormalBox(r, g, b, a);
    if (state == CRAFT_NO_RECIPE) {
        // Without a recipe the box is faded and darkened; the body is laid over the screen, not added.
        const int d = provision ? 3 : 2;
        // The reduced factor is kept in the style, so frame, title, rows and status label are all
        // given the same fade. With a at 0.9 a provision box uses 0.45 and a sub-equipment box
        // 0.6.
        style.a = provision ? a / 2 : a * 2 / 3;
        style.bodyBlend = plat::kBlendAlpha;
        style.tintR = r / d;
        style.tintG = g / d;
        style.tintB = b / d;
        style.titleGrey = provision ? 85 : 128;
    }
    DrawBoxFrame(items, 0, y, kBoxHeight, style);
    const std::u16string& title = PartyText(items, 91);
    DrawBoxTitle(items, 24, y + 14, title, r, g, b, style);

    SetBright(255, 255, 255);
    // A null recipe has no entries to read, so the rows are skipped and the box shows its title
    // and the state text.
    if (recipe) DrawRecipeRows(items, recipe, entries, 0, y, 48, r, g, b, style.a);
    SetBright(255, 255, 255);
    // Measured in the same font that DrawBoxTitle uses, so that the status label starts clear of
    // the title.
    const int titleWidth = TextWidth(title, items.system->fonts[FONT_EDGE_26]);
    if (state == CRAFT_NO_RECIPE)
        DrawText(48, y + 52, PartyText(items, 87), kGreyText, items.system->fonts[FONT_EDGE_36]);
    else if (state == CRAFT_READY)
        DrawStatusLabel(items, 0, y, titleWidth, true, PartyText(items, 94), r, g, b, style.a);
    else
        DrawStatusLabel(items, 0, y, titleWidth, false, PartyText(items, 97), r, g, b, style.a);
}

} // namespace

// Finds the widest recipe entry, adds 150 for the parts around the name and the width of the held
// count, and returns at least 576. An entry of 400 with a count text of 60 gives 610; one of 300
// would give 510 and is raised to 576. A row outside the table adds no entries.
int CItemData::MeasureGradeUpBox(int character, int grade) {
    int widest = 0;
    const int row = MainEquipRowOf(character, grade);
    LineText t;
    for (int k = 0; k < 5 && row >= 0; ++k) {
        const int code = mainEquipRecipe[row][k];
        if (code < 1) continue;
        // The item's own name, seen or not: the box must fit it once it is.
        t.Clear().Append(ItemName(*this, code / 100)).Append(u" \u00D7 ").AppendInt(code % 100);
        widest = std::max(widest, TextWidth(t.View(), system->fonts[FONT_EDGE_26]) + 150);
    }
    // The held count is measured with 888 as a sample of three wide digits, not with the real
    // count, so the width does not change as items are gained or spent.
    t.Clear().Append(PartyText(*this, 92)).Append(u" ").AppendInt(888);
    const int width = widest + TextWidth(t.View(), system->fonts[FONT_EDGE_20]);
    return width <= 576 ? 576 : width;
}

void CItemData::DrawGradeUpBox(int x, int y, int character, int grade, int r, int g, int b, int spare, int alpha) {
    (void)spare;
    const double a = Fade(alpha);
    // Past the last grade there is no recipe, so the box gets the maximum look and title 93 and
    // stops there. Returning early also keeps the row lookup out of the next character's rows,
    // which follow directly after grade 10.
    const bool beyondLast = grade > WEAPON_MAX_GRADE;
    const BoxStyle style = beyondLast ? MaximumBox(r, g, b, a) : NormalBox(r, g, b, a);
    DrawBoxFrame(*this, x, y, kBoxHeight, style);
    DrawBoxTitle(*this, x + 16, y + 14, PartyText(*this, beyondLast ? 93 : 91), r, g, b, style);
    if (beyondLast) return;

    const int row = MainEquipRowOf(character, grade);
    if (row >= 0) DrawRecipeRows(*this, mainEquipRecipe[row], 5, x, y, x + 32, r, g, b, a);
    SetBright(255, 255, 255);
    const int titleWidth = TextWidth(PartyText(*this, 91), system->fonts[FONT_EDGE_26]);
    // Any result other than 0 counts as ready. The label is chosen by this call and not by the
    // rows drawn above, which compare the held counts on their own.
    if (CanGradeUpMainWeapon(character, grade) == 0)
        DrawStatusLabel(*this, x, y, titleWidth, false, PartyText(*this, 97), r, g, b, a);
    else
        DrawStatusLabel(*this, x, y, titleWidth, true, PartyText(*this, 95), r, g, b, a);
}

void CItemData::DrawProvisionRecipeBox(int y, int id, int r, int g, int b, int spare, int alpha) {
    (void)spare;
    // The range test comes before both the state query and the table read. Rows are numbered by id
    // - 700, so id 705 reads row 5, and the id just below the first provision is let through as
    // well.
    const bool hasRow = id >= ITEM_PROVISION_FIRST - 1 && id <= ITEM_PROVISION_LAST;
    const int state = hasRow ? GetProvisionCraftState(id) : CRAFT_NO_RECIPE;
    DrawCraftBox(*this, y, hasRow ? provisionRecipe[id - 700] : nullptr, 5, state, true, r, g, b, alpha);
}

void CItemData::DrawSubEquipCraftBox(int y, int id, int level, int r, int g, int b, int spare, int alpha) {
    (void)spare;
    (void)level;
    // Here the id is the row number itself, with id 0 admitted. A sub-equipment recipe has 4
    // entries against 5 for provisions, and the count passed on must match the table's row. The
    // level has no influence on the box.
    const bool hasRow = id >= 0 && id <= ITEM_SUB_EQUIP_LAST;
    const int state = hasRow ? GetSubEquipCraftState(id) : CRAFT_NO_RECIPE;
    DrawCraftBox(*this, y, hasRow ? subEquipRecipe[id] : nullptr, 4, state, false, r, g, b, alpha);
}
