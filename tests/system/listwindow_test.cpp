// The slanted list window: panel layers by style, row placement along the slant (with the cursor's description
// pushing later rows), the cursor row's highlight, name and description, locked town rows, dungeon rows and the
// cursor row's particles.
#include "tests/system/ListWindowFixture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace listtest;

// The panel's left edge, the slant distance at which the first row starts, and the panel's width.
// The expected positions below are computed from these, so a row at offset 0 is anchored 30 down
// the slant from (208, 0).
constexpr int kX = 200, kRowStart = 30, kWidth = 480;
constexpr int kNameBase = 10, kDescBase = 50;

// Shared base of the suites below. It fixes the window's place and colour, so that a case varies
// only the cursor, the timers, the style, the layout and the text bases.
class ListWindow : public ListWindowTest {
protected:
    // The colour is fixed at 40, 80, 120, and every coloured tint expected below is that colour or
    // a fraction of it. For example, a body tint of 20, 40, 60 is half strength.
    void Draw(int cursor, int cursorTimer, int openTimer, int rowCount, int style, int layout, int nameBase = kNameBase,
              int descBase = kDescBase) {
        sys->DrawListWindow(kX, kRowStart, kWidth, 40, 80, 120, cursor, cursorTimer, openTimer, rowCount, style, names,
                            nameBase, descs, descBase, layout);
    }
    // Anchor of a row whose offset down the slant is off.
    static std::pair<int, int> Row(int off) { return Down(kX + 8, 0, kRowStart + off); }
    // A name's string is logged further right and down by its font's edge size, so expected name
    // positions add this to both coordinates. A font other than the 36 and 54 ones falls through
    // to entry 5, which is what the tall layout's FONT_AA_88 uses.
    int GlowOffset(int font) const {
        if (font == FONT_AA_36) return sys->fontEdgeSizes[3];
        if (font == FONT_AA_54) return sys->fontEdgeSizes[4];
        return sys->fontEdgeSizes[5];
    }
};

// ---- Panel

struct PanelCase {
    // Becomes the suffix of the generated test's name, so within a suite it must be unique and
    // made of letters and digits.
    const char* name;
    int style;
    // Red, green and blue, in the order Tint returns them.
    std::vector<int> bodyTint, trapezoidTint;
    int bodyMode, bodyParam, trapezoidMode, trapezoidParam;
};

// Each panel case is drawn with no rows at all, so what the log holds comes from the panel alone.
class ListWindowPanel : public ListWindow, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(ListWindowPanel, DrawsBandsTrapezoidAndEdgesInStyle) {
    const PanelCase& c = GetParam();
    // Two different non-zero offsets, so a layer that ignores the shake, or swaps its axes, gives
    // other coordinates than one that follows it.
    sys->shakeX = 3;
    sys->shakeY = -2;
    Draw(0, 0, 0, 0, c.style, 1);

    // The slant runs at 105 degrees, turned into radians here. Over a length of 1280 this gives ax
    // = -331 and ay = 1236 after truncation, so the panel leans left as it goes down.
    const double a = 105 * 0.01745329;
    const int ax = static_cast<int>(1280 * std::cos(a)), ay = static_cast<int>(1280 * std::sin(a));
    // Corners of a slanted strip in the order top left, top right, bottom right, bottom left, with
    // the shake of (3, -2) included. The body, with left 200 and width 480, becomes (203, -2),
    // (683, -2), (352, 1234), (-128, 1234).
    const auto band = [&](int left, int w) {
        return std::vector<int>{left + 3, -2, left + w + 3, -2, left + w + ax + 3, ay - 2, left + ax + 3, ay - 2, 1};
    };

    // The same white box is laid twice over the same area with one tint: first in the style's own
    // blend mode, then additively at 128 whatever the style. The log keeps drawing order, so
    // body[0] is the styled pass.
    const auto body = OpsOf("DrawModiGraph", sys->systemImages[IMG_BOX_WHITE]);
    ASSERT_EQ(body.size(), 2u);
    for (const auto& e : body) {
        EXPECT_EQ(e.ints, band(kX, kWidth)); // shaken
        EXPECT_EQ(Tint(e), c.bodyTint);
    }
    EXPECT_EQ((std::vector<int>{body[0].blendMode, body[0].blendParam}), (std::vector<int>{c.bodyMode, c.bodyParam}));
    EXPECT_EQ((std::vector<int>{body[1].blendMode, body[1].blendParam}), (std::vector<int>{plat::kBlendAdd, 128}));

    // The trapezoid's x is 200 - 290 = -90, so it begins left of the screen. The missing 3 and -2
    // are deliberate in the expectation: this layer stays put while the bands shake.
    const auto trapezoid = OpsOf("DrawGraph", sys->systemImages[IMG_TRAPEZOID2_HALF_TONE]);
    ASSERT_EQ(trapezoid.size(), 1u);
    EXPECT_EQ(trapezoid[0].ints, (std::vector<int>{kX - 290, 0, 1})); // not shaken
    EXPECT_EQ(Tint(trapezoid[0]), c.trapezoidTint);
    EXPECT_EQ((std::vector<int>{trapezoid[0].blendMode, trapezoid[0].blendParam}),
              (std::vector<int>{c.trapezoidMode, c.trapezoidParam}));

    // The dark edges lie outside the body: 4 wide from 196 to 200 on the left, and 12 wide from
    // 680 to 692 on the right.
    const auto left = OpsOf("DrawModiGraph", sys->systemImages[IMG_GRADATION_W_LEFT]);
    // The cursor row's selection bar uses this same image but is drawn with DrawExtendGraph, so
    // filtering by operation as well as by image keeps the two apart.
    const auto right = OpsOf("DrawModiGraph", sys->systemImages[IMG_GRADATION_W_RIGHT]);
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(left[0].ints, band(kX - 4, 4));
    EXPECT_EQ(right[0].ints, band(kX + kWidth, 12));
    EXPECT_EQ((std::vector<int>{left[0].blendParam, right[0].blendParam}), (std::vector<int>{100, 128}));
    EXPECT_EQ(Tint(left[0]), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Tint(right[0]), (std::vector<int>{0, 0, 0}));
    ExpectEndState();
}

// Style 3 darkens with a quarter of the colour, while styles 1 and 12 share one look at half of
// it. In each case the trapezoid's tint is twice the body's.
const PanelCase kPanels[] = {
    {"MenuBarDark", 3, {10, 20, 30}, {20, 40, 60}, plat::kBlendMul, 180, plat::kBlendMul, 75},
    {"TownFacility", 1, {20, 40, 60}, {40, 80, 120}, plat::kBlendAlpha, 128, plat::kBlendAdd, 50},
    {"GuildDungeons", 12, {20, 40, 60}, {40, 80, 120}, plat::kBlendAlpha, 128, plat::kBlendAdd, 50},
};
INSTANTIATE_TEST_SUITE_P(Styles, ListWindowPanel, ::testing::ValuesIn(kPanels),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Row placement: the ornament of every row but the cursor's sits at (rx + 8, ry + 30).

struct RowsCase {
    const char* name;
    int layout, style, cursor, rowCount;
    // An @ separates the lines of a description, and the number of lines decides how far the rows
    // after the cursor move down.
    std::u16string cursorDesc;
    std::vector<int> offsets; // of the rows drawn without the cursor, in order
};

// Checks positions through the ornament and the mark, two images that the rows without the cursor
// carry and the cursor row does not.
class ListWindowRows : public ListWindow, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(ListWindowRows, PlacesRowsDownTheSlant) {
    const RowsCase& c = GetParam();
    // A cursor of -1 has no description line of its own, so nothing is set for it.
    if (c.cursor >= 0) descs.Set(kDescBase + c.cursor, c.cursorDesc);
    // Both timers are at 20, by which time the opening movement is over and the full push of the
    // description applies.
    Draw(c.cursor, 20, 20, c.rowCount, c.style, c.layout);

    const auto ornaments = OpsOf("DrawRotaGraph", sys->systemImages[IMG_RECT_ORNAMENT6_G]);
    // The exact count shows that the cursor row has no ornament, and stopping here on a mismatch
    // keeps the loop below from indexing past the expected offsets.
    ASSERT_EQ(ornaments.size(), c.offsets.size());
    for (size_t k = 0; k < ornaments.size(); ++k) {
        SCOPED_TRACE(k);
        const auto [rx, ry] = Row(c.offsets[k]);
        EXPECT_EQ(ornaments[k].ints, (std::vector<int>{rx + 8, ry + 30, 1, 0})); // not shaken
        EXPECT_EQ(ornaments[k].reals, (std::vector<double>{0.8, 0.0}));
        EXPECT_EQ((std::vector<int>{ornaments[k].blendMode, ornaments[k].blendParam}),
                  (std::vector<int>{plat::kBlendAdd, 255}));
    }

    // The other rows' marks: tall rows at (rx - 16, ry - 2); standard ones 40 x 30 at 72 %, that is 28 x 21, centred
    // (14, 10) from the scaled top-left (rx - 18, ry + 8).
    const bool tall = c.layout == 5;
    // Tall rows draw the mark unscaled from its top-left corner, while standard rows draw it
    // scaled about its centre, so the operation to look for depends on the layout.
    const auto marks = OpsOf(tall ? "DrawGraph" : "DrawRotaGraph", sys->systemImages[IMG_SELECT01]);
    ASSERT_EQ(marks.size(), c.offsets.size());
    for (size_t k = 0; k < marks.size(); ++k) {
        SCOPED_TRACE(k);
        const auto [rx, ry] = Row(c.offsets[k]);
        if (tall) {
            EXPECT_EQ(marks[k].ints, (std::vector<int>{rx - 16, ry - 2, 1}));
        } else {
            EXPECT_EQ(marks[k].ints, (std::vector<int>{rx - 4, ry + 18, 1, 0}));
            EXPECT_EQ(marks[k].reals, (std::vector<double>{0.72, 0.0}));
        }
        EXPECT_EQ((std::vector<int>{marks[k].blendMode, marks[k].blendParam}),
                  (std::vector<int>{plat::kBlendAlpha, 225}));
        EXPECT_EQ(Tint(marks[k]), (std::vector<int>{255, 255, 255}));
    }
}

// Standard rows are 50 apart and tall ones 70. With the cursor on row 1 of 4, rows 0, 2 and 3
// start from 0, 100 and 150, and only the two after the cursor get the push: 56 for one line, plus
// 30 for each further line. Tall rows start from 60 instead of 56. A cursor outside the list
// pushes nothing, and every row is drawn as an ordinary one.
const RowsCase kRows[] = {
    {"StandardOneLineDescription", 1, 1, 1, 4, u"one line", {0, 100 + 56, 150 + 56}},
    // Two more lines push every later row by 56 + 60 = 116 instead of 56.
    {"StandardThreeLineDescription", 1, 1, 1, 4, u"one@two@three", {0, 100 + 116, 150 + 116}},
    {"TallTwoLineDescription", 5, 3, 0, 3, u"one@two", {70 + 60 + 30, 140 + 60 + 30}},
    // Row 1 of the guild's list stands where row 0 of the gate's would.
    {"GuildListFromRowOne", 4, 12, 3, 4, u"", {0, 50}},
    {"CursorPastTheEnd", 1, 1, 7, 3, u"", {0, 50, 100}},
    {"CursorBeforeTheStart", 1, 1, -1, 3, u"", {0, 50, 100}},
};
INSTANTIATE_TEST_SUITE_P(Layouts, ListWindowRows, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The cursor row

struct CursorCase {
    const char* name;
    int layout;
    // The pitch is the distance between rows, h the height of the opened selection bar, barParam
    // its blend strength, and descDy the distance from the row's anchor down to the first
    // description line.
    int pitch, h, barParam, nameFont, descDy;
    // The first flag selects the unscaled mark of the tall layout; the second says that the cursor
    // row itself has moved 8 further down the slant.
    bool tall, pushed;
};

// Follows one cursor row through its bar, mark, name and description, all measured from the same
// anchor.
class ListWindowCursor : public ListWindow, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(ListWindowCursor, HighlightsMarksNamesAndDescribesTheCursorRow) {
    const CursorCase& c = GetParam();
    // Two lines are needed to check the distance between description lines as well as the start of
    // the first.
    descs.Set(kDescBase + 1, u"first@second");
    sys->frameInSecond = 59;
    // None of the positions expected below includes this shake: the cursor row's bar, mark and
    // texts hold still while the panel behind them moves.
    sys->shakeX = 3;
    sys->shakeY = -2;
    // At cursor timer 8 the bar has its full height and the name has finished sliding in, so the
    // final positions can be compared.
    Draw(1, 8, 30, 3, 1, c.layout);

    // The cursor is on row 1, so its offset is exactly one pitch.
    auto [rx, ry] = Row(c.pitch);
    // Down returns a finished pair before either variable is assigned, so both old coordinates go
    // into the calculation.
    if (c.pushed) std::tie(rx, ry) = Down(rx, ry, 8);

    // Selection bar fully open after 8 frames, then the sweeping light twice at its faintest (frame 59).
    const auto bars = OpsOf("DrawExtendGraph", sys->systemImages[IMG_GRADATION_W_RIGHT]);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0].ints, (std::vector<int>{0, ry + 2, 960, ry + c.h + 2, 1}));
    EXPECT_EQ((std::vector<int>{bars[0].blendMode, bars[0].blendParam}),
              (std::vector<int>{plat::kBlendAdd, c.barParam}));
    // The light's right edge eases out towards 1920 over the 60 frames of a second. At frame 59
    // the remainder is 1920 x (1 / 60)^3, less than 1, so the edge is at 1919.
    const int sweep = CGameSystem::Tween(1920, 60, TWEEN_EASE_OUT, 3.0, 59);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(bars[k].ints, (std::vector<int>{0, ry + 2, sweep, ry + c.h + 2, 1}));
        EXPECT_EQ(bars[k].blendParam, 3);
        EXPECT_EQ(Tint(bars[k]), (std::vector<int>{40, 80, 120}));
    }

    const int mark = sys->systemImages[IMG_SELECT02];
    if (c.tall) {
        const auto marks = OpsOf("DrawGraph", mark);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0].ints, (std::vector<int>{rx - 24, ry + 8, 1}));
        EXPECT_EQ(marks[0].blendParam, 170);
    } else {
        // 50 x 44 at 66 %: 33 x 29, so the centre is (16, 14) from the scaled top-left (rx - 18, ry + 8).
        const auto marks = OpsOf("DrawRotaGraph", mark);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0].ints, (std::vector<int>{rx - 2, ry + 22, 1, 0}));
        EXPECT_EQ(marks[0].reals, (std::vector<double>{0.66, 0.0}));
        EXPECT_EQ(marks[0].blendParam, 170);
    }

    const auto name = Strings(u"N11");
    ASSERT_EQ(name.size(), 1u);
    const int o = GlowOffset(c.nameFont);
    // The cursor row's name uses a larger font than its neighbours: 54 in standard rows, 88 in
    // tall ones.
    EXPECT_EQ(name[0].image, sys->fonts[c.nameFont]);
    EXPECT_EQ(name[0].ints[0], rx + 12 + o); // slid in by 100 from rx - 88
    EXPECT_EQ(name[0].ints[1], ry + 10 + o);

    // Description lines are one font height plus 1 apart. Both lines share the same x, so the text
    // block is upright and does not follow the slant.
    const int pitch = sys->FontLineHeight(sys->fonts[FONT_EDGE_26]) + 1;
    const auto first = Strings(u"first"), second = Strings(u"second");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ((std::vector<int>{first[0].ints[0], first[0].ints[1]}), (std::vector<int>{rx + 50, ry + c.descDy}));
    EXPECT_EQ((std::vector<int>{second[0].ints[0], second[0].ints[1]}),
              (std::vector<int>{rx + 50, ry + c.descDy + pitch}));
    EXPECT_EQ(first[0].blendMode, plat::kBlendNone);
    ExpectEndState();
}

// The description starts 16 below the pitch in each case: 50 + 16 = 66 and 70 + 16 = 86.
const CursorCase kCursors[] = {
    {"Standard", 1, 50, 74, 255, FONT_AA_54, 66, false, false},
    {"TownPushed", 4, 50, 74, 255, FONT_AA_54, 66, false, true},
    {"TallMenu", 5, 70, 106, 128, FONT_AA_88, 86, true, false},
};
INSTANTIATE_TEST_SUITE_P(Layouts, ListWindowCursor, ::testing::ValuesIn(kCursors),
                         [](const auto& info) { return std::string(info.param.name); });

struct StrengthCase {
    const char* name;
    int style, layout, openTimer, frameInSecond;
    // The first is the strength of the selection bar, the second that of the moving light, which
    // is drawn twice at the same strength.
    int bar, sweep; // after the platform's clamp
    int sweepRight; // right edge of the sweeping light
};

// Varies the clock and the opening timer separately, since the light depends on both and the bar
// only on the timer, the style and the layout.
class ListWindowStrength : public ListWindow, public ::testing::WithParamInterface<StrengthCase> {};

TEST_P(ListWindowStrength, HighlightStrengthFollowsClockAndFade) {
    const StrengthCase& c = GetParam();
    sys->frameInSecond = c.frameInSecond;
    // Cursor timer 0 is the first frame on a row, when the bar has strength but no height yet.
    Draw(2, 0, c.openTimer, 3, c.style, c.layout);
    const auto bars = OpsOf("DrawExtendGraph", sys->systemImages[IMG_GRADATION_W_RIGHT]);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0].blendParam, c.bar);
    EXPECT_EQ(bars[1].blendParam, c.sweep);
    EXPECT_EQ(bars[1].ints[2], c.sweepRight);
    // Closed at cursor timer 0: the bar starts as a line through the row's middle.
    EXPECT_EQ(bars[0].ints[1], bars[0].ints[3]);
}

// Without a fade the light weakens by 3 a frame: 180 at frame 0, 180 - 90 = 90 at frame 30 and 180
// - 177 = 3 at frame 59. The opening timer dims style 12 but not style 1, which keeps 255 even at
// timer 99. At frame 10 the light's edge is 1920 - 1920 x (50 / 60)^3, truncated to 808, and the
// fade does not alter it.
const StrengthCase kStrengths[] = {
    {"StartOfSecond", 1, 4, 0, 0, 255, 180, 0}, {"EndOfSecond", 1, 4, 99, 59, 255, 3, 1919},
    {"TallBar", 3, 5, 0, 30, 128, 90, 1680}, // 1920 - 1920 x (30 / 60)^3
    {"FadingOut", 12, 4, 5, 10, 175, 120, 808}, {"FadedOut", 12, 4, 20, 0, 0, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, ListWindowStrength, ::testing::ValuesIn(kStrengths),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Locked town rows

struct LockCase {
    const char* name;
    // The line is the row's number in the name text, and it is this number that decides which lock
    // rule applies.
    int scene, line;
    std::vector<int> joined;                // characters that have joined
    std::vector<std::pair<int, int>> flags; // event flag, value
    bool locked;
};

// Each case draws a single town row under the cursor with its own scene, party and event flags.
class ListWindowLocks : public ListWindow, public ::testing::WithParamInterface<LockCase> {};

TEST_P(ListWindowLocks, LocksTownRowsUntilTheStoryOpensThem) {
    const LockCase& c = GetParam();
    sys->scene = c.scene;
    for (int id : c.joined)
        party->joined[id] = 1;
    for (const auto& [flag, value] : c.flags)
        events->flags[flag] = value;
    Draw(0, 20, 20, 1, 1, 4, c.line, 400);

    // A locked row must replace both texts: P51 stands in for the name and T380 for the
    // description. Checking all four strings catches a row that swaps only one of them or shows
    // both versions.
    const std::u16string own = U("N" + std::to_string(c.line));
    EXPECT_EQ(Strings(own).size(), c.locked ? 0u : 1u);
    EXPECT_EQ(Strings(u"P51").size(), c.locked ? 1u : 0u);
    EXPECT_EQ(Strings(u"T380").size(), c.locked ? 1u : 0u);
    EXPECT_EQ(Strings(u"D400").size(), c.locked ? 0u : 1u);
}

const LockCase kLocks[] = {
    {"TrainingBeforeFlag120", SCENE_TOWN, 45, {}, {{120, 1}}, true},
    {"TrainingAfterFlag120", SCENE_TOWN, 45, {}, {{120, 2}}, false},
    {"MenuNeverLocks", SCENE_MENU, 45, {}, {}, false},
    {"EnhanceBeforeFlag140", SCENE_TOWN, 92, {}, {}, true},
    {"GuildWithoutCharacter10", SCENE_TOWN, 132, {}, {}, true},
    {"GuildWithCharacter10", SCENE_TOWN, 132, {10}, {}, false},
    {"QuestsWithoutFlag143", SCENE_TOWN, 133, {10}, {{143, 1}}, true},
    {"QuestsOpen", SCENE_TOWN, 133, {10}, {{143, 2}}, false},
    {"WorkshopBeforeStoryPoint", SCENE_TOWN, 150, {}, {{2112, 1}}, false},
    {"WorkshopWithoutCharacter6", SCENE_TOWN, 150, {5, 9}, {{2112, 2}}, true},
    {"WorkshopWithCharacter6", SCENE_TOWN, 152, {6}, {{2112, 2}}, false},
    {"WorkshopWithoutCharacter5", SCENE_TOWN, 151, {6}, {{2112, 3}}, true},
    {"DealerWithoutCharacter5", SCENE_TOWN, 153, {6, 9}, {}, true},
    {"DealerWithCharacter5", SCENE_TOWN, 153, {5}, {}, false},
    {"LastRowWithoutCharacter9", SCENE_TOWN, 154, {5, 6}, {}, true},
    {"CombinedNobody", SCENE_TOWN, 155, {}, {{2112, 2}}, true},
    {"CombinedOneJoined", SCENE_TOWN, 155, {9}, {{2112, 2}}, false},
    {"BaseBeforeFlag137", SCENE_TOWN, 216, {}, {{137, 0}}, true},
    {"BaseAfterFlag137", SCENE_TOWN, 216, {}, {{137, 2}}, false},
    {"UnlistedLine", SCENE_TOWN, 46, {}, {}, false},
};
INSTANTIATE_TEST_SUITE_P(Rows, ListWindowLocks, ::testing::ValuesIn(kLocks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListWindow, LockedRowAboveTheCursorShowsTheLockedName) {
    // The lock has to be applied to ordinary rows as well as to the cursor row, which goes through
    // its own drawing with the larger font and the description.
    sys->scene = SCENE_TOWN;
    Draw(1, 20, 20, 2, 1, 4, 45, 400); // row 0 is line 45, flag 120 not done
    EXPECT_EQ(Strings(u"N45").size(), 0u);
    EXPECT_EQ(Strings(u"P51").size(), 1u);
    EXPECT_EQ(Strings(u"N46").size(), 1u);
}

// ---- Dungeon rows

TEST_F(ListWindow, DungeonRowsShowPlaceNamesGridIconAndSmear) {
    sys->scene = SCENE_TOWN;
    // Needed to tell the layers apart: below, the icon and the smear include the shake and the
    // texts do not.
    sys->shakeX = 3;
    sys->shakeY = -2;
    // Locked-looking name lines do not matter: dungeon rows are never locked.
    Draw(1, 20, 20, 3, 11, 4, 45, 45);

    // Row 0 is the town, row 1 the first dungeon under its early name, row 2 the second dungeon.
    const int o36 = GlowOffset(FONT_AA_36), o54 = GlowOffset(FONT_AA_54);
    const auto [x0, y0] = Row(0);
    const auto town0 = Strings(u"T349");
    ASSERT_EQ(town0.size(), 1u);
    EXPECT_EQ((std::vector<int>{town0[0].ints[0], town0[0].ints[1]}), (std::vector<int>{x0 + 18 + o36, y0 + 10 + o36}));
    EXPECT_EQ(town0[0].image, sys->fonts[FONT_AA_36]);
    EXPECT_EQ(Strings(u"G18").size(), 1u);

    // The cursor is on row 1 in layout 4, so its anchor takes the extra 8 down the slant, as town
    // rows do.
    auto [rx, ry] = Row(50);
    std::tie(rx, ry) = Down(rx, ry, 8);
    const auto name = Strings(u"G10");
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].image, sys->fonts[FONT_AA_54]);
    EXPECT_EQ(name[0].ints[1], ry + 10 + o54);
    // The description also comes from the place texts, at the same distance from the anchor as in
    // a standard row.
    const auto desc = Strings(u"G12");
    ASSERT_EQ(desc.size(), 1u);
    EXPECT_EQ((std::vector<int>{desc[0].ints[0], desc[0].ints[1]}), (std::vector<int>{rx + 50, ry + 66}));

    const auto icon = OpsOf("DrawRotaGraph", town->dungeonGridIcon);
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_EQ(icon[0].ints, (std::vector<int>{rx + 32 + 3, ry + 8 - 2, 1, 0})); // shaken
    EXPECT_EQ(icon[0].reals, (std::vector<double>{0.5, 0.0}));
    EXPECT_EQ((std::vector<int>{icon[0].blendMode, icon[0].blendParam}), (std::vector<int>{plat::kBlendAlpha, 255}));

    // The smear: 64 x 64 stretched 12 by 1.2 (768 x 76.8) about the shaken (rx + 320, ry + 36).
    const auto smear = OpsOf("DrawModiGraph", sys->versatileImages[0]);
    ASSERT_EQ(smear.size(), 1u);
    // Entries 0 and 1 are the top-left corner, 2 and 3 the top right, 4 and 5 the bottom right.
    // The centre is therefore the mean of entries 0 and 2 across and of 1 and 5 down. A tolerance
    // of 1 covers the rounding of 76.8 to whole pixels.
    const std::vector<int>& q = smear[0].ints;
    EXPECT_NEAR((q[0] + q[2]) / 2.0, rx + 320 + 3, 1.0);
    EXPECT_NEAR((q[1] + q[5]) / 2.0, ry + 36 - 2, 1.0);
    EXPECT_NEAR(q[2] - q[0], 768, 1);
    EXPECT_NEAR(q[5] - q[1], 77, 1);
    EXPECT_EQ(Tint(smear[0]), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(smear[0].blendParam, 200);

    // The name's glow follows the smear without a reset: its silhouette is laid on black under the smear's black.
    const auto& log = plat::GetDrawLog();
    const auto smearAt = std::find_if(log.begin(), log.end(), [&](const plat::DrawLogEntry& e) {
        return e.op == "DrawModiGraph" && e.image == sys->versatileImages[0];
    });
    // The search starts at the smear, so a G10 drawn before it would not count and the order of
    // the two is checked as well.
    const auto nameAt = std::find_if(
        smearAt, log.end(), [](const plat::DrawLogEntry& e) { return e.op == "DrawString" && e.text == u"G10"; });
    int silhouettes = 0;
    for (auto e = smearAt; e != nameAt; ++e) {
        // Only copies onto the glow canvas are silhouettes; other drawing between the smear and
        // the name is passed over.
        if (e->op != "DrawGraph" || e->target != sys->glowCanvas) continue;
        EXPECT_EQ(Tint(*e), (std::vector<int>{0, 0, 0}));
        ++silhouettes;
    }
    EXPECT_EQ(silhouettes, 2);

    // Once the first dungeon's story event is done it goes by its own name.
    events->flags[132] = 2;
    // Without this, the G10 logged by the first draw would still be found and the check for its
    // absence would fail.
    plat::ClearDrawLog();
    Draw(1, 20, 20, 3, 11, 4);
    EXPECT_EQ(Strings(u"G14").size(), 1u);
    EXPECT_EQ(Strings(u"G10").size(), 0u);
}

// ---- Particles of the cursor row

TEST_F(ListWindow, NewCursorRowBurstsWithSparksAndStreaks) {
    // A fixed seed makes the particles the same on every run, though the checks below rely only on
    // ranges that hold for any seed.
    plat::SeedRand(7);
    // Cursor timer 0 marks a row the cursor has just reached, and that is what sets off the burst.
    Draw(1, 0, 20, 3, 1, 1);
    const auto [rx, ry] = Row(50);
    int sparks = 0, streaks = 0, drift = 0;
    for (const SystemParticle& p : sys->overlayParticles) {
        // A slot with age 0 holds no live particle.
        if (p.age == 0) continue;
        EXPECT_EQ((std::vector<int>{p.haloRed, p.haloGreen, p.haloBlue, p.bodyRed, p.bodyGreen, p.bodyBlue, p.additive,
                                    p.alphaStep}),
                  (std::vector<int>{40, 80, 120, 40, 80, 120, 1, -100}));
        // The starting alpha tells the three kinds apart: 1200 for sparks, 2000 for streaks and
        // 3000 for drift.
        if (p.alpha == 1200) {
            ++sparks;
            // Particle positions are in hundredths of a pixel, hence the factor of 100. Sparks all
            // start from one point at the row's left, while streaks start at random heights
            // between ry and ry + 54.
            EXPECT_EQ((std::vector<int>{p.x, p.y}), (std::vector<int>{rx * 100, (ry + 54) * 100}));
            EXPECT_GE(p.speed, 100);
            EXPECT_LE(p.speed, 900);
        } else if (p.alpha == 2000) {
            ++streaks;
            EXPECT_EQ(p.x, rx * 100);
            EXPECT_GE(p.y, ry * 100);
            EXPECT_LE(p.y, (ry + 54) * 100);
            EXPECT_EQ(p.direction, 0);
        } else {
            ++drift;
            EXPECT_EQ(p.alpha, 3000);
        }
    }
    EXPECT_EQ(sparks, 5);
    EXPECT_EQ(streaks, 5);
    // The drift is rolled once per draw, so a single frame adds one at the most.
    EXPECT_LE(drift, 1);
}

// The numbers of a new cursor row's particles in the order drawn, and where they land: per spark its speed and
// divisor, direction, turn, scale and divisor; per streak its height first; then the drift's 1-in-11 roll, and its
// own numbers only when the roll is 0. (Each spawn also draws the particle's rotation and rotation step.)
TEST_F(ListWindow, CursorRowParticlesDrawTheirNumbersInOrder) {
    const auto [rx, ry] = Row(50);
    (void)rx;
    // These are upper bounds, and a draw can return the bound itself. A speed is thus 100 +
    // 0..800, and a direction 35999 - 0..71998, which covers a full turn either way.
    const std::vector<int> spark = {800, 10, 71998, 200, 2000, 10, 35999, 400};
    const std::vector<int> streak = {54, 40000, 10, 200, 2000, 10, 35999, 400};
    const std::vector<int> drift = {54, 10000, 5, 1000, 5, 35999, 400};
    bool drifted = false, still = false;
    // The drift comes up about once in 11 seeds, so seeds are tried until both outcomes have been
    // seen, with 200 as the limit.
    for (uint32_t seed = 1; seed <= 200 && !(drifted && still); ++seed) {
        SCOPED_TRACE(seed);
        // Empties the slots of the previous seed, so this burst fills them from 0 again and the
        // fixed indices below stay valid.
        sys->ClearOverlayParticles();
        plat::SeedRand(seed);
        plat::ArmRandLog(1000);
        Draw(1, 0, 20, 3, 1, 1);
        plat::DisarmRandLog();
        const std::vector<plat::RandDraw> log = plat::GetRandLog();
        ASSERT_GT(log.size(), 80u);
        // Five sparks and five streaks at 8 draws each use entries 0 to 79, so entry 80 is the
        // drift's roll.
        const bool drifts = log[80].result == 0;
        std::vector<int> want;
        for (int k = 0; k < 5; ++k)
            want.insert(want.end(), spark.begin(), spark.end());
        for (int k = 0; k < 5; ++k)
            want.insert(want.end(), streak.begin(), streak.end());
        want.push_back(10);
        if (drifts) want.insert(want.end(), drift.begin(), drift.end());
        std::vector<int> got;
        for (const plat::RandDraw& d : log)
            got.push_back(d.bound);
        ASSERT_EQ(got, want);

        // Slots fill in spawning order: sparks in 0 to 4, streaks in 5 to 9 and the drift, if
        // there is one, in 10.
        const SystemParticle& first = sys->overlayParticles[0];
        EXPECT_EQ((std::vector<int>{first.speed, first.speedDivisor, first.direction, first.directionStep, first.scale,
                                    first.scaleDivisor}),
                  (std::vector<int>{100 + log[0].result, 115 + log[1].result, 35999 - log[2].result,
                                    100 - log[3].result, 100 + log[4].result, 115 + log[5].result}));
        // The first streak's draws begin at entry 40, after the 5 x 8 of the sparks, and its
        // height is the first of them.
        const SystemParticle& lane = sys->overlayParticles[5];
        EXPECT_EQ((std::vector<int>{lane.y, lane.speed, lane.speedDivisor, lane.directionStep, lane.scale,
                                    lane.scaleDivisor}),
                  (std::vector<int>{(ry + log[40].result) * 100, 1000 + log[41].result, 115 + log[42].result,
                                    100 - log[43].result, 100 + log[44].result, 115 + log[45].result}));
        if (drifts) {
            const SystemParticle& d = sys->overlayParticles[10];
            EXPECT_EQ((std::vector<int>{d.y, d.speed, d.speedDivisor, d.scale, d.scaleDivisor}),
                      (std::vector<int>{(ry + log[81].result) * 100, 1000 + log[82].result, 105 + log[83].result,
                                        100 + log[84].result, 105 + log[85].result}));
        }
        (drifts ? drifted : still) = true;
    }
    // Guards against the loop running out of seeds with one of the two branches never tested.
    EXPECT_TRUE(drifted && still);
}

TEST_F(ListWindow, SettledCursorRowOnlyDriftsNowAndThen) {
    plat::SeedRand(11);
    const auto [rx, ry] = Row(50);
    (void)rx;
    // The timer starts at 2, past the burst, and only rises, so every particle found afterwards
    // must be a drift.
    for (int frame = 0; frame < 200; ++frame)
        Draw(1, 2 + frame, 20, 3, 1, 1);
    const int live = LiveOverlayParticles(*sys);
    // About 1 in 11 frames; none of them a burst particle.
    EXPECT_GT(live, 5);
    // The expected number is 200 / 11, about 18. The limits are wide on purpose, so the test
    // checks the rate without depending on exact draws.
    EXPECT_LT(live, 45);
    for (const SystemParticle& p : sys->overlayParticles) {
        if (p.age == 0) continue;
        // A drift starts at the left edge of the screen, not at the row's x, and moves without
        // turning.
        EXPECT_EQ((std::vector<int>{p.x, p.alpha, p.direction, p.directionStep}), (std::vector<int>{0, 3000, 0, 0}));
        EXPECT_GE(p.y, ry * 100);
        EXPECT_LE(p.y, (ry + 54) * 100);
    }
}

TEST_F(ListWindow, NoParticlesWhileAnEventRunsOrWithoutACursorRow) {
    events->current = std::make_unique<CEvent>();
    // The timer cycles through 0, 1 and 2, so frames that would normally burst are included.
    for (int frame = 0; frame < 100; ++frame)
        Draw(1, frame % 3, 20, 3, 1, 1);
    EXPECT_EQ(LiveOverlayParticles(*sys), 0);
    // Everything else is still drawn.
    EXPECT_EQ(Strings(u"N11").size(), 100u);
    // Three bars for each of the 100 frames: the selection bar and the two passes of the light.
    EXPECT_EQ(OpsOf("DrawExtendGraph", sys->systemImages[IMG_GRADATION_W_RIGHT]).size(), 300u);

    // With the event gone, the absence of particles below can only be due to the cursor.
    events->current.reset();
    for (int frame = 0; frame < 100; ++frame) {
        // With 3 rows, cursor 3 is the first position past the end and -1 the last one before the
        // start.
        Draw(3, frame % 3, 20, 3, 1, 1);
        Draw(-1, frame % 3, 20, 3, 1, 1);
    }
    EXPECT_EQ(LiveOverlayParticles(*sys), 0);
}

TEST_F(ListWindow, AnyArgumentsDrawWithoutFault) {
    const int values[] = {-99999, -1, 0, 1, 5, 12, 101, 99999};
    // Each value serves as cursor, both timers and both text bases at once, so positions, fades
    // and text lines go out of range together.
    for (int cursor : values)
        for (int style : {-13, 0, 3, 11, 12, 13, 99})
            for (int layout : {-1, 4, 5}) {
                // The colour is out of range too, with red above 255 and green below 0.
                sys->DrawListWindow(kX, kRowStart, kWidth, 300, -5, 128, cursor, cursor, cursor, 3, style, names,
                                    cursor, descs, cursor, layout);
                // Starts each combination with an empty particle pool, so bursts from earlier ones
                // do not pile up in it.
                sys->ClearOverlayParticles();
            }
    // Cursor 2 lies outside the list for -5 and 0 rows and inside it for 40.
    for (int rows : {-5, 0, 40})
        Draw(2, 0, 0, rows, 11, 4);
    sys->frameInSecond = 2000000000;
    // Row 1 added to a name base of 2147483647 does not fit in an int, so the window must not form
    // that line number by plain int addition. Both timers sit at the ends of the range as well.
    Draw(1, 2147483647, -2147483647, 3, 12, 4, 2147483647, -2147483647);
    ExpectEndState();
}

} // namespace
