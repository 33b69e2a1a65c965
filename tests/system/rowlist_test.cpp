// The row list window: the panel and rows sliding in, the cursor row's light and flash, and the content of each
// kind (milestone rewards, kill-collection rewards, options) with dimming of rows not yet reached.
#include "tests/system/ListWindowFixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace listtest;

// The panel's left edge is at x 704 and its top at y 0. Rows begin 20 pixels further right, the
// first one 32 units along the slanted edge, and 1000 is the width wherever a test passes none.
constexpr int kX = 704, kRowStart = 32, kWidth = 1000;
// Theme colour. Halved it gives 25, 25, 125, and doubled it gives 100, 100 and a blue of 500 that
// has to be clamped to 255, so the collection headings exercise both the plain and the limited
// result.
constexpr int kR = 50, kG = 50, kB = 250;

class RowList : public ListWindowTest {
protected:
    // The defaults describe a settled window without a cursor. At timer 200 even the twentieth row
    // has age 181, far past its 8 frames of sliding and its fade, so a test names only what it
    // varies.
    void Draw(int kind, int cursor = -1, int cursorTimer = 20, int openTimer = 200, int width = kWidth) {
        sys->DrawRowListWindow(kX, kRowStart, width, cursor, cursorTimer, openTimer, kR, kG, kB, kind);
    }
    // Row points as the rows slide in: each row's shortfall carries over to the rows below it.
    static std::vector<std::pair<int, int>> Anchors(int openTimer, int rows) {
        // The points are walked row by row instead of multiplied out. The coordinates are ints
        // that MovePolar updates in place, so fractions of a pixel are lost at each step of 39,
        // and a direct product would drift away from the drawn rows further down.
        std::vector<std::pair<int, int>> out;
        int rx = kX + 20, ry = 0;
        CGameSystem::MovePolar(rx, ry, kRowStart, 105);
        for (int i = 0; i < rows; ++i) {
            // Row i starts i frames late. The tween minus 320 is the distance still to travel:
            // -320 at age 0 or below, 0 once settled. Because rx is kept for the next row, at
            // timer 0 row 0 stands 320 short and row 1 already 640.
            rx += CGameSystem::Tween(320, 8, TWEEN_EASE_OUT, 3.0, openTimer - i) - 320;
            out.emplace_back(rx, ry);
            CGameSystem::MovePolar(rx, ry, 39, 105);
        }
        return out;
    }
    // Row backgrounds: the 36-deep black bands of the box image.
    static std::vector<plat::DrawLogEntry> Backgrounds(const std::vector<plat::DrawLogEntry>& boxes) {
        // Draw order is kept, so index i in the result is row i. The panel uses the same image but
        // carries the theme tint, which is what drops it here.
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : boxes)
            if (e.r == 0 && e.g == 0 && e.b == 0) out.push_back(e);
        return out;
    }
    // Measures with the handle in the given font slot, so expected positions follow the font's
    // real metrics instead of fixed pixel numbers.
    int W(std::u16string_view text, int font) const { return plat::GetStringWidth(text, sys->fonts[font]); }
    // Vertical extent of a length laid along the 105 degree slant, truncated to whole pixels: 36
    // gives 34, 44 gives 42, 68 gives 65 and 1188 gives 1147.
    static int Depth(int length) { return static_cast<int>(length * std::sin(105 * 0.01745329)); }
};

// One moment of the opening. The geometry is computed from openTimer in the test, while the
// opacity of the first row's background is given as a literal.
struct SlideCase {
    const char* name;
    int openTimer;
    int panelParam; // row 0 background
};

class RowListSlide : public RowList, public ::testing::WithParamInterface<SlideCase> {};

// Checks the panel first and then the rows, all from the same list of box draws. The panel has to
// be the first box drawn, since the rows are expected on top of it and boxes[0] is read as the
// panel.
TEST_P(RowListSlide, RowsSlideInOneAfterAnother) {
    const SlideCase& c = GetParam();
    Draw(ROW_LIST_OPTIONS, -1, 20, c.openTimer);

    const auto boxes = OpsOf("DrawModiGraph", sys->systemImages[IMG_BOX_WHITE]);
    ASSERT_FALSE(boxes.empty());
    // The panel opens in depth only: its width is already full at timer 0, while its length grows
    // from 0 to 1188 over 20 frames.
    const int length = CGameSystem::Tween(1188, 20, TWEEN_EASE_OUT, 3.0, c.openTimer);
    EXPECT_EQ(boxes[0].ints[0], kX);
    EXPECT_EQ(boxes[0].ints[2], kX + kWidth);
    // The ints hold four corners as x, y pairs, so index 7 is the y of the fourth corner. The
    // panel starts at y 0, which makes this value its depth without a subtraction.
    EXPECT_EQ(boxes[0].ints[7], Depth(length));
    EXPECT_EQ(Tint(boxes[0]), (std::vector<int>{kR, kG, kB}));
    EXPECT_EQ(boxes[0].blendParam, 128);

    const auto rows = Backgrounds(boxes);
    // An assert, not an expect: the loop below indexes the anchors by row, and rows[0] is read
    // after it.
    ASSERT_EQ(rows.size(), 14u);
    const auto anchors = Anchors(c.openTimer, 14);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((std::vector<int>{rows[i].ints[0], rows[i].ints[1]}),
                  (std::vector<int>{anchors[i].first, anchors[i].second}));
        // The row is inset by 20 pixels on either side of the panel, which leaves 960 of the 1000.
        EXPECT_EQ(rows[i].ints[2] - rows[i].ints[0], kWidth - 40);
        EXPECT_EQ(rows[i].ints[7] - rows[i].ints[1], Depth(36));
    }
    EXPECT_EQ(rows[0].blendParam, c.panelParam);
    ExpectEndState();
}

// At timer 5 rows 0 to 4 are in motion with ages 5 to 1, and row 5 onwards has not started, so
// this case mixes partial and whole shortfalls in one chain.
const SlideCase kSlides[] = {{"Opening", 0, 0}, {"Midway", 5, 85}, {"Settled", 200, 170}};
INSTANTIATE_TEST_SUITE_P(Timers, RowListSlide, ::testing::ValuesIn(kSlides),
                         [](const auto& info) { return std::string(info.param.name); });

// The expected offset is written as four whole shortfalls, 1280 pixels, for rows 0 to 3 together.
// It does not rely on what Anchors adds up at timer 0, only on its settled positions.
TEST_F(RowList, AtOpeningEveryRowTrailsByTheShortfallsAboveIt) {
    Draw(ROW_LIST_MILESTONES, -1, 20, 0);
    const auto rows = Backgrounds(OpsOf("DrawModiGraph", sys->systemImages[IMG_BOX_WHITE]));
    ASSERT_EQ(rows.size(), 20u);
    const auto settled = Anchors(1000, 4);
    EXPECT_EQ(rows[3].ints[0], settled[3].first - 4 * 320);
}

// The light and the flash run on different clocks. The light's length comes from frameInSecond, so
// it is the same in both passes, while the flash depends on the cursor timer.
TEST_F(RowList, CursorRowRunsALightAndShrinksItsFlash) {
    sys->frameInSecond = 30;
    const auto anchor = Anchors(200, 3)[2];
    const int rw = kWidth - 40;
    for (int timer : {0, 8}) {
        SCOPED_TRACE(timer);
        // Draws accumulate in the log. Without this the second pass would find two lights and two
        // flashes and fail the size checks.
        plat::ClearDrawLog();
        Draw(ROW_LIST_OPTIONS, 2, timer);
        const auto light = OpsOf("DrawModiGraph", sys->systemImages[IMG_GRADATION_W_RIGHT]);
        std::vector<plat::DrawLogEntry> rowLight;
        for (const auto& e : light)
            if (e.blendMode == plat::kBlendAdd) rowLight.push_back(e);
        ASSERT_EQ(rowLight.size(), 1u);
        EXPECT_EQ((std::vector<int>{rowLight[0].ints[0], rowLight[0].ints[1]}),
                  (std::vector<int>{anchor.first, anchor.second}));
        // Frame 30 is halfway through the 60 frame sweep, but the ease-out curve means the light
        // is already well past half of the row's 960 pixels.
        EXPECT_EQ(rowLight[0].ints[2] - rowLight[0].ints[0], CGameSystem::Tween(rw, 60, TWEEN_EASE_OUT, 4.0, 30));
        EXPECT_EQ(rowLight[0].blendParam, 120);
        EXPECT_EQ(Tint(rowLight[0]), (std::vector<int>{kR, kG, kB}));

        // The panel and the row backgrounds come from the same white box image, so the additive
        // blend mode is what singles out the flash.
        std::vector<plat::DrawLogEntry> flash;
        for (const auto& e : OpsOf("DrawModiGraph", sys->systemImages[IMG_BOX_WHITE]))
            if (e.blendMode == plat::kBlendAdd) flash.push_back(e);
        ASSERT_EQ(flash.size(), 1u);
        EXPECT_EQ(flash[0].blendParam, 100);
        // The flash is centred on the row and closes in on it. At timer 0 it reaches 730 pixels
        // past each side and 16 above and below, hence a width of 960 + 1460 and a depth of 36 +
        // 32. By timer 8 the margins are 10 and 4. Its opacity stays at 100 throughout.
        const std::vector<int> want =
            timer == 0 ? std::vector<int>{anchor.first - 730, anchor.second - 16, rw + 1460, Depth(68)}
                       : std::vector<int>{anchor.first - 10, anchor.second - 4, rw + 20, Depth(44)};
        EXPECT_EQ((std::vector<int>{flash[0].ints[0], flash[0].ints[1], flash[0].ints[2] - flash[0].ints[0],
                                    flash[0].ints[7] - flash[0].ints[1]}),
                  want);
    }
}

// Each row's content fades in with the row's own age, 25 a frame, beside its ornament at the row's left end.
TEST_F(RowList, RowContentFadesInWithItsRow) {
    // A reward packs the item number and the count as item * 100 + count, so 501 is one of item 5.
    // Both kinds get one, because each reads its own table.
    town->milestoneRewards[0] = 501;
    town->collectionRewards[0][0] = 501;
    world.itemData->text.Set(5, u"Item5");
    const struct {
        const char* name;
        int kind, ornament;
        double scale;
        std::vector<int> tint; // row 0, not reached
    } kinds[] = {
        {"options", ROW_LIST_OPTIONS, IMG_RECT_ORNAMENT6, 0.8, {kR, kG, kB}},
        {"milestones", ROW_LIST_MILESTONES, IMG_RECT_ORNAMENT6_G, 0.66, {127, 127, 127}},
        {"collection", ROW_LIST_KILLS_NORMAL, IMG_RECT_ORNAMENT6_G, 0.8, {kR, kG, kB}},
    };
    for (const auto& k : kinds) {
        // At 3 the first row is still sliding and its fade is 75; at 200 the product of 5000 is
        // capped at 255. Row 0 has no delay, so its age equals the timer.
        for (int openTimer : {3, 200}) {
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(openTimer));
            plat::ClearDrawLog();
            Draw(k.kind, -1, 20, openTimer);
            const int fade = std::min(255, 25 * openTimer);
            // Bound by value: the vector is a temporary, and a reference into it would dangle
            // after this statement.
            const auto [rx, ry] = Anchors(openTimer, 1)[0];
            const auto ornaments = OpsOf("DrawRotaGraph", sys->systemImages[k.ornament]);
            ASSERT_FALSE(ornaments.empty());
            EXPECT_EQ((std::vector<int>{ornaments[0].ints[0], ornaments[0].ints[1]}),
                      (std::vector<int>{rx + 14, ry + 18}));
            EXPECT_DOUBLE_EQ(ornaments[0].reals[0], k.scale);
            EXPECT_EQ(ornaments[0].blendParam, fade);
            EXPECT_EQ(Tint(ornaments[0]), k.tint);
            // Option rows carry no reward, so the padded item number is looked for in the other
            // two kinds only.
            if (k.kind == ROW_LIST_OPTIONS) continue;
            const auto number = Strings(u"005");
            ASSERT_EQ(number.size(), 1u);
            EXPECT_EQ(number[0].blendParam, fade);
        }
    }
}

// ---- Milestones

TEST_F(RowList, MilestoneRowsShowRewardsDimmedUntilReached) {
    // Twelve falls between the second threshold, 10, and the third, 15, so reached and unreached
    // rows appear in the same draw.
    for (int id = 1; id <= 12; ++id)
        party->achievements[id] = ACHIEVEMENT_SEEN;
    town->milestoneRewards[0] = 503;    // item 5, three of it
    town->milestoneRewards[2] = 130005; // no such item
    // Row 1 is claimed but has no reward set, which shows that the claim mark does not depend on a
    // reward line.
    party->milestoneClaimed[1] = 1;
    world.itemData->text.Set(5, u"Item5");
    Draw(ROW_LIST_MILESTONES);
    const auto anchors = Anchors(200, 20);
    // The reward column is measured from a heading with three digits, so it is the same in each
    // row whether the heading ends in 5 or 100.
    const int column = W(u"T327 888", FONT_EDGE_26) + 24;

    // Japanese puts the number last. Rows 0 and 1 (5 and 10) are reached with 12 achievements.
    const struct {
        int row;
        std::u16string heading;
        // Divisor for the row's colours: 1 when reached, 2 when not. An unreached row gets text
        // colour 25, 25, 125 and brightness 127.
        int d;
    } headings[] = {{0, u"T327 5", 1}, {1, u"T327 10", 1}, {2, u"T327 15", 2}, {19, u"T327 100", 2}};
    for (const auto& h : headings) {
        SCOPED_TRACE(h.row);
        const auto drawn = Strings(h.heading);
        ASSERT_EQ(drawn.size(), 1u);
        const auto [rx, ry] = anchors[h.row];
        EXPECT_EQ((std::vector<int>{drawn[0].ints[0], drawn[0].ints[1]}), (std::vector<int>{rx + 28, ry + 3}));
        EXPECT_EQ(drawn[0].ints[2], static_cast<int>(plat::GetColour(kR / h.d, kG / h.d, kB / h.d)));
        EXPECT_EQ(Tint(drawn[0]), std::vector<int>(3, 255 / h.d));
        // Dimming works through colour and brightness alone; a settled row stays fully opaque even
        // when it is not reached.
        EXPECT_EQ(drawn[0].blendParam, 255);
    }

    // The reward line at the column, its count right after it.
    const auto [rx0, ry0] = anchors[0];
    const auto number = Strings(u"005");
    ASSERT_EQ(number.size(), 1u);
    EXPECT_EQ(number[0].ints[0], rx0 + 28 + column + 24);
    // Width of the reward line: the number in the small font, the name in the larger one, and 32
    // pixels of gaps, 24 of which lie in front of the number.
    const int line = W(u"005", FONT_EDGE_20) + W(u"Item5", FONT_EDGE_26) + 32;
    const auto count = Strings(u"\u00D73");
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ((std::vector<int>{count[0].ints[0], count[0].ints[1]}),
              (std::vector<int>{rx0 + 28 + column + line, ry0 + 3}));
    // An unknown item draws no line; its count stands at the column.
    const auto [rx2, ry2] = anchors[2];
    // 130005 splits into item 1300 and a count of 5, so the count can still be drawn although the
    // item has no entry.
    const auto bare = Strings(u"\u00D75");
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_EQ(bare[0].ints[0], rx2 + 28 + column);
    EXPECT_EQ(bare[0].ints[2], static_cast<int>(plat::GetColour(127, 127, 127)));

    // Only row 1 is claimed: the band and the mark at its right end.
    std::vector<plat::DrawLogEntry> bands;
    // The cursor's light uses this image with the same blend mode. With no cursor in this draw,
    // the additive entries left are the claimed bands.
    for (const auto& e : OpsOf("DrawModiGraph", sys->systemImages[IMG_GRADATION_W_RIGHT]))
        if (e.blendMode == plat::kBlendAdd) bands.push_back(e);
    ASSERT_EQ(bands.size(), 1u);
    const auto [rx1, ry1] = anchors[1];
    EXPECT_EQ((std::vector<int>{bands[0].ints[0], bands[0].ints[1]}), (std::vector<int>{rx1, ry1}));
    EXPECT_EQ(bands[0].blendParam, 255);
    const auto mark = Strings(u"T342");
    ASSERT_EQ(mark.size(), 1u);
    // The mark is right-aligned: its left edge plus its measured width must end 12 pixels inside
    // the row's right end.
    EXPECT_EQ((std::vector<int>{mark[0].ints[0] + W(u"T342", FONT_AA_20), mark[0].ints[1]}),
              (std::vector<int>{rx1 + kWidth - 40 - 12, ry1 + 12}));
    EXPECT_EQ(mark[0].image, sys->fonts[FONT_AA_20]);
    EXPECT_EQ(mark[0].blendMode, plat::kBlendNone);
    ExpectEndState();
}

// No achievements are set, so this also shows that headings are drawn for rows that are not
// reached. The last check makes sure the other word order is gone and not drawn as well.
TEST_F(RowList, MilestoneHeadingPutsTheNumberFirstInEnglish) {
    sys->language = LANG_ENGLISH;
    Draw(ROW_LIST_MILESTONES);
    EXPECT_EQ(Strings(u"5 T327").size(), 1u);
    EXPECT_EQ(Strings(u"100 T327").size(), 1u);
    EXPECT_EQ(Strings(u"T327 5").size(), 0u);
}

// ---- Kill collections

struct CollectionCase {
    const char* name;
    int kind, first, last; // the kind range whose kills count
    int kills;
    std::vector<std::u16string> headings; // rows 0..2
    int reachedRows;
};

// Runs the same checks for each kill range; the ranges differ in the step between rows and in how
// many kills the case grants.
class RowListCollections : public RowList, public ::testing::WithParamInterface<CollectionCase> {};

TEST_P(RowListCollections, HeadingsFollowTheStepAndDimUnreachedRows) {
    const CollectionCase& c = GetParam();
    // Marks consecutive kinds with one kill each from the low end of the range, for example 101 to
    // 116 for the 16 of the first case.
    for (int k = 0; k < c.kills; ++k)
        party->killCounts[c.first + k] = 1;
    // The offset from the first collection kind indexes the reward and claim tables, so the
    // ROW_LIST_KILLS values have to stay consecutive and in table order.
    const int collection = c.kind - ROW_LIST_KILLS_NORMAL;
    town->collectionRewards[collection][0] = 502;
    party->collectionClaimed[collection][0] = 1;
    world.itemData->text.Set(5, u"Item5");
    Draw(c.kind);
    const auto anchors = Anchors(200, 3);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const auto drawn = Strings(c.headings[row]);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ((std::vector<int>{drawn[0].ints[0], drawn[0].ints[1]}),
                  (std::vector<int>{anchors[row].first + 28, anchors[row].second + 3}));
        // Twice the dimmed theme colour, brought into range.
        const bool reached = row < c.reachedRows;
        // Reached: 50, 50, 250 doubles to 100, 100, 500 and the blue is limited to 255. Unreached:
        // the halved 25, 25, 125 doubles back to 50, 50, 250.
        const int want =
            reached ? static_cast<int>(plat::GetColour(100, 100, 255)) : static_cast<int>(plat::GetColour(50, 50, 250));
        EXPECT_EQ(drawn[0].ints[2], want);
    }
    // The reward after the heading column, its count after the line; row 0 is claimed.
    const auto count = Strings(u"\u00D72");
    ASSERT_EQ(count.size(), 1u);
    const int line = W(u"005", FONT_EDGE_20) + W(u"Item5", FONT_EDGE_26) + 32;
    // The reward column is fixed here at 228 pixels from the row's left end, unlike the milestone
    // rows, where it follows a measured heading.
    EXPECT_EQ((std::vector<int>{count[0].ints[0], count[0].ints[1]}),
              (std::vector<int>{anchors[0].first + 228 + line, anchors[0].second + 3}));
    EXPECT_EQ(Strings(u"T342").size(), 1u);
}

// The steps are 8, 2 and 3. Sixteen kills reach 8 and 16 but not 24, five reach 2 and 4 but not 6,
// and three reach just the first row, so exact hits and a remainder are both covered.
const CollectionCase kCollections[] = {
    {"Normal", ROW_LIST_KILLS_NORMAL, 101, 4999, 16, {u"T460 8", u"T460 16", u"T460 24"}, 2},
    {"Range6000", ROW_LIST_KILLS_6000, 6001, 6999, 5, {u"T460 2", u"T460 4", u"T460 6"}, 2},
    {"Range5000", ROW_LIST_KILLS_5000, 5001, 5999, 3, {u"T460 3", u"T460 6", u"T460 9"}, 1},
};
INSTANTIATE_TEST_SUITE_P(Kinds, RowListCollections, ::testing::ValuesIn(kCollections),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Options

TEST_F(RowList, OptionRowsShowLabelsAndCurrentValues) {
    // Chosen values are selected by index from a run of texts: 2 gives M132, and a control mode of
    // 1 gives M141. Volumes are printed as plain numbers. The switches show M38 or M39, and
    // windowMode reads the other way round from its neighbours: 1 gives M39.
    sys->windowSizeIndex = 2;
    sys->bgmVolume = 80;
    sys->seVolume = 7;
    sys->dungeonControlMode = 1;
    sys->battleSpeedUp = 1;
    sys->language = LANG_JAPANESE;
    sys->runInBackground = 1;
    sys->hideEnemyDetails = 0;
    sys->skipHitStop = 1;
    sys->windowMode = 1;
    sys->waitVSync = 0;
    sys->autoAdvanceBattle = 1;
    Draw(ROW_LIST_OPTIONS, -1, 20, 200, 640);
    const auto anchors = Anchors(200, 14);
    const std::u16string values[14] = {u"M132", u"80",  u"7",   u"M141", u"M151", u"M160", u"",
                                       u"M38",  u"M39", u"M38", u"M39",  u"M39",  u"M38",  u""};
    const int font = sys->fonts[FONT_EDGE_26];
    std::vector<plat::DrawLogEntry> strings = Ops("DrawString");
    // Row by row: the label, then the value when there is one.
    size_t k = 0;
    for (int row = 0; row < 14; ++row) {
        SCOPED_TRACE(row);
        const auto [rx, ry] = anchors[row];
        ASSERT_LT(k, strings.size());
        EXPECT_EQ(strings[k].text, U("M" + std::to_string(90 + row)));
        EXPECT_EQ((std::vector<int>{strings[k].ints[0], strings[k].ints[1], strings[k].ints[2]}),
                  (std::vector<int>{rx + 28, ry + 3, static_cast<int>(plat::GetColour(kR, kG, kB))}));
        ++k;
        const std::u16string& want = values[row];
        if (want.empty()) continue;
        ASSERT_LT(k, strings.size());
        EXPECT_EQ(strings[k].text, want);
        // Values are right-aligned 60 pixels inside the row, so the check adds the measured width
        // to the left edge.
        EXPECT_EQ(strings[k].ints[0] + plat::GetStringWidth(want, font), rx + 640 - 60);
        EXPECT_EQ(strings[k].blendParam, 255);
        ++k;
    }
    EXPECT_EQ(k, strings.size()); // no description without a cursor
    EXPECT_TRUE(OpsOf("DrawRotaGraph", sys->systemImages[IMG_TRIANGLE_M]).empty());
}

TEST_F(RowList, OptionArrowsFlankTheCursorValueAndTheDescriptionFollowsTheCursor) {
    sys->playSeconds = 10;
    sys->frameInSecond = 29; // phase 29 of 30: the arrows stand 5 pixels out
    sys->hideEnemyDetails = 1;
    // The settled points of all 14 rows are needed, since the description hangs from the last row
    // and not from the cursor's.
    const auto anchors = Anchors(200, 14);
    const int font = sys->fonts[FONT_EDGE_26];

    Draw(ROW_LIST_OPTIONS, 8, 20, 200, 640);
    const auto arrows = OpsOf("DrawRotaGraph", sys->systemImages[IMG_TRIANGLE_M]);
    ASSERT_EQ(arrows.size(), 2u);
    const auto [rx, ry] = anchors[8];
    const int right = rx + 640 - 60;
    // The left arrow depends on the width of the value, 18 pixels away from its left edge plus the
    // 5 of the swing. The right arrow has a fixed place, because the value's right edge does not
    // move.
    EXPECT_EQ(arrows[0].ints, (std::vector<int>{right - plat::GetStringWidth(u"M38", font) - 18 - 5, ry + 17, 1, 0}));
    // Both arrows are one image at scale 0.24; the left one is turned by half a circle.
    EXPECT_EQ(arrows[0].reals, (std::vector<double>{0.24, 3.1415922}));
    EXPECT_EQ(arrows[1].ints, (std::vector<int>{rx + 640 - 38 + 5, ry + 17, 1, 0}));
    EXPECT_EQ(arrows[1].reals, (std::vector<double>{0.24, 0.0}));

    // The description of option 8 below the last row.
    const auto desc = Strings(u"M118");
    ASSERT_EQ(desc.size(), 1u);
    EXPECT_EQ((std::vector<int>{desc[0].ints[0], desc[0].ints[1]}),
              (std::vector<int>{anchors[13].first - 14, anchors[13].second + 48}));

    // Rows without a value get no arrows.
    for (int cursor : {6, 13}) {
        plat::ClearDrawLog();
        Draw(ROW_LIST_OPTIONS, cursor, 20, 200, 640);
        EXPECT_TRUE(OpsOf("DrawRotaGraph", sys->systemImages[IMG_TRIANGLE_M]).empty());
    }
}

TEST_F(RowList, OptionValuesOffTheirRangeShowNothing) {
    sys->windowSizeIndex = 6;
    sys->dungeonControlMode = -1;
    sys->runInBackground = 2;
    Draw(ROW_LIST_OPTIONS, 0, 20, 200, 640);
    // These are the texts a plain offset would pick for the bad settings: 130 + 6, 140 - 1, and
    // the neighbours on either side of the M38 and M39 pair.
    for (const char16_t* text : {u"M136", u"M139", u"M37", u"M40"})
        EXPECT_TRUE(Strings(text).empty());
    // The cursor is on row 0, whose window size is out of range. With no value to flank, the
    // arrows have to stay away too.
    EXPECT_TRUE(OpsOf("DrawRotaGraph", sys->systemImages[IMG_TRIANGLE_M]).empty());
}

// Checks no positions: the 252 combinations merely have to finish. With a timer of -2147483647,
// subtracting a row index of 2 or more would leave the int range, and the colours 300 and -20 lie
// outside 0 to 255.
TEST_F(RowList, AnyArgumentsDrawWithoutFault) {
    for (int kind : {-1, 0, 1, 2, 3, 4, 5, 6, 99999})
        for (int cursor : {-99999, -1, 0, 13, 19, 20, 99999})
            for (int timer : {-2147483647, 0, 3, 2147483647})
                sys->DrawRowListWindow(kX, kRowStart, kWidth, cursor, timer, timer, 300, -20, 128, kind);
    // Extreme packed rewards reach the split into item and count, including a negative one;
    // 2147483647 splits into item 21474836 and count 47.
    town->milestoneRewards[0] = -2147483647;
    town->collectionRewards[2][0] = 2147483647;
    Draw(ROW_LIST_MILESTONES, 0);
    Draw(ROW_LIST_KILLS_5000, 0);
    ExpectEndState();
}

} // namespace
