// Helpers shared by the stat, comparison, overview and equipment panels of the party: the fade factor, colour
// arithmetic that stays defined for any caller value, the plate grids of the stat and resistance tables, and the
// plate parts the stat table and its comparison draw alike. Nothing here allocates: the panels redraw every frame.
#pragma once

#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <cstdint>
#include <string_view>

class CParty;
class CCharacter;
class CGameSystem;

namespace statpanel {

using uidraw::kWhite;

// A text assembled on the stack, long enough for any line the tables hold.
using LineText = TextBuffer<2048>;

// The fade factor of an alpha (larger values act as 255, negative ones as 0) and a blend amount k x a, truncated.
using uidraw::Fade;
using uidraw::Scaled;

// Integer parts of a theme colour component, in 64 bits so that no caller value overflows.
constexpr int TwoThirds(int v) {
    return SaturateInt(int64_t{v} * 2 / 3);
}
constexpr int Half(int v) {
    return v / 2;
}

// The names of stats and resistances, line n of the party's text table (empty when out of range).
std::u16string_view PartyLine(const CParty& party, int line);

// Draws a text and returns its width; RightAligned puts its right edge at `right`.
using uidraw::DrawRightAligned;
using uidraw::DrawText;

// Where a plate of the stat table or of a resistance table lies.
struct PlatePlace {
    int x = 0, y = 0;
    int width = 0;
    int span = 1;
};

constexpr int kStatRows = 10;
// Main stats 1, 2, 8, 9 (max MP, max TP, ACC, EVA) take one grid cell, the others two.
constexpr bool IsNarrowStat(int s) {
    return s == 1 || s == 2 || s == 8 || s == 9;
}
// Plate of main stat s (0..9) on the slanted four-column grid at (x, y).
constexpr PlatePlace StatGridPlace(int x, int y, int s) {
    int p = 0;
    for (int k = 0; k < s; ++k)
        p += IsNarrowStat(k) ? 1 : 2;
    const int k = p % 4, n = p / 4;
    const int span = IsNarrowStat(s) ? 1 : 2;
    return {x + 180 * k + 6 * (k / 3) + 12 * (k / 2) + 12 * n, y + 40 * n, span == 1 ? 174 : 360, span};
}
// Right edge of the number of a stat plate.
constexpr int StatValueRight(const PlatePlace& place) {
    return place.x + 180 * place.span - 6 * (place.span % 2) - 16;
}

constexpr int kResistRows = 8;
constexpr int kAilmentTableDx = 376;
constexpr int kResistPlateWidth = 176;
// Plate k (0..7) of a resistance table at (tx, ty): two columns, each row 12 pixels further right.
constexpr PlatePlace ResistPlace(int tx, int ty, int k) {
    return {tx + 180 * (k % 2) + 12 * (k / 2), ty + 40 * (k / 2), kResistPlateWidth, 1};
}
// StatId and name line of resistance k of the element (table 0) or ailment (table 1) table.
constexpr int ResistStat(int table, int k) {
    return (table == 0 ? 10 : 19) + k;
}
constexpr int ResistNameLine(int table, int k) {
    return (table == 0 ? 20 : 30) + k;
}

// The plate of stat s at `place`: Max HP, MP and TP sit on darker plates than the other seven.
void DrawStatPlate(CGameSystem& sys, const PlatePlace& place, int s, int r, int g, int b, int alpha);
// The icon and the label of stat plate s: the icon tinted and brightened, then the stat's name with the number of
// stat items used on it (taken from `labels`). Ends with the alpha blend of the texts and a white multiplier.
void DrawStatPlateLabel(CParty& party, const PlatePlace& place, int s, const CCharacter& labels, int r, int g, int b,
                        double a);
// The icon and coloured name of resistance plate s; the icon is drawn with `iconBlend` at 255 x a (or unblended).
void DrawResistPlateLabel(CParty& party, const PlatePlace& place, int s, int nameLine, int iconBlend, double a);

} // namespace statpanel
