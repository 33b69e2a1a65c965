// The skill-tree views of the menu: a character's own tree M, its copy of the shared tree T, and their cursor.
#include "party/CParty.h"

#include "party/CCharacter.h"
#include "party/CSkillData.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using uidraw::Fade;
using uidraw::kWhite;
using uidraw::Scaled;
// DrawTreeView and DrawSkillTreeCursor both clamp top to plus or minus this value (1048576), so
// that adding offsets such as 98 + 72 * 7 or 700 to any caller's int cannot overflow.
constexpr int kFar = 1 << 20;
constexpr int kRowsShown = 8;
// The grid lines run from x = 132 to 132 + 72 * 23 = 1788, at half the spacing of two neighbouring
// nodes in a row.
constexpr int kGridColumns = 24;
constexpr int kLabelWidth = 140;

// The time is 64 bits wide so that callers can subtract a stagger from any int frame without
// overflow; it is saturated to int only here.
int Tween(int target, int duration, int64_t t) {
    return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, 3.0, SaturateInt(t));
}

// Rows alternate between the even and the odd columns of the 24-column lattice.
int NodeX(int row, int column) {
    return 132 + 144 * column + (row % 2 != 0 ? 72 : 0);
}

// Rows count from 1: row 1 sits at top + 98 and row 8 at top + 602, the same heights as the level
// lines that DrawTreeView draws.
int NodeY(int top, int row) {
    return top + 98 + 72 * (row - 1);
}

void Blend(int mode, int param) {
    plat::SetDrawBlendMode(mode, param);
}

void Bright(int r, int g, int b) {
    plat::SetDrawBright(r, g, b);
}

void BrightGrey(int v) {
    plat::SetDrawBright(v, v, v);
}

// The colour, hue and icon a node takes from the category of its skill kind.
struct NodeLook {
    // The colour also tints the name label; the hue is used only by tree T, which recolours its
    // icon images instead of tinting them.
    int r = 0, g = 0, b = 0;
    int hue = 0;
    int category = 0;
    int iconCell = -1; // -1: no icon
    int dx = 0, dy = 0;
};

// The tens digit of kind picks the category and a units digit of 1 asks for an icon. Kind 21 gives
// category 2: colour 255, 100, 255, hue 300, and icon cell 5 moved by (2, -2). Kind 20 gives the
// same colour and hue with no icon.
NodeLook LookOf(int kind, bool treeT, int r, int g, int b, int hue) {
    struct Category {
        int r, g, b, hue, cellM, cellT, dx, dy;
    };
    // A hue of -1 means that the category has none and the caller's hue stays. cellM indexes
    // elemIconsG and cellT indexes elemIcons, so the two columns must not be swapped.
    static constexpr Category kCategories[5] = {
        {0, 255, 200, -1, 1, 11, 0, 0},   {255, 75, 75, 0, 3, 3, 0, -2},    {255, 100, 255, 300, 5, 5, 2, -2},
        {50, 255, 255, 180, 6, 6, 0, -2}, {150, 255, 100, 100, 0, 0, 0, 0},
    };
    NodeLook look{r, g, b, hue, kind / 10, -1, 0, 0};
    // A category outside the table keeps the theme colours and gets no icon; DrawNode tests the
    // same range again before it picks a base image.
    if (look.category < 0 || look.category > 4) return look;
    const Category& c = kCategories[look.category];
    // Category 0 keeps the theme colour and hue in tree T.
    if (look.category != 0 || !treeT) {
        look.r = c.r;
        look.g = c.g;
        look.b = c.b;
    }
    if (c.hue >= 0) look.hue = c.hue;
    if (kind % 10 == 1) {
        look.iconCell = treeT ? c.cellT : c.cellM;
        look.dx = c.dx;
        look.dy = c.dy;
    }
    return look;
}

// One of the two trees of a record.
struct Tree {
    bool isT = false;
    // These pointers borrow the record's own arrays, so a Tree is valid only while the CCharacter
    // it was filled from is.
    const int (*nodes)[TREE_COLUMNS] = nullptr;
    const int (*learned)[TREE_COLUMNS] = nullptr;
    // Up to three prerequisites for each node, coded as row * 100 + column.
    const int (*prereq)[TREE_COLUMNS][3] = nullptr;
    int points = 0;
    int titleLine = 0, pointsLine = 0;
};

struct ViewArgs {
    // DrawSkillTreeM and DrawSkillTreeT fill this by position. Since every field is an int, a
    // changed order here would still compile and silently mix up the values.
    int top, characterId, cursorCode, tab, cursorFrame, r, g, b, hue, alpha, frame;
};

// The range check matters because DrawLinks passes rows taken from prerequisite codes, which can
// be as high as 9.
bool LearnedAt(const Tree& tree, int row, int column) {
    if (row < 0 || row >= TREE_ROWS || column < 0 || column >= TREE_COLUMNS) return false;
    return tree.learned[row][column] >= 1;
}

// Sets brightness but no blend mode, so the tab appears in whatever mode the caller left;
// DrawTreeView switches blending off first.
void DrawTab(CGameSystem& s, int x, int y, bool current, int r, int g, int b) {
    const double scale = current ? 0.33 : 0.2;
    if (current)
        Bright(r, g, b);
    else
        Bright(r / 3, g / 3, b / 3);
    s.DrawRotatedImage(x, y, scale, 0.0, s.systemImages[IMG_RECT_ORNAMENT1], 1, 0, 1);
    if (current)
        BrightGrey(255);
    else
        BrightGrey(85);
    s.DrawRotatedImage(x, y, scale, 0.0, s.systemImages[IMG_RECT_ORNAMENT2], 1, 0, 1);
}

// Draws a line from the node towards each prerequisite. For the node at row 3, column 1 with code
// 201, dx and dy are both -72, so the angle is -135 degrees and the length about 101.8 / 10 =
// 10.2.
void DrawLinks(CGameSystem& s, const Tree& tree, int top, int row, int column, double a) {
    const int x = NodeX(row, column), y = NodeY(top, row);
    const int line = s.systemImages[IMG_LINE1];
    for (int k = 0; k < 3; ++k) {
        const int p = tree.prereq[row][column][k];
        // Codes below 1 are empty slots. The upper bound keeps the row at 9 or less.
        if (p < 1 || p > 998) continue;
        const int pr = p / 100, pc = p % 100;
        if (pc >= TREE_COLUMNS) continue; // names no node of the record
        const int dx = NodeX(pr, pc) - x, dy = NodeY(top, pr) - y;
        const double angle = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
        const double length = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy) / 10;
        // The line lights up when the prerequisite is learned, whatever the state of the node it
        // starts from.
        const bool lit = LearnedAt(tree, pr, pc);
        Blend(plat::kBlendAlpha, Scaled(255, a));
        if (tree.isT) {
            BrightGrey(lit ? 255 : 50);
            s.DrawRotatedImageXY(x, y, length, 2.0, angle, line, 1);
            continue;
        }
        // Tree M draws each link twice: a wider line as an outline, green once learned and black
        // before, then a thinner grey or white core. The outline has to come first or it would
        // cover the core.
        if (lit)
            Bright(0, 255, 170);
        else
            BrightGrey(0);
        s.DrawRotatedImageXY(x, y, length, 2.4, angle, line, 1);
        BrightGrey(lit ? 255 : 50);
        s.DrawRotatedImageXY(x, y, length, 1.8, angle, line, 1);
    }
}

void DrawLabel(CGameSystem& s, const Tree& tree, int x, int y, uint32_t colour, std::u16string_view name) {
    const int f14 = s.fonts[FONT_EDGE_14];
    // English names in tree M are wrapped by width; in the other cases the name itself marks its
    // line breaks with colons.
    if (!tree.isT && s.language == LANG_ENGLISH) {
        const int lines14 = s.CountWrappedLines(kLabelWidth, f14, name);
        // A name that needs three or more lines at size 14 drops to size 12, and its lines are
        // counted again because the smaller font may wrap differently.
        const int font = lines14 >= 3 ? s.fonts[FONT_EDGE_12] : f14;
        const int lines = font == f14 ? lines14 : s.CountWrappedLines(kLabelWidth, font, name);
        // Each extra line moves the start up by half of 13 pixels, which keeps the block centred:
        // three lines start 13 pixels higher than one.
        s.DrawWrappedText(x - 60, y - 4 - (lines - 1) * 13 / 2, kLabelWidth, 1, colour, -2, font, name);
        return;
    }
    const int fields = CGameSystem::CountColonFields(name);
    s.DrawColonLines(x - 60, SaturateInt(int64_t{y} - 4 - int64_t{14} * (fields - 1)), colour, -2, f14, name);
}

// Layers go from back to front: frame, glow, base, icon, name, cost. The filtered array belongs to
// the caller and must be shared by all nodes of one view.
void DrawNode(CParty& party, const Tree& tree, const ViewArgs& v, int row, int column, double a, bool (&filtered)[28]) {
    CGameSystem& s = *party.system;
    const int id = tree.nodes[row][column];
    const int x = NodeX(row, column), y = NodeY(v.top, row);
    const NodeLook look = LookOf(SkillKind(id), tree.isT, v.r, v.g, v.b, v.hue);
    const int state =
        tree.isT ? party.CanLearnNodeT(v.characterId, row, column) : party.CanLearnNodeM(v.characterId, row, column);
    const bool learned = tree.learned[row][column] >= 1;
    // The row lock affects only tree M from row 5 down. It does not skip the node: frame and name
    // turn black and the icon is darkened.
    const bool hidden = !tree.isT && s.skillTreeRowLock == 1 && row >= 5;

    // Frame.
    Blend(plat::kBlendAlpha, Scaled(255, a));
    BrightGrey(hidden ? 0 : (state <= 0 ? 50 : 255));
    // Stacking the same image makes its translucent pixels denser, so frames in tree M look
    // heavier than in tree T.
    for (int k = 0; k < (tree.isT ? 2 : 3); ++k)
        s.DrawRotatedImage(x, y, 0.3, 0.0, s.systemImages[IMG_RECT_ORNAMENT2], 1, 0, 1);

    // Glows: pulsing while learnable, steady once learned; they ignore the panel's alpha.
    const int glow = s.versatileImages[0];
    if (state >= 1 && !learned) {
        Blend(plat::kBlendAdd, s.AnimPhase(60) * 4);
        Bright(look.r, look.g, look.b);
        s.DrawRotatedImage(x, y, 2.0, 0.0, glow, 1, 0, 1);
        s.DrawRotatedImage(x, y, 2.0, 0.0, glow, 1, 0, 1);
    }
    // A learned node gets this glow whatever its state is; the test above excludes learned nodes,
    // so the two glows never add up.
    if (learned) {
        Blend(plat::kBlendAdd, 255);
        Bright(look.r, look.g, look.b);
        s.DrawRotatedImage(x, y, 2.0, 0.0, glow, 1, 0, 1);
    }

    // Base; categories without a base image of their own use the first one.
    const int base = party.skillTreeBase[look.category >= 0 && look.category <= 4 ? look.category : 0];
    BrightGrey(learned ? 255 : 50);
    Blend(plat::kBlendAlpha, Scaled(255, a));
    s.DrawRotatedImage(x, y, 0.3, 0.0, base, 1, 0, 1);
    // A second, faint additive pass lifts the learned base slightly above its full brightness.
    if (learned) {
        Blend(plat::kBlendAdd, Scaled(25, a));
        s.DrawRotatedImage(x, y, 0.3, 0.0, base, 1, 0, 1);
    }

    if (look.iconCell >= 0) {
        const int ix = x + look.dx, iy = y + look.dy;
        Blend(plat::kBlendAlpha, Scaled(255, a));
        if (tree.isT) {
            // The shared cells are recoloured in place; each cell always takes the same hue within one view.
            const int icon = party.elemIcons[look.iconCell];
            // FilterHsb changes the image itself, so this flag keeps a cell used by several nodes
            // from being filtered once per node. The index must stay below 28; the largest cell in
            // the table for tree T is 11.
            if (!filtered[look.iconCell]) {
                plat::FilterHsb(icon, true, look.hue, 0, 0);
                filtered[look.iconCell] = true;
            }
            BrightGrey(learned ? 255 : 50);
            s.DrawRotatedImage(ix, iy, 1.5, 0.0, icon, 1, 0, 1);
        } else {
            const int icon = party.elemIconsG[look.iconCell];
            // An unlearned icon gets a third of its colour and a hidden one a sixth: 255, 75, 75
            // becomes 85, 25, 25 or 42, 12, 12. The additive pass below uses 85 and 42 for the
            // same fractions of white.
            const int divisor = hidden ? 6 : (learned ? 1 : 3);
            Bright(look.r / divisor, look.g / divisor, look.b / divisor);
            s.DrawRotatedImage(ix, iy, 1.5, 0.0, icon, 1, 0, 1);
            Blend(plat::kBlendAdd, Scaled(128, a));
            BrightGrey(hidden ? 42 : (learned ? 255 : 85));
            s.DrawRotatedImage(ix, iy, 1.5, 0.0, icon, 1, 0, 1);
        }
    }

    Blend(plat::kBlendNone, 0);
    BrightGrey(hidden ? 0 : (learned ? 255 : 150));
    // Static so that the reference bound below still has a living string when there is no skill
    // data.
    static const std::u16string kNoName;
    const std::u16string& name = party.skillData ? party.skillData->names.Get(id) : kNoName;
    DrawLabel(s, tree, x, y, plat::GetColour(look.r, look.g, look.b), name);

    BrightGrey(255);
    if (state >= 1) {
        TextBuffer<256> cost;
        cost.AppendInt(SkillCost(id)).Append(TextOf(party.text.Get(84)));
        plat::DrawString(x + 3, y + 12, cost.View(), kWhite, s.fonts[FONT_EDGE_20]);
    }
}

// Draws either tree in fixed passes: panel, level lines, grid, shadows, links, cursor, nodes, then
// header. Both exits for a missing system or record come before any drawing state is touched.
void DrawTreeView(CParty& party, const ViewArgs& args, bool treeT) {
    const CCharacter* record = party.Character(args.characterId);
    if (!party.system || !record) return;
    CGameSystem& s = *party.system;
    ViewArgs v = args;
    v.top = std::clamp(args.top, -kFar, kFar);
    const int top = v.top;
    const double a = Fade(v.alpha);
    const int64_t frame = v.frame;

    Tree tree;
    tree.isT = treeT;
    tree.nodes = treeT ? record->treeT : record->treeM;
    tree.learned = treeT ? record->treeTLearned : record->treeMLearned;
    tree.prereq = treeT ? record->treeTPrereq : record->treeMPrereq;
    tree.points = treeT ? record->treeTPoints : record->treeMPoints;
    tree.titleLine = treeT ? 82 : 81;
    tree.pointsLine = treeT ? 79 : 80;

    s.FillBox(0, top, 1920, top + Tween(700, 20, frame), 0, plat::kBlendAlpha, Scaled(128, a));

    TextBuffer<256> text;
    for (int i = 0; i < kRowsShown; ++i) {
        // i counts from 0 but levels are asked for by row number, so i = 0 is row 1. The line and
        // its text dim when the character's level is below the row's.
        const int level = party.GetRowLevel(i + 1, record->treeKind);
        BrightGrey(record->level < level ? 127 : 255);
        const int y = top + 98 + 72 * i;
        Blend(plat::kBlendAlpha, Scaled(128, a));
        // Each row's line runs two frames behind the one above, so row 8 is drawn at time frame -
        // 14.
        plat::DrawLine(0, y, Tween(1920, 12, frame - 2 * i), y, kWhite);
        Blend(plat::kBlendAlpha, Scaled(255, a));
        text.Clear().Append(TextOf(party.text.Get(40))).Append(u" ").AppendInt(level);
        plat::DrawString(0, y - 10, text.View(), kWhite, s.fonts[FONT_EDGE_20]);
    }

    BrightGrey(255);
    Blend(plat::kBlendAlpha, Scaled(20, a));
    for (int j = 0; j < kGridColumns; ++j) {
        const int x = 132 + 72 * j;
        plat::DrawLine(x, top, x, top + Tween(700, 12, frame - j), kWhite);
    }

    // Tree M shows the cursor twice: at full strength here, beneath shadows and links, and at a
    // third (85) above them. Tree T has only the later one, at full strength.
    if (!treeT)
        party.DrawSkillTreeCursor(top, v.cursorCode, v.tab, v.r, v.g, v.b, v.hue, Scaled(255, a), v.cursorFrame);

    // Set again because DrawSkillTreeCursor ends with blending off.
    BrightGrey(255);
    Blend(plat::kBlendAlpha, Scaled(200, a));
    // Shadows, links and nodes each get their own loop over the grid. In a single loop, the shadow
    // or link of a later node would cover neighbours already drawn. An id of 0 marks an empty
    // cell.
    for (int row = 1; row <= kRowsShown; ++row)
        for (int column = 0; column < TREE_COLUMNS; ++column)
            if (tree.nodes[row][column] != 0)
                s.DrawRotatedImage(NodeX(row, column), NodeY(top, row), 0.32, 0.0,
                                   s.systemImages[IMG_RECT_ORNAMENT_SHADOW], 1, 0, 1);

    for (int row = 1; row <= kRowsShown; ++row)
        for (int column = 0; column < TREE_COLUMNS; ++column)
            if (tree.nodes[row][column] != 0) DrawLinks(s, tree, top, row, column, a);

    party.DrawSkillTreeCursor(top, v.cursorCode, v.tab, v.r, v.g, v.b, v.hue, Scaled(treeT ? 255 : 85, a),
                              v.cursorFrame);

    bool filtered[28] = {};
    for (int row = 1; row <= kRowsShown; ++row)
        for (int column = 0; column < TREE_COLUMNS; ++column)
            if (tree.nodes[row][column] != 0) DrawNode(party, tree, v, row, column, a, filtered);

    // Tabs and header are drawn unblended, so the panel's alpha leaves them whole. The other tree's dim tab goes
    // first, the shown tree's tab over it.
    Blend(plat::kBlendNone, 0);
    // The tab centres 80 and 180 must match tab * 100 + 80 in DrawSkillTreeCursor. From tree M,
    // the tab of tree T appears only once skillTreeExtended is at least 1.
    if (treeT) {
        DrawTab(s, 80, top - 24, false, v.r, v.g, v.b);
        DrawTab(s, 180, top - 24, true, v.r, v.g, v.b);
    } else {
        if (s.skillTreeExtended >= 1) DrawTab(s, 180, top - 24, false, v.r, v.g, v.b);
        DrawTab(s, 80, top - 24, true, v.r, v.g, v.b);
    }

    Bright(v.r, v.g, v.b);
    plat::DrawString(20, top + 4, TextOf(party.text.Get(tree.titleLine)), kWhite, s.fonts[FONT_EDGE_26]);

    BrightGrey(255);
    text.Clear().AppendInt(tree.points);
    // The number ends at x = 1900 and its label ends 4 pixels before it: with widths 100 and 150
    // they start at 1800 and 1646.
    const int w = plat::GetStringWidth(text.View(), s.fonts[FONT_EDGE_88]);
    plat::DrawString(1900 - w, top - 50, text.View(), kWhite, s.fonts[FONT_EDGE_88]);
    const std::u16string_view label = TextOf(party.text.Get(tree.pointsLine));
    const int w2 = plat::GetStringWidth(label, s.fonts[FONT_EDGE_26]);
    plat::DrawString(1900 - w - w2 - 4, top + 4, label, kWhite, s.fonts[FONT_EDGE_26]);

    Blend(plat::kBlendNone, 0);
    BrightGrey(255);
}

} // namespace

void CParty::DrawSkillTreeM(int top, int characterId, int cursorCode, int tab, int cursorFrame, int r, int g, int b,
                            int hue, int alpha, int frame) {
    DrawTreeView(*this, {top, characterId, cursorCode, tab, cursorFrame, r, g, b, hue, alpha, frame}, false);
}

void CParty::DrawSkillTreeT(int top, int characterId, int cursorCode, int tab, int cursorFrame, int r, int g, int b,
                            int hue, int alpha, int frame) {
    DrawTreeView(*this, {top, characterId, cursorCode, tab, cursorFrame, r, g, b, hue, alpha, frame}, true);
}

// A code below 100 puts the cursor on the tab given by tab; from 100 up it is row * 100 + column,
// and tab is ignored. Codes that name no visible cell draw nothing.
void CParty::DrawSkillTreeCursor(int top, int cursorCode, int tab, int r, int g, int b, int hue, int alpha, int frame) {
    (void)hue;
    if (!system) return;
    CGameSystem& s = *system;
    top = std::clamp(top, -kFar, kFar);
    int x = 0, y = 0, support = -1;
    double scale = 0.44;
    if (cursorCode < 100) {
        if (tab < 0 || tab > 1) return;
        x = tab * 100 + 80;
        y = top - 24;
    } else {
        const int row = cursorCode / 100, column = cursorCode % 100;
        if (row < 1 || row > kRowsShown || column >= TREE_COLUMNS) return;
        x = NodeX(row, column);
        y = NodeY(top, row);
        scale = 0.4;
        support = row % 2 != 0 ? IMG_RECT_ORNAMENT3_SUP1 : IMG_RECT_ORNAMENT3_SUP2;
    }
    const double a = Fade(alpha);
    // Over 60 frames one ring grows by up to 0.295 in scale while fading from 120 to 2, and
    // another shrinks by up to 0.0885 while fading from 180 to 3. A steady ring on top marks the
    // real position.
    const int h = frame % 60;
    const int ring = s.systemImages[IMG_RECT_ORNAMENT3];
    Bright(r, g, b);
    Blend(plat::kBlendAlpha, static_cast<int>((120 - 2 * h) * a));
    s.DrawRotatedImage(x, y, scale + 0.005 * h, 0.0, ring, 1, 0, 1);
    Blend(plat::kBlendAlpha, static_cast<int>((180 - 3 * h) * a));
    s.DrawRotatedImage(x, y, scale - 0.0015 * h, 0.0, ring, 1, 0, 1);
    Blend(plat::kBlendAlpha, Scaled(255, a));
    s.DrawRotatedImage(x, y, scale, 0.0, ring, 1, 0, 1);
    // Only node cursors have a support image, chosen by odd or even row; for tabs it stays -1.
    if (support >= 0) {
        Blend(plat::kBlendAlpha, Scaled(128, a));
        s.DrawRotatedImage(x, y, 0.4, 0.0, s.systemImages[support], 1, 0, 1);
    }
    // Callers can rely on blending being off and brightness full after a cursor has been drawn,
    // but not after an early return.
    Blend(plat::kBlendNone, 0);
    BrightGrey(255);
}
