// The skill-tree views: backdrop, row and column lines, the four node looks, prerequisite links, the tree-T icon
// recolouring, labels in both languages, tabs and header, the cursor, alpha, and arguments outside their ranges.
#include "tests/party/PanelsDFixture.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <iterator>

namespace {

using panelsd::ExpectAt;
using panelsd::ExpectBlend;
using panelsd::ExpectBright;
using panelsd::ExpectRect;
using panelsd::Narrow;
using panelsd::PanelsTest;
using panelsd::U;

constexpr int kId = 5;
constexpr int kTop = 118;
constexpr int kR = 90, kG = 120, kB = 150, kHue = 210;

// Centre of a node. Columns are 144 apart and odd rows are shifted by half a column, so NodeX(2,
// 0) is 132 and NodeX(1, 0) is 204.
int NodeX(int row, int column) {
    return 132 + 144 * column + (row % 2 != 0 ? 72 : 0);
}
// Rows count from 1: row 1 lies at 118 + 98 = 216 and row 2 at 288.
int NodeY(int row) {
    return kTop + 98 + 72 * (row - 1);
}

class TreesTest : public PanelsTest {
protected:
    // The base class must set up first, because the record is fetched from its party. If there is
    // no record, the fatal assertion returns before ResetTrees dereferences it, and the test body
    // does not run.
    void SetUp() override {
        PanelsTest::SetUp();
        record = party->Character(kId);
        ASSERT_NE(record, nullptr);
        ResetTrees();
    }

    // Empty trees, a level that opens rows 1 to 5, both tree options off, Japanese.
    void ResetTrees() {
        // Tests that loop over cases call this again between them, so no node, link, level or
        // option carries over. Skill kinds, costs and names are not cleared; Node overwrites them
        // for the skill it places.
        CCharacter& c = *record;
        for (auto* table : {&c.treeM, &c.treeMLearned, &c.treeT, &c.treeTLearned})
            for (auto& row : *table)
                std::fill(std::begin(row), std::end(row), 0);
        for (auto* table : {&c.treeMPrereq, &c.treeTPrereq})
            for (auto& row : *table)
                for (auto& cell : row)
                    std::fill(std::begin(cell), std::end(cell), 0);
        c.level = 50;
        c.treeKind = 1;
        // The two point totals differ so that the header test can tell which tree's number is
        // shown.
        c.treeMPoints = 7;
        c.treeTPoints = 3;
        sys->skillTreeRowLock = 0;
        sys->skillTreeExtended = 0;
        sys->language = LANG_JAPANESE;
    }

    // A node of tree M (or T) holding skill `skill` of kind `kind`, named "S<skill>".
    void Node(bool treeT, int row, int column, int skill, int kind, std::initializer_list<int> prereq = {},
              bool learned = false) {
        // Writes one cell of the chosen tree, but the kind, cost and name belong to the skill
        // number. Two nodes with the same skill would therefore share them, which is why tests
        // give each node its own number.
        CCharacter& c = *record;
        (treeT ? c.treeT : c.treeM)[row][column] = skill;
        (treeT ? c.treeTLearned : c.treeMLearned)[row][column] = learned ? 1 : 0;
        // Prerequisites are codes of row * 100 + column, so 102 means row 1, column 2. They fill
        // the cell from slot 0 with no bounds check, so the list must fit the table. Slots beyond
        // the list keep what they held, which is zero after a reset.
        int k = 0;
        for (int p : prereq)
            (treeT ? c.treeTPrereq : c.treeMPrereq)[row][column][k++] = p;
        // The kind's tens give the category and its last digit the sub-kind: 21 is category 2,
        // sub-kind 1.
        skillKind[skill] = kind;
        skillCost[skill] = 4;
        world.skillData->names.Set(skill, U("S" + std::to_string(skill)));
    }

    // Frame 100 lies well past the opening animation, so tests that don't pass a frame see the
    // lines at full length.
    void DrawM(int cursorCode = 0, int alpha = 255, int frame = 100) {
        party->DrawSkillTreeM(kTop, kId, cursorCode, 0, 50, kR, kG, kB, kHue, alpha, frame);
    }
    void DrawT(int cursorCode = 0, int alpha = 255, int frame = 100) {
        party->DrawSkillTreeT(kTop, kId, cursorCode, 0, 50, kR, kG, kB, kHue, alpha, frame);
    }

    // Rotated draws of an image centred on (x, y).
    static std::vector<plat::DrawLogEntry> RotaAt(int image, int x, int y) {
        // The match is exact, so an image that is nudged off the node's centre, such as some
        // icons, is found only when the caller adds the same nudge.
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : Ops("DrawRotaGraph", image))
            if (e.ints[0] == x && e.ints[1] == y) out.push_back(e);
        return out;
    }

    CCharacter* record = nullptr;
};

TEST_F(TreesTest, BackdropAndLinesGreyTheRowsAboveTheCharactersLevel) {
    record->level = 15; // rows 1 and 2 (levels 1 and 10) open, row 3 (level 20) not
    DrawM();
    const auto boxes = Ops("DrawBox");
    ASSERT_EQ(boxes.size(), 1u);
    ExpectRect(boxes[0], 0, kTop, 1920, kTop + 700);
    ExpectBlend(boxes[0], plat::kBlendAlpha, 128);

    const auto lines = Ops("DrawLine");
    // The eight row lines come first and the 24 column lines after them. The checks below, and
    // those in the alpha test, index the log by this order.
    ASSERT_EQ(lines.size(), 8u + 24u);
    const int levels[8] = {1, 10, 20, 32, 44, 56, 70, 84};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Here i counts from 0, so line i runs through the nodes of row i + 1. At level 15 only
        // the first two rows are bright.
        const int y = kTop + 98 + 72 * i, grey = i < 2 ? 255 : 127;
        ExpectRect(lines[i], 0, y, 1920, y);
        ExpectBlend(lines[i], plat::kBlendAlpha, 128);
        ExpectBright(lines[i], grey, grey, grey);
        const auto label = FindText(U("P40 " + std::to_string(levels[i])));
        ExpectAt(label, 0, y - 10);
        ExpectBright(label, grey, grey, grey);
        EXPECT_EQ(label.image, Font(FONT_EDGE_20));
    }
    // Column lines are 72 apart, half the distance between nodes, so the shifted odd rows have
    // lines through their nodes too.
    for (int j = 0; j < 24; ++j) {
        const auto& line = lines[8 + j];
        ExpectRect(line, 132 + 72 * j, kTop, 132 + 72 * j, kTop + 700);
        ExpectBlend(line, plat::kBlendAlpha, 20);
        ExpectBright(line, 255, 255, 255);
    }

    // Opening: the lines grow one after another.
    plat::ClearDrawLog();
    DrawM(0, 255, 6);
    const auto grown = Ops("DrawLine");
    ASSERT_EQ(grown.size(), 32u);
    EXPECT_EQ(grown[0].ints[2], CGameSystem::Tween(1920, 12, TWEEN_EASE_OUT, 3.0, 6));
    EXPECT_EQ(grown[2].ints[2], CGameSystem::Tween(1920, 12, TWEEN_EASE_OUT, 3.0, 2));
    EXPECT_EQ(grown[3].ints[2], 0);
    EXPECT_EQ(grown[8 + 5].ints[3], kTop + CGameSystem::Tween(700, 12, TWEEN_EASE_OUT, 3.0, 1));
    EXPECT_EQ(At(Ops("DrawBox"), 0).ints[3], kTop + CGameSystem::Tween(700, 20, TWEEN_EASE_OUT, 3.0, 6));
}

// The four looks of tree M (and learned-but-locked), read off the frame, glows, base, icon, label and cost.
TEST_F(TreesTest, NodesOfTreeMTakeTheLookOfTheirState) {
    // Each row gives a node's state, then what must be drawn for it. The colour r, g, b is the
    // category's, cell is the icon's index, and dx, dy is the icon's nudge from the node's centre.
    const struct {
        const char* name;
        int row, kind, level, rowLock;
        bool learned;
        int frameGrey, pulseGlows, steadyGlows, baseGrey, baseDraws, iconDivisor, iconAddGrey, labelGrey;
        bool cost;
        int r, g, b, cell, dx, dy;
    } cases[] = {
        {"learned", 1, 11, 50, 0, true, 255, 0, 1, 255, 2, 1, 255, 255, true, 255, 75, 75, 3, 0, -2},
        {"learnable", 1, 21, 50, 0, false, 255, 2, 0, 50, 1, 3, 85, 150, true, 255, 100, 255, 5, 2, -2},
        {"locked by the row's level", 3, 31, 15, 0, false, 50, 0, 0, 50, 1, 3, 85, 150, false, 50, 255, 255, 6, 0, -2},
        {"learned, but its row now locked",
         3,
         41,
         15,
         0,
         true,
         50,
         0,
         1,
         255,
         2,
         1,
         255,
         255,
         false,
         150,
         255,
         100,
         0,
         0,
         0},
        {"hidden row", 5, 1, 99, 1, false, 0, 2, 0, 50, 1, 6, 42, 0, true, 0, 255, 200, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes first because it also sets the level and the row lock, and would
        // otherwise undo the case's own values.
        ResetTrees();
        record->level = c.level;
        sys->skillTreeRowLock = c.rowLock;
        Node(false, c.row, 2, 301, c.kind, {}, c.learned);
        plat::ClearDrawLog();
        DrawM();
        const int x = NodeX(c.row, 2), y = NodeY(c.row);

        const auto frames = RotaAt(Image(IMG_RECT_ORNAMENT2), x, y);
        ASSERT_EQ(frames.size(), 3u);
        ExpectBright(frames[0], c.frameGrey, c.frameGrey, c.frameGrey);
        EXPECT_DOUBLE_EQ(frames[0].reals[0], 0.3);

        const auto glows = RotaAt(sys->versatileImages[0], x, y);
        ASSERT_EQ(glows.size(), static_cast<size_t>(c.pulseGlows + c.steadyGlows));
        for (const auto& glow : glows) {
            ExpectBright(glow, c.r, c.g, c.b);
            EXPECT_EQ(glow.blendMode, plat::kBlendAdd);
            // A learned node glows steadily at 255, while a learnable or hidden one pulses with
            // the animation phase. The phase is read again here after drawing, so the check relies
            // on it not advancing in between.
            EXPECT_EQ(glow.blendParam, c.steadyGlows ? 255 : sys->AnimPhase(60) * 4);
            EXPECT_DOUBLE_EQ(glow.reals[0], 2.0);
        }

        // The base image is chosen by category: kind 31 uses image 3. A learned node gets a
        // second, faint additive draw on top.
        const auto bases = RotaAt(party->skillTreeBase[c.kind / 10], x, y);
        ASSERT_EQ(bases.size(), static_cast<size_t>(c.baseDraws));
        ExpectBright(bases[0], c.baseGrey, c.baseGrey, c.baseGrey);
        if (c.baseDraws == 2) ExpectBlend(bases[1], plat::kBlendAdd, 25);

        const auto icons = RotaAt(party->elemIconsG[c.cell], x + c.dx, y + c.dy);
        ASSERT_EQ(icons.size(), 2u);
        // The division is whole-number: the learnable node's colour 255, 100, 255 over 3 gives 85,
        // 33, 85. The hidden row divides by 6, so its green of 255 becomes 42.
        ExpectBright(icons[0], c.r / c.iconDivisor, c.g / c.iconDivisor, c.b / c.iconDivisor);
        EXPECT_DOUBLE_EQ(icons[0].reals[0], 1.5);
        ExpectBright(icons[1], c.iconAddGrey, c.iconAddGrey, c.iconAddGrey);
        ExpectBlend(icons[1], plat::kBlendAdd, 128);

        const auto label = FindText(u"S301");
        // The label's own colour and the drawing brightness are separate. The text keeps the full
        // category colour in every state, and the brightness alone dims it, down to black on a
        // hidden row.
        EXPECT_EQ(static_cast<uint32_t>(label.ints[2]), plat::GetColour(c.r, c.g, c.b));
        ExpectBright(label, c.labelGrey, c.labelGrey, c.labelGrey);
        ExpectBlend(label, plat::kBlendNone, 0);
        ExpectAt(label, x - 60, y - 4);
        // The cost is the number followed by text 84. Rows locked by level leave it out, even for
        // a learned skill.
        EXPECT_EQ(Drawn(u"4P84"), c.cost);
        if (c.cost) ExpectAt(FindText(u"4P84"), x + 3, y + 12);
    }
}

TEST_F(TreesTest, IconsAreDrawnOnlyForSubKindOneOfTheFiveCategories) {
    Node(false, 1, 0, 301, 12); // category 1, sub-kind 2: colour, no icon
    Node(false, 1, 1, 302, 71); // category 7: theme colour, no icon
    DrawM();
    for (int cell = 0; cell < 28; ++cell)
        EXPECT_TRUE(Ops("DrawRotaGraph", party->elemIconsG[cell]).empty()) << cell;
    EXPECT_EQ(static_cast<uint32_t>(FindText(u"S301").ints[2]), plat::GetColour(255, 75, 75));
    EXPECT_EQ(static_cast<uint32_t>(FindText(u"S302").ints[2]), plat::GetColour(kR, kG, kB));
    // Category 7 also falls back to base image 0. The other node is in another column, so it
    // cannot be counted here.
    EXPECT_EQ(RotaAt(party->skillTreeBase[0], NodeX(1, 1), NodeY(1)).size(), 1u);
}

TEST_F(TreesTest, LinksRunFromEachNodeToItsPrerequisitesLitWhenLearned) {
    Node(false, 1, 1, 301, 10, {}, true);
    Node(false, 1, 2, 302, 10);
    // Of the three prerequisites, 101 is learned, 102 is not, and 999 lies outside the grid and
    // must draw nothing.
    Node(false, 3, 0, 303, 10, {101, 102, 999});
    Node(true, 1, 1, 311, 10, {}, true);
    Node(true, 1, 2, 312, 10);
    // The leading 0 is an empty slot. It must be skipped without ending the list, because the two
    // links after it are still expected.
    Node(true, 3, 0, 313, 10, {0, 101, 102});
    // The line image's own proportions: the right half of 20 x 8 pixels shows the line.
    sys->systemImages[IMG_LINE1] = MakeImage(20, 8);
    const int line = Image(IMG_LINE1);

    DrawM();
    const auto m = Ops("DrawModiGraph", line);
    // Tree M draws each link twice, a wide stroke and then a narrower one over it. The learned
    // link is green under white, the other black under dark grey.
    ASSERT_EQ(m.size(), 4u);
    ExpectBright(m[0], 0, 255, 170);
    ExpectBright(m[1], 255, 255, 255);
    ExpectBright(m[2], 0, 0, 0);
    ExpectBright(m[3], 50, 50, 50);
    ExpectBlend(m[0], plat::kBlendAlpha, 255);

    // The stretched image is centred on the node, twice as long as the link, along it: the 20-pixel image's right
    // half reaches the prerequisite.
    const int x = NodeX(3, 0), y = NodeY(3);
    // From node (3, 0) at 204, 360 to node (1, 1) at 348, 216, the link runs 144 across and 144
    // up, about 204 long. The stretched image should therefore be about 407 long.
    const double dx = NodeX(1, 1) - x, dy = NodeY(1) - y, length = std::sqrt(dx * dx + dy * dy);
    for (size_t k = 0; k < 2; ++k) {
        const auto& q = m[k].ints;
        // Averaging the four corners gives the image's centre. Corners 0 to 1 run along the link,
        // and corners 1 to 2 across it, which gives the stroke's thickness. The tolerances allow
        // for corners rounded to whole pixels.
        EXPECT_NEAR((q[0] + q[2] + q[4] + q[6]) / 4.0, x, 1.0);
        EXPECT_NEAR((q[1] + q[3] + q[5] + q[7]) / 4.0, y, 1.0);
        EXPECT_NEAR(std::hypot(q[2] - q[0], q[3] - q[1]), 2 * length, 2.0);
        EXPECT_NEAR(std::atan2(q[3] - q[1], q[2] - q[0]), std::atan2(dy, dx), 0.01);
        EXPECT_NEAR(std::hypot(q[4] - q[2], q[5] - q[3]), 8 * (k == 0 ? 2.4 : 1.8), 1.5);
    }

    plat::ClearDrawLog();
    DrawT();
    const auto t = Ops("DrawModiGraph", line);
    // Tree T draws a single stroke per link, at twice the image's height of 8.
    ASSERT_EQ(t.size(), 2u);
    ExpectBright(t[0], 255, 255, 255);
    ExpectBright(t[1], 50, 50, 50);
    EXPECT_NEAR(std::hypot(t[0].ints[4] - t[0].ints[2], t[0].ints[5] - t[0].ints[3]), 16.0, 1.5);
}

TEST_F(TreesTest, HiddenRowsStillDrawTheirLinks) {
    // With level 99 no row is closed by level, so the black frame below can only come from the row
    // lock.
    sys->skillTreeRowLock = 1;
    record->level = 99;
    Node(false, 4, 1, 301, 10, {}, true);
    Node(false, 5, 0, 302, 10, {401});
    DrawM();
    // Two draws are one link with its two strokes: hiding a row blackens its nodes but keeps the
    // line to the learned prerequisite.
    EXPECT_EQ(Ops("DrawModiGraph", Image(IMG_LINE1)).size(), 2u);
    ExpectBright(At(RotaAt(Image(IMG_RECT_ORNAMENT2), NodeX(5, 0), NodeY(5)), 0), 0, 0, 0);
    // Tree T has no hidden look.
    Node(true, 5, 0, 303, 10);
    plat::ClearDrawLog();
    DrawT();
    const auto frames = RotaAt(Image(IMG_RECT_ORNAMENT2), NodeX(5, 0), NodeY(5));
    ASSERT_EQ(frames.size(), 2u);
    ExpectBright(frames[0], 255, 255, 255);
}

TEST_F(TreesTest, TreeTRecoloursEachUsedIconCellToTheNodesHueOnce) {
    Node(true, 1, 0, 301, 21, {}, true); // category 2: hue 300, cell 5
    Node(true, 1, 1, 302, 21);
    Node(true, 1, 2, 303, 1);  // category 0: the theme colour and hue, cell 11
    Node(true, 1, 3, 304, 51); // category 5: no icon
    DrawT();
    const auto filters = Ops("FilterHsb");
    // Two nodes share cell 5 and one uses cell 11, so two filters are expected: one per cell used,
    // not one per node. The node without an icon adds none.
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0].image, party->elemIcons[5]);
    EXPECT_EQ(filters[0].ints, (std::vector<int>{1, 300, 0, 0}));
    EXPECT_EQ(filters[1].image, party->elemIcons[11]);
    EXPECT_EQ(filters[1].ints, (std::vector<int>{1, kHue, 0, 0}));

    const auto learned = RotaAt(party->elemIcons[5], NodeX(1, 0) + 2, NodeY(1) - 2);
    ASSERT_EQ(learned.size(), 1u);
    ExpectBright(learned[0], 255, 255, 255);
    ExpectBright(At(RotaAt(party->elemIcons[5], NodeX(1, 1) + 2, NodeY(1) - 2), 0), 50, 50, 50);
    EXPECT_EQ(static_cast<uint32_t>(FindText(u"S303").ints[2]), plat::GetColour(kR, kG, kB));
    ExpectBright(FindText(u"S302"), 150, 150, 150);
    // The elemIconsG images belong to tree M's drawing; tree T must use the recoloured elemIcons
    // only.
    for (int cell = 0; cell < 28; ++cell)
        EXPECT_TRUE(Ops("DrawRotaGraph", party->elemIconsG[cell]).empty());
}

TEST_F(TreesTest, LabelsWrapInEnglishAndSplitAtColonsInJapanese) {
    const int f14 = Font(FONT_EDGE_14), f12 = Font(FONT_EDGE_12);
    const int x = NodeX(2, 4), y = NodeY(2);
    const struct {
        const char* name;
        int language;
        bool treeT;
        std::string label;
        // The expected number of lines. A 0 means that it is measured during the test, because it
        // depends on how the smaller font wraps.
        int font, lines;
    } cases[] = {
        {"English, one line", LANG_ENGLISH, false, "Fire", FONT_EDGE_14, 1},
        {"English, two lines", LANG_ENGLISH, false, "Greater Fire Wall of the Burning Mountain King", FONT_EDGE_14, 2},
        {"English, three lines in the larger font", LANG_ENGLISH, false,
         "Greater Fire Wall of the Burning Mountain King and the Frozen Lake of the Northern Sea Shore", FONT_EDGE_12,
         0},
        {"Japanese, colon fields", LANG_JAPANESE, false, "AB:CD:EF", FONT_EDGE_14, 3},
        {"tree T in English still splits at colons", LANG_ENGLISH, true, "AB:CD", FONT_EDGE_14, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetTrees();
        sys->language = c.language;
        Node(c.treeT, 2, 4, 301, 10);
        // This must follow Node, which names the skill "S301" itself.
        world.skillData->names.Set(301, U(c.label));
        plat::ClearDrawLog();
        if (c.treeT)
            DrawT();
        else
            DrawM();
        const bool colons = c.language != LANG_ENGLISH || c.treeT;
        int lines = c.lines;
        if (!colons) {
            // The test's own premise: the names wrap to the line counts the cases are about.
            const int lines14 = sys->CountWrappedLines(140, f14, U(c.label));
            if (c.font == FONT_EDGE_14) {
                ASSERT_EQ(lines14, c.lines);
            } else {
                // A name that needs three or more lines at size 14 is drawn at size 12 instead, so
                // its lines are counted again in that font.
                ASSERT_GE(lines14, 3);
                lines = sys->CountWrappedLines(140, f12, U(c.label));
            }
        }
        // All label lines start 60 pixels left of the node's centre, which separates them from the
        // cost and the header texts.
        std::vector<plat::DrawLogEntry> parts;
        for (const auto& e : Ops("DrawString"))
            if (e.ints[0] == x - 60) parts.push_back(e);
        ASSERT_EQ(parts.size(), static_cast<size_t>(lines));
        // Extra lines push the first one up: by 14 each for colon fields, by half of 13 each for
        // wrapped text. With y = 288, three fields start at 284 - 28 = 256, and two wrapped lines
        // at 284 - 6 = 278, as the division drops the fraction.
        const int first = colons ? y - 4 - 14 * (lines - 1) : y - 4 - (lines - 1) * 13 / 2;
        const int pitch = sys->FontLineHeight(Font(c.font)) - 2;
        for (int k = 0; k < lines; ++k) {
            ExpectAt(parts[k], x - 60, first + k * pitch);
            EXPECT_EQ(parts[k].image, Font(c.font));
        }
    }
}

TEST_F(TreesTest, TabsTitleAndPointsFollowTheTreeShown) {
    const struct {
        const char* name;
        bool treeT;
        int extended;
        bool tTab;
        std::u16string title, label, points;
    } cases[] = {
        {"tree M", false, 0, false, u"P81", u"P80", u"7"},
        {"tree M, extended", false, 1, true, u"P81", u"P80", u"7"},
        {"tree T", true, 0, true, u"P82", u"P79", u"3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sys->skillTreeExtended = c.extended;
        plat::ClearDrawLog();
        // Code 200 puts the cursor on a node, away from the tabs. The low alpha of 40 would show
        // if the current tab faded with the panel.
        if (c.treeT)
            DrawT(200, 40);
        else
            DrawM(200, 40);
        const auto mTab = RotaAt(Image(IMG_RECT_ORNAMENT1), 80, kTop - 24);
        const auto tTab = RotaAt(Image(IMG_RECT_ORNAMENT1), 180, kTop - 24);
        ASSERT_EQ(mTab.size(), 1u);
        // Tree T's tab appears when the trees are extended or when tree T itself is shown. The
        // last case has the option off and still expects both tabs.
        ASSERT_EQ(tTab.size(), c.tTab ? 1u : 0u);
        const auto& current = c.treeT ? tTab[0] : mTab[0];
        EXPECT_DOUBLE_EQ(current.reals[0], 0.33);
        ExpectBright(current, kR, kG, kB);
        ExpectBlend(current, plat::kBlendNone, 0); // whole whatever the panel's alpha
        if (c.tTab) {
            const auto& other = c.treeT ? mTab[0] : tTab[0];
            EXPECT_DOUBLE_EQ(other.reals[0], 0.2);
            ExpectBright(other, kR / 3, kG / 3, kB / 3);
            const auto ring = At(RotaAt(Image(IMG_RECT_ORNAMENT2), other.ints[0], kTop - 24), 0);
            ExpectBright(ring, 85, 85, 85);
            // The other tree's dim tab lies under the shown tree's tab.
            const auto tabs = Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT1));
            ASSERT_EQ(tabs.size(), 2u);
            EXPECT_EQ(tabs[0].ints[0], other.ints[0]);
            EXPECT_EQ(tabs[1].ints[0], current.ints[0]);
        }
        const auto title = FindText(c.title);
        ExpectAt(title, 20, kTop + 4);
        ExpectBright(title, kR, kG, kB);
        // The points are right-aligned at 1900, and the label ends 4 pixels to their left, so it
        // shifts with the width of the number.
        const int w = Width(c.points, FONT_EDGE_88);
        ExpectAt(FindText(c.points), 1900 - w, kTop - 50);
        ExpectAt(FindText(c.label), 1900 - w - Width(c.label, FONT_EDGE_26) - 4, kTop + 4);
    }
}

TEST_F(TreesTest, CursorPulsesOnATabOrANode) {
    const struct {
        const char* name;
        int code, tab, alpha, frame;
        int x, y;
        // The rings' resting scale. A base of 0 marks a cursor that must draw nothing at all.
        double base;
        int support; // -1: none
        int alphas[3];
    } cases[] = {
        {"tab M", 0, 0, 255, 10, 80, kTop - 24, 0.44, -1, {100, 150, 255}},
        {"tab T, half alpha", 1, 1, 128, 70, 180, kTop - 24, 0.44, -1, {50, 75, 128}},
        {"even row", 203, 0, 255, 0, NodeX(2, 3), NodeY(2), 0.4, IMG_RECT_ORNAMENT3_SUP2, {120, 180, 255}},
        {"odd row", 105, 0, 255, 30, NodeX(1, 5), NodeY(1), 0.4, IMG_RECT_ORNAMENT3_SUP1, {60, 90, 255}},
        {"no third tab", 0, 2, 255, 0, 0, 0, 0, -1, {}},
        {"row 9 is not drawn", 905, 0, 255, 0, 0, 0, 0, -1, {}},
        {"column 12", 112, 0, 255, 0, 0, 0, 0, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::ClearDrawLog();
        party->DrawSkillTreeCursor(kTop, c.code, c.tab, kR, kG, kB, kHue, c.alpha, c.frame);
        const auto rings = Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT3));
        if (c.base == 0) {
            EXPECT_TRUE(plat::GetDrawLog().empty());
            continue;
        }
        ASSERT_EQ(rings.size(), 3u);
        // The pulse repeats every 60 frames: the first ring grows, the second shrinks, the third
        // keeps its size. At frame 70 the step is 10, so a tab's rings have scales 0.49, 0.425 and
        // 0.44.
        const int h = c.frame % 60;
        const double scales[3] = {c.base + 0.005 * h, c.base - 0.0015 * h, c.base};
        for (int k = 0; k < 3; ++k) {
            ExpectAt(rings[k], c.x, c.y);
            EXPECT_DOUBLE_EQ(rings[k].reals[0], scales[k]);
            // The first two rings fade from 120 and 180 to nothing over the pulse, and the third
            // stays at the panel's alpha. At step 10 they have 120 * 50 / 60 = 100 and 150, and
            // with alpha 128 these become 50 and 75.
            ExpectBlend(rings[k], plat::kBlendAlpha, c.alphas[k]);
            ExpectBright(rings[k], kR, kG, kB);
        }
        const auto support = Ops("DrawRotaGraph", c.support >= 0 ? Image(c.support) : -5);
        if (c.support >= 0) {
            ASSERT_EQ(support.size(), 1u);
            ExpectAt(support[0], c.x, c.y);
            ExpectBlend(support[0], plat::kBlendAlpha, c.alpha * 128 / 255);
        }
        // Odd and even rows use different support images, so drawing the one for the other kind of
        // row is an error.
        EXPECT_TRUE(Ops("DrawRotaGraph",
                        Image(c.support == IMG_RECT_ORNAMENT3_SUP1 ? IMG_RECT_ORNAMENT3_SUP2 : IMG_RECT_ORNAMENT3_SUP1))
                        .empty());
    }

    // The views: tree M draws the cursor before the shadows and faintly over the links, tree T once after them.
    Node(false, 1, 0, 301, 10);
    Node(true, 1, 0, 302, 10);
    for (bool treeT : {false, true}) {
        plat::ClearDrawLog();
        if (treeT)
            DrawT(100);
        else
            DrawM(100);
        const auto rings = Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT3));
        // One cursor is three rings, so six rings mean that tree M drew it twice. The last ring
        // carries the whole alpha of its pass: 85, a third of 255, for the second pass of tree M.
        ASSERT_EQ(rings.size(), treeT ? 3u : 6u);
        EXPECT_EQ(rings.back().blendParam, treeT ? 255 : 85);
    }
}

TEST_F(TreesTest, AlphaFadesTheScaledPartsAndCountsAsAtMost255) {
    Node(false, 1, 0, 301, 11, {}, true);
    Node(false, 2, 0, 302, 21, {100});
    // Flattens each log entry into one line of text, so two whole frames can be compared and a
    // mismatch prints readably.
    const auto snapshot = [] {
        std::vector<std::string> out;
        for (const auto& e : plat::GetDrawLog()) {
            std::string line = e.op + " " + std::to_string(e.image) + " " + std::to_string(e.blendMode) + "/" +
                               std::to_string(e.blendParam) + " " + std::to_string(e.r) + "," + std::to_string(e.g) +
                               "," + std::to_string(e.b) + " " + Narrow(e.text);
            for (int v : e.ints)
                line += " " + std::to_string(v);
            for (double v : e.reals)
                line += " " + std::to_string(v);
            out.push_back(line);
        }
        return out;
    };
    DrawM(0, 255);
    const auto full = snapshot();
    plat::ClearDrawLog();
    DrawM(0, 4000);
    EXPECT_EQ(snapshot(), full);

    plat::ClearDrawLog();
    DrawM(0, 128);
    // Parts that start below full strength scale with the alpha: 128 * 128 / 255 gives 64 for the
    // backdrop and row lines, and 20 * 128 / 255 gives 10 for the column lines, which begin at
    // index 8.
    EXPECT_EQ(At(Ops("DrawBox"), 0).blendParam, 64);
    EXPECT_EQ(At(Ops("DrawLine"), 0).blendParam, 64);
    EXPECT_EQ(At(Ops("DrawLine"), 8).blendParam, 10);
    EXPECT_EQ(At(Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT_SHADOW)), 0).blendParam, 100);
    EXPECT_EQ(At(Ops("DrawRotaGraph", Image(IMG_RECT_ORNAMENT2)), 0).blendParam, 128);
    // The glows ignore the alpha.
    EXPECT_EQ(At(RotaAt(sys->versatileImages[0], NodeX(1, 0), NodeY(1)), 0).blendParam, 255);
}

TEST_F(TreesTest, ArgumentsOutsideTheirRangesDrawWithoutFaults) {
    // These codes miss the grid in different ways: 199 has column 99, 998 has row 9, and 1 has row
    // 0.
    Node(false, 1, 0, 301, 11, {199, 998, 1}, true);
    Node(false, 2, 11, 302, 99, {111, 311});
    // The last row and column, with a negative kind: a category index worked out from it must not
    // reach outside the image tables.
    Node(true, 8, 11, 303, -7, {811, 901});
    plat::SetNoRaster(true);
    plat::EnableDrawLog(false);
    std::vector<int> values;
    for (int v = 0; v <= 100; ++v)
        values.push_back(v);
    for (int v : {-1, 101, 99999, INT_MIN, INT_MAX})
        values.push_back(v);
    for (int v : values) {
        party->DrawSkillTreeM(kTop, v, v, v, v, kR, kG, kB, kHue, 255, v);
        // Remainders keep the cursor code near the grid: v = 25 gives 100 * 5 + 12 = 512, one
        // column past the last. Taking them before multiplying also keeps INT_MAX from overflowing
        // in the test itself.
        party->DrawSkillTreeT(v, v, 100 * (v % 10) + v % 13, v % 3, v, v, v, v, v, v, v);
        // These two calls keep a valid id, so the trees filled above are really drawn while the
        // other arguments run out of range.
        party->DrawSkillTreeM(kTop, kId, v, v, v, kR, kG, kB, kHue, v, v);
        party->DrawSkillTreeT(kTop, kId, v, v, v, kR, kG, kB, kHue, v, v);
        party->DrawSkillTreeCursor(v, v, v, v, v, v, v, v, v);
    }
    plat::SetNoRaster(false);
}

} // namespace
