// Helpers shared by the item lines, panels and boxes: the fade factor and blend state, texts built in place (the
// panels redraw every frame, so nothing here allocates), guarded table reads, the dark information band, and the
// frame, ingredient rows and status label that the recipe, upgrade and price boxes have in common.
#pragma once

#include "system/DrawHelpers.h"
#include "system/TextBuffer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class CItemData;

namespace itempanel {

using uidraw::kWhite;
constexpr uint32_t kGreyText = 0x646464;

// The fade factor of an alpha (larger values act as 255) and a blend parameter k x a, truncated.
using uidraw::Fade;
using uidraw::Scaled;
void SetBlend(int mode, int param);
void SetBright(int r, int g, int b);

// A text assembled on the stack, long enough for any line the tables hold.
using LineText = TextBuffer<2048>;

// Draws a text literally and returns its measured width.
using uidraw::DrawText;
int TextWidth(std::u16string_view text, int font);

// Table reads that stay inside their tables: an index out of range gives an empty text or 0.
const std::u16string& PartyText(const CItemData& items, int line);
const std::u16string& TownText(const CItemData& items, int line);
// The name of an item id 1..1200.
const std::u16string& ItemName(const CItemData& items, int id);
// The name of a SpecialEffectType 1..200.
const std::u16string& EffectName(const CItemData& items, int type);
int HeldCount(int id);
int SeenFlag(int id);
// Upgrade level of a sub-equipment id with a table row (1..140), else 0.
int SubEquipLevelOf(int id);

// The icon of an ItemCategory at (x, y): the grey cell tinted, the white cell added over it; ends with a white
// colour multiplier and the additive blend.
void DrawIcon(CItemData& items, int x, int y, double scale, int category, int r, int g, int b, double a);

// The black information band with its shadow and mark; ends with the blend mode none.
void DrawInfoBand(CItemData& items, int y, int r, int g, int b, double a);

// How a box frame is blended: the normal form, the form at the maximum grade or level, and the dimmed forms of a
// craft box without a recipe.
struct BoxStyle {
    double a = 1.0;
    int bodyBlend = 0, bodyK = 255;
    int bandBlend = 0, bandK = 255;
    int tintR = 255, tintG = 255, tintB = 255;
    int titleGrey = 255;
};
BoxStyle NormalBox(int r, int g, int b, double a);
BoxStyle MaximumBox(int r, int g, int b, double a);

constexpr int kBoxWidth = 960;

// Body, shadows and title band of a box at (x, y) with body height height.
void DrawBoxFrame(CItemData& items, int x, int y, int height, const BoxStyle& style);
// The title text of a box, in the theme colour under the style's title multiplier.
void DrawBoxTitle(CItemData& items, int x, int y, std::u16string_view title, int r, int g, int b,
                  const BoxStyle& style);

// One ingredient row of a box whose frame is at (boxX, boxY): separator, item line, "x need" and the held count.
struct IngredientRow {
    int boxX = 0, boxY = 0;
    int lineX = 0;
    int row = 0;
    int itemId = 0;
    int64_t need = 0;
    int countGap = 4;        // between the item line and the "x need" text
    bool plainWhite = false; // texts stay white; a short row only greys its separator
};
void DrawIngredientRow(CItemData& items, const IngredientRow& row, int r, int g, int b, double a);

// The ready or not-ready label of a box at (boxX, boxY) after a title titleWidth wide.
void DrawStatusLabel(CItemData& items, int boxX, int boxY, int titleWidth, bool ready, std::u16string_view text, int r,
                     int g, int b, double a);

} // namespace itempanel
