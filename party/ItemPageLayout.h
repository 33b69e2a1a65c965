// The item-page layout every item category's page shares: band, gradations, category icon, glow title, two columns
// of ten rows with name and count plates, the cursor box, the page number. The pages differ only in the values
// gathered in ItemPageStyle and in how each row is dimmed, which the page works out before drawing.
#pragma once

class CParty;

namespace itempage {

constexpr int kRows = 20;

// How the rows' item lines are coloured.
enum class LineColours {
    // White text, icon in the theme colour, and the item line halves its own text for items not held or not seen.
    Plain,
    // Text and icon divided by the row's dimming factor; the item line never dims on its own.
    Dimmed,
};

struct ItemPageStyle {
    int firstId = 0;         // item of row 0 on page 0
    int pageCount = 0;       // valid pages 0..pageCount - 1, and the "/%d" shown
    int titleLine = 0;       // line of Party.tsv
    int iconEntry = 0;       // CItemData::icons entry of the 300-pixel icon
    bool tintedIcon = false; // the tinted-sheet icon: tinted by the theme colour, then a white additive copy
    int gradationAlpha = 255, gradationAdd = 85;
    int arrowLeft = 0, arrowRight = 0; // x of the page arrows; 0 = no arrows
    int rowTop = 42;                   // first row's top below y
    bool removeEntry = false;          // the picker's remove entry above the rows; it takes cursor cells 0 and 1
    bool sparks = false;               // cursor sparks
    LineColours lines = LineColours::Plain;
};

struct ItemPageState {
    int y = 0, page = 0, cursor = 0, cursorFrame = 0;
    int r = 0, g = 0, b = 0, alpha = 0;
    int settled = 0, openFrame = 0;
};

// 1, or 3 for an item not held or never seen (ids outside the item tables count as neither).
int HeldDim(int id);

// Draws the page; dims[i] (1 or 3) is the dimming factor of row i.
void DrawItemPage(CParty& party, const ItemPageStyle& style, const ItemPageState& state, const int (&dims)[kRows]);

} // namespace itempage
