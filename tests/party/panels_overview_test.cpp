// Stat overview, base-value bars and boost band: the overview's line layout and fixed blending, the bars' growth,
// cap, sweep and both layouts, and the boost band's row slide and width.
#include "tests/party/StatPanelFixture.h"

#include <algorithm>

namespace statpaneltest {
namespace {

using plat::kBlendAdd;
using plat::kBlendAlpha;
using plat::kBlendMul;
using plat::kBlendNone;

constexpr int kX = 300, kY = 150;

// The whole log must be empty, so neither a background nor an icon may be drawn before the joined
// check.
TEST_F(StatPanelTest, OverviewOfACharacterNotJoinedDrawsNothing) {
    party->joined[8] = 0;
    party->DrawStatOverview(kX, kY, 8, kR, kG, kB, 0, 255, 3);
    EXPECT_TRUE(plat::GetDrawLog().empty());
}

TEST_F(StatPanelTest, OverviewListsMainStatsThenResistancesAtFixedLines) {
    party->joined[8] = 1;
    CCharacter& c = Record(8);
    // Every stat gets its own value, so a number in the log names its stat: 1001 is stat 1 and 118
    // is stat 18.
    for (int s = 0; s < CHARACTER_STAT_COUNT; ++s)
        c.stats[s] = (s < 10 ? 1000 : 100) + s;
    // The boxed overview ignores the alpha argument.
    party->DrawStatOverview(kX, kY, 8, kR, kG, kB, 0, 40, 3);

    const auto box = Draws("DrawExtendGraph", Image(IMG_GRADATION_W_RIGHT));
    ASSERT_EQ(box.size(), 1u);
    ExpectRect(box[0], kX, kY, kX + 320, kY + 470);
    ExpectBlend(box[0], kBlendAlpha, 200, 0, 0, 0);

    const uint32_t theme = plat::GetColour(kR, kG, kB);
    const int w0 = Width(u"P10", FONT_EDGE_26), w1 = Width(u"P11", FONT_EDGE_20);
    // Max HP alone, then MP and TP small on one line (TP starts 48 pixels after MP's value).
    ExpectText(FindText(u"P10"), kX + 26, kY + 4, theme, kBlendNone, 0);
    ExpectAt(FindText(u"1000"), kX + 26 + w0 + 10, kY + 4);
    ExpectText(FindText(u"P11"), kX + 34, kY + 32, theme, kBlendNone, 0);
    // The value follows the measured label, but TP is placed a fixed 48 pixels after the start of
    // MP's value. The width of the MP number plays no part in it.
    const int mpValue = kX + 34 + w1 + 2;
    ExpectAt(FindText(u"1001"), mpValue, kY + 32);
    ExpectAt(FindText(u"P12"), mpValue + 48 + 18, kY + 32);
    EXPECT_EQ(FindText(u"P12").image, Font(FONT_EDGE_20));
    for (int s = 3; s <= 7; ++s)
        ExpectAt(FindText(U("P" + std::to_string(10 + s))), kX + 26, kY + 78 + 28 * (s - 3));
    // Stat 8 keeps the 28-pixel step of the lines above, 78 + 5 x 28 = 218, but is indented to 34
    // instead of 26.
    ExpectAt(FindText(u"P18"), kX + 34, kY + 218);

    const auto hpIcon = Draws("DrawRotaGraph", party->elemIconsG[0]);
    // Main stat icons are drawn twice, once plain and once as a white additive pass at 128. The
    // resistance icons further down get a single pass.
    ASSERT_EQ(hpIcon.size(), 2u);
    ExpectAt(hpIcon[0], kX + 16, kY + 18);
    EXPECT_DOUBLE_EQ(hpIcon[0].reals[0], 0.6);
    ExpectBlend(hpIcon[0], kBlendNone, 0, kR, kG, kB);
    ExpectBlend(hpIcon[1], kBlendAdd, 128, 255, 255, 255);
    const auto mpIcon = Draws("DrawRotaGraph", party->elemIconsG[1]);
    ASSERT_EQ(mpIcon.size(), 2u);
    ExpectAt(mpIcon[0], kX + 28, kY + 43);
    EXPECT_DOUBLE_EQ(mpIcon[0].reals[0], 0.45);

    struct Resist {
        int stat, line, dx, dy;
    };
    // The cases are corners of two blocks with two columns 124 apart and rows 22 apart. Stat 17 is
    // the eighth of its block, so it is in the right column at 264 + 3 x 22 = 330. Text numbers
    // are stat + 10 up to stat 17 and stat + 11 from stat 19, as stat 18 is left out between the
    // blocks.
    const Resist resists[] = {{10, 20, 0, 264}, {11, 21, 124, 264}, {17, 27, 124, 330},
                              {19, 30, 0, 376}, {20, 31, 124, 376}, {26, 37, 124, 442}};
    for (const Resist& t : resists) {
        SCOPED_TRACE(t.stat);
        const std::u16string name = U("P" + std::to_string(t.line));
        // Resistance names take the colour of their own attribute, not the theme colour passed by
        // the caller.
        const AttributeColor& a = sys->attributeColors[t.stat];
        ExpectText(FindText(name), kX + t.dx + 19, kY + t.dy, plat::GetColour(a.red, a.green, a.blue), kBlendNone, 0);
        ExpectAt(FindText(U(std::to_string(100 + t.stat))), kX + t.dx + 21 + Width(name, FONT_EDGE_20), kY + t.dy);
        const auto icon = Draws("DrawRotaGraph", party->elemIcons[t.stat]);
        ASSERT_EQ(icon.size(), 1u);
        ExpectAt(icon[0], kX + t.dx + 12, kY + t.dy + 11);
    }
    EXPECT_FALSE(Drawn(u"118")); // the neutral resistance is not listed
    ExpectEndState();
}

// Sets up one character whose six bases cover the cases of the bar length: inside the range, zero,
// exactly at the cap of 250, above it, small, and negative. Bars are found in the log by their
// top-left corner.
class BaseBarTest : public StatPanelTest {
protected:
    void SetUp() override {
        // The shared set-up runs first, so that the bases written below are the ones the tests
        // see.
        StatPanelTest::SetUp();
        const int64_t bases[6] = {100, 0, 250, 300, 50, -20};
        std::copy(bases, bases + 6, Record(kId).bases);
    }
    // Quads of the bar image whose top-left corner is at (bx, top).
    std::vector<plat::DrawLogEntry> Quads(int bx, int top) const {
        std::vector<plat::DrawLogEntry> out;
        // The corner is enough to tell bars and their shadows apart, because a shadow lies 5
        // pixels lower and the bars are 32 pixels apart.
        for (const auto& e : Draws("DrawModiGraph", Image(IMG_BAR_H18)))
            if (e.ints[0] == bx && e.ints[1] == top) out.push_back(e);
        return out;
    }
    static void ExpectQuad(const plat::DrawLogEntry& e, int bx, int top, int len) {
        // The corners run clockwise from the top left. The lower edge is shifted 16 pixels right,
        // which gives the slant, and a length of 0 still gives a logged quad with no width.
        const std::vector<int> corners = {bx, top, bx + len, top, bx + len + 16, top + 16, bx + 16, top + 16};
        EXPECT_EQ(std::vector<int>(e.ints.begin(), e.ints.begin() + 8), corners);
    }
    static constexpr int kId = 11;
};

// A bar is 2 pixels long per unit and shows at most frame x 10 units. Base 300 gives 100 units or
// 200 pixels at frame 10, then stops at 250 units or 500 pixels by frame 30. Base -20 stays at
// length 0.
TEST_F(BaseBarTest, BandBarsGrowTenUnitsAFrameAndStopAtTwoHundredFifty) {
    struct Case {
        int frame, bar, length;
    };
    // bases 100, 0, 250, 300, 50, -20 at frame 0, 10 and 30.
    const Case cases[] = {{0, 0, 0},  {0, 3, 0},    {10, 0, 200}, {10, 3, 200}, {30, 0, 200},
                          {30, 1, 0}, {30, 2, 500}, {30, 3, 500}, {30, 4, 100}, {30, 5, 0}};
    sys->playSeconds = 1;
    // One second and 40 frames make 100. The sweep has to be over, or a third quad would appear
    // and the tints checked below would be white.
    sys->frameInSecond = 40; // phase 100: past every bar's sweep
    for (const Case& t : cases) {
        SCOPED_TRACE(::testing::Message() << "frame " << t.frame << " bar " << t.bar);
        plat::ClearDrawLog();
        party->DrawBaseStats(0, kY, kId, kR, kG, kB, 255, t.frame, 0);
        // In the band layout each bar starts 10 pixels further left and 32 lower than the one
        // before. Bar 3 is at x = 1426, y = 298.
        const int bx = 1456 - 10 * t.bar, by = kY + 52 + 32 * t.bar;
        const auto shadow = Quads(bx, by + 5);
        ASSERT_EQ(shadow.size(), 1u);
        ExpectQuad(shadow[0], bx, by + 5, t.length);
        ExpectBlend(shadow[0], kBlendAlpha, 128, 0, 0, 0);
        const auto bar = Quads(bx, by);
        // Two quads share the corner: the fill, then an additive pass at a third of the alpha, 255
        // / 3 = 85.
        ASSERT_EQ(bar.size(), 2u);
        ExpectQuad(bar[0], bx, by, t.length);
        ExpectBlend(bar[0], kBlendAlpha, 255, kR, kG, kB);
        ExpectQuad(bar[1], bx, by, t.length);
        ExpectBlend(bar[1], kBlendAdd, 85, kR, kG, kB);

        // The number rides at the tip and shows the real base.
        const int64_t base = Record(kId).bases[t.bar];
        // The text uses the stored base and not the drawn length, so bar 3 reads 300 although it
        // stops at 250, and bar 5 reads -20 beside an empty bar.
        const std::u16string value = U(std::to_string(base));
        ExpectText(FindText(value), bx + 15 + t.length, by, 0xFFFFFF, kBlendAlpha, 255);
        // GROWTH_STATS maps the bar's position to a stat number, which in turn selects the text;
        // the bar number itself cannot be used for that.
        const std::u16string label = U("P" + std::to_string(10 + GROWTH_STATS[t.bar]));
        ExpectText(FindText(label), bx - 8 - Width(label, FONT_EDGE_26), by - 7, 0xFFFFFF, kBlendAlpha, 255);
        const auto line = Draws("DrawGraph", party->growLine);
        // The underlines are logged in bar order, which is what lets the test index them with
        // t.bar.
        ASSERT_EQ(line.size(), 6u);
        ExpectAt(line[t.bar], bx - 145, by + 21);
        // Without a sweep the number, underline and label keep the bar's tint.
        ExpectBlend(line[t.bar], kBlendAlpha, 180, kR, kG, kB);
        ExpectBlend(FindText(value), kBlendAlpha, 255, kR, kG, kB);
        ExpectBlend(FindText(label), kBlendAlpha, 255, kR, kG, kB);
    }
}

// The sweep time of bar i is 13 - 5i, which is -2 for bar 3, so the sweep has reached three bars.
// For bar 0 the length is 500 x 13 / 60 x 0.4 = 43.3, cut to 43. The strengths fit 0.6 x (240 -
// 4t): 112.8, 124.8 and 136.8, each cut to a whole number.
TEST_F(BaseBarTest, SweepRunsAlongTheFillFiveFramesApartPerBar) {
    sys->playSeconds = 0;
    sys->frameInSecond = 13;                                  // phase 13: bars 0, 1 and 2 sweep at times 13, 8 and 3
    party->DrawBaseStats(0, kY, kId, kR, kG, kB, 153, 30, 0); // a = 0.6
    struct Case {
        int bar, length, param;
    };
    // length trunc(500 x t / 60 x f): bar 0 f = 0.4, bar 1 f = 0, bar 2 f = 1.
    const Case cases[] = {{0, 43, 112}, {1, 0, 124}, {2, 25, 136}};
    for (const Case& t : cases) {
        SCOPED_TRACE(t.bar);
        const int bx = 1456 - 10 * t.bar, by = kY + 52 + 32 * t.bar;
        const auto bar = Quads(bx, by);
        // The third quad is the sweep, drawn over the fill and its additive pass. Bar 1 has base
        // 0, yet its sweep is still logged with length 0.
        ASSERT_EQ(bar.size(), 3u);
        ExpectQuad(bar[2], bx, by, t.length);
        ExpectBlend(bar[2], kBlendAdd, t.param, 255, 255, 255);
    }
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(Quads(1456 - 10 * i, kY + 52 + 32 * i).size(), 2u) << i;
    // The sweep leaves a white tint for its bar's label; the bars without one keep their fill's tint.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const auto label = FindText(U("P" + std::to_string(10 + GROWTH_STATS[i])));
        // Bar 1 counts as swept in spite of its zero length: the pass sets the white tint whether
        // or not it covers pixels.
        const bool swept = i < 3;
        ExpectBlend(label, kBlendAlpha, 153, swept ? 255 : kR, swept ? 255 : kG, swept ? 255 : kB);
    }
}

TEST_F(BaseBarTest, BandAndBoxLayoutsDrawTheirBackgroundsTitlesAndUnderlines) {
    party->DrawBaseStats(0, kY, kId, kR, kG, kB, 255, 30, 0);
    const auto band = Draws("DrawExtendGraph", Image(IMG_GRADATION_LEFT));
    ASSERT_EQ(band.size(), 1u);
    // The band is fixed to the right screen edge.
    ExpectRect(band[0], 1152, kY, 1920, kY + 40);
    ExpectBlend(band[0], kBlendMul, 211, 255, 255, 255);
    const auto shadow = Draws("DrawExtendGraph", Image(IMG_BAND_SHADOW_GRADATION));
    ASSERT_EQ(shadow.size(), 1u);
    // The x values run from right to left, 1920 to 1152. The swapped order is part of what is
    // checked, so sorting the corners would fail here.
    ExpectRect(shadow[0], 1920, kY + 40, 1152, kY + 50);
    ExpectBlend(shadow[0], kBlendAlpha, 210, 255, 255, 255);
    // Glow text draws 3 pixels in from its position in this font.
    ExpectAt(FindText(u"P47"), 1905 - Width(u"P47", FONT_AA_36) + 3, kY + 2 + 3);
    ExpectEndState();

    plat::ClearDrawLog();
    party->DrawBaseStats(kX, kY, kId, kR, kG, kB, 255, 30, 1);
    const auto box = Draws("DrawExtendGraph", Image(IMG_GRADATION_W_RIGHT));
    // Background and underlines share one image in this layout. The first two entries are the
    // background passes and the next six are the underlines in bar order, so the checks below
    // depend on that drawing order.
    ASSERT_EQ(box.size(), 2u + 6u);
    for (int pass : {0, 1}) {
        ExpectRect(box[pass], kX, kY, kX + 900, kY + 254);
        ExpectBlend(box[pass], kBlendMul, 255, kR / 2, kG / 2, kB / 2);
    }
    ExpectAt(FindText(u"P47"), kX + 4 + 3, kY + 10 + 3);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Unlike in the band layout, all bars start at the same x, and each underline is a
        // stretched strip 660 wide and 2 high.
        const int bx = kX + 72, by = kY + 58 + 32 * i;
        ExpectRect(box[2 + i], bx - 56, by + 21, bx + 604, by + 23);
        // At phase 0 only bar 0 sweeps (white); the others' underlines keep their fill's tint.
        const bool swept = i == 0;
        ExpectBlend(box[2 + i], kBlendAlpha, 180, swept ? 255 : kR, swept ? 255 : kG, swept ? 255 : kB);
        EXPECT_EQ(Quads(bx, by + 5).size(), 1u);
    }
    // The underline image belongs to the band layout; the box must not draw it as well.
    EXPECT_TRUE(Draws("DrawGraph", party->growLine).empty());
    ExpectEndState();
}

// A caller's tint reaches the background and the title's halo: nothing resets it before them. The box layout's
// title halo is built under the box's own tint.
TEST_F(BaseBarTest, BackgroundAndTitleHaloKeepTheMultiplierTheyFind) {
    constexpr int kTint = 40;
    const struct {
        const char* name;
        int layout, background;
        std::vector<int> halo;
    } cases[] = {
        {"band", 0, IMG_GRADATION_LEFT, {kTint, kTint, kTint}},
        {"box", 1, IMG_GRADATION_W_RIGHT, {kR / 2, kG / 2, kB / 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::ClearDrawLog();
        // Set anew for each case, after the log is cleared, because drawing the panel changes the
        // multiplier.
        plat::SetDrawBright(kTint, kTint, kTint);
        party->DrawBaseStats(kX, kY, kId, kR, kG, kB, 255, 30, c.layout);
        const auto background = At(Draws("DrawExtendGraph", Image(c.background)), 0);
        // Checked for the band alone. The box sets half the theme colour before its background, so
        // there the caller's tint does not reach it.
        if (c.layout == 0) EXPECT_EQ((std::vector<int>{background.r, background.g, background.b}), c.halo);
        const auto silhouettes = Draws("DrawGraph", sys->glowEdgeImage);
        // A single silhouette is expected, so the entry compared next can only be the title's.
        ASSERT_EQ(silhouettes.size(), 1u);
        EXPECT_EQ((std::vector<int>{silhouettes[0].r, silhouettes[0].g, silhouettes[0].b}), c.halo);
    }
}

// Tests for the band that lists six boost counts. The counts 1 to 6 are all different, so a count
// found in the log identifies its row.
class BoostBandTest : public StatPanelTest {
protected:
    static constexpr int kId = 12;
    void SetUp() override {
        StatPanelTest::SetUp();
        const int boosts[6] = {1, 2, 3, 4, 5, 6};
        std::copy(boosts, boosts + 6, Record(kId).boosts);
    }
    // The band's width: 24 plus its widest "name count" row.
    int BandWidth() {
        // Name and count are measured as one joined string, and the widest of the six sets the
        // width for all rows. If that is 100, the band is 124 wide and the names start at 1910 -
        // 124 = 1786. The counts are read on each call, so a changed boost is taken into account.
        int widest = 0;
        for (int i = 0; i < 6; ++i)
            widest = std::max(
                widest, Width(U("P" + std::to_string(10 + GROWTH_STATS[i]) + std::to_string(Record(kId).boosts[i])),
                              FONT_EDGE_26));
        return 24 + widest;
    }
    // x of the name of row i.
    int NameX(int i) { return FindText(U("P" + std::to_string(10 + GROWTH_STATS[i]))).ints[0]; }
};

TEST_F(BoostBandTest, SettledRowsLineUpAtTheBandWidth) {
    // With the second last argument at 1 the rows are in place even at frame 0; with 0, as in the
    // slide test, the frame moves them.
    party->DrawBoostCounts(kY, kId, kR, kG, kB, 0, 255, 1, 0);
    const int rx = 1910 - BandWidth();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const int ry = kY + 48 + 32 * i;
        const std::u16string name = U("P" + std::to_string(10 + GROWTH_STATS[i]));
        ExpectText(FindText(name), rx, ry + 6, plat::GetColour(kR, kG, kB), kBlendNone, 0);
        const std::u16string count = U(std::to_string(i + 1));
        // Names share a left edge at rx, while each count is aligned by its own width to end at
        // 1910.
        ExpectText(FindText(count), 1910 - Width(count, FONT_EDGE_26), ry, 0xFFFFFF, kBlendNone, 0);
        const auto icon = Draws("DrawGraph", party->elemIconsG[GROWTH_STATS[i]]);
        ASSERT_EQ(icon.size(), 2u);
        ExpectAt(icon[0], rx - 32, ry - 12);
        ExpectBlend(icon[0], kBlendAlpha, 255, kR, kG, kB);
        ExpectBlend(icon[1], kBlendAdd, 128, 255, 255, 255);
        const auto line = Draws("DrawGraph", party->growLine);
        ExpectAt(At(line, i), rx - 100, ry + 28);
        ExpectBlend(At(line, i), kBlendAlpha, 170, 255, 255, 255);
    }
    const auto back = Draws("DrawExtendGraph", Image(IMG_GRADATION_LEFT));
    // The list's background is logged before the title's. Both are fixed rectangles that do not
    // follow the measured band width.
    ASSERT_EQ(back.size(), 2u);
    ExpectRect(back[0], 1776, kY + 40, 1920, kY + 493);
    ExpectBlend(back[0], kBlendMul, 128, 255, 255, 255);
    ExpectRect(back[1], 1632, kY, 1920, kY + 40);
    ExpectBlend(back[1], kBlendMul, 255, 255, 255, 255);
    ExpectRect(At(Draws("DrawExtendGraph", Image(IMG_BAND_SHADOW_GRADATION)), 0), 1920, kY + 40, 1632, kY + 50);
    ExpectAt(FindText(u"P42"), 1909 - Width(u"P42", FONT_AA_36) + 3, kY + 2 + 3);
    ExpectEndState();
}

TEST_F(BoostBandTest, BackgroundKeepsTheMultiplierItFinds) {
    plat::SetDrawBright(40, 40, 40);
    party->DrawBoostCounts(kY, kId, kR, kG, kB, 0, 255, 1, 0);
    std::vector<plat::DrawLogEntry> back = Draws("DrawExtendGraph", Image(IMG_GRADATION_LEFT));
    // The shadow is added to the two backgrounds, so that one loop checks the tint of all three.
    back.push_back(At(Draws("DrawExtendGraph", Image(IMG_BAND_SHADOW_GRADATION)), 0));
    ASSERT_EQ(back.size(), 3u);
    for (const auto& e : back)
        EXPECT_EQ((std::vector<int>{e.r, e.g, e.b}), (std::vector<int>{40, 40, 40}));
    ExpectEndState();
}

// The slide eases out with the third power over 6 frames, and row i starts i frames late. At frame
// 3 row 0 is at time 3 and has 240 x 0.5^3 = 30 pixels left. Row 2 is at time 1: 101 of the 240
// pixels are done, which leaves 139.
TEST_F(BoostBandTest, RowsSlideInOneFrameApartWhileCountsStayPut) {
    struct Case {
        int frame, row, offset;
    };
    // offset 240 - Tween(240, 6, ease-out, 3, frame - row): 240 at a time of 0 or less, 0 from time 6.
    const Case cases[] = {{0, 0, 240}, {3, 0, 30}, {3, 2, 139}, {3, 3, 240}, {8, 2, 0}, {8, 5, 30}, {99, 5, 0}};
    const int rx = 1910 - BandWidth();
    for (const Case& t : cases) {
        SCOPED_TRACE(::testing::Message() << "frame " << t.frame << " row " << t.row);
        plat::ClearDrawLog();
        party->DrawBoostCounts(kY, kId, kR, kG, kB, 0, 255, 0, t.frame);
        EXPECT_EQ(NameX(t.row), rx + t.offset);
        const std::u16string count = U(std::to_string(t.row + 1));
        // The count has no offset at any frame; it waits at the right edge while its name slides
        // in.
        EXPECT_EQ(FindText(count).ints[0], 1910 - Width(count, FONT_EDGE_26));
    }
}

// Only row 3 gets a longer count, but row 0 is the one compared, which shows that the rows share
// one width.
TEST_F(BoostBandTest, AWiderCountWidensEveryRow) {
    party->DrawBoostCounts(kY, kId, kR, kG, kB, 0, 255, 1, 0);
    // Must be read before the log is cleared, since it looks up the text drawn by the first call.
    const int before = NameX(0);
    Record(kId).boosts[3] = 123456;
    plat::ClearDrawLog();
    party->DrawBoostCounts(kY, kId, kR, kG, kB, 0, 255, 1, 0);
    EXPECT_LT(NameX(0), before);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(NameX(i), 1910 - BandWidth()) << i;
}

} // namespace
} // namespace statpaneltest
