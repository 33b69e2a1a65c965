// The marker pictures through the draw log: the map symbols' layer stacks by number, the hop of the beacons, the stair
// rings, the floor arrows' band, the lights' breathing, the story label, the opacity factor, the gathering sparkles,
// the small map icons, and the plain drawing state every call leaves, whatever the number.
#include "app/World.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// The cell point passed to the symbol and icon calls. Expected positions are written as offsets
// from it, so kY - 44 stands for 456, a point 44 pixels above the cell.
constexpr int kX = 600, kY = 500;

// Joins blend mode and parameter so that one EXPECT_EQ compares both. The same parameter under
// another mode, such as kAdd(170) against kAlpha(170), counts as a difference.
struct Blend {
    int mode, param;
    bool operator==(const Blend&) const = default;
};

// GoogleTest builds a new fixture object for each test, so the world, the clock and the particles
// start afresh every time and no test depends on another. Tests draw through Symbol or Icon and
// read the returned log entries by position.
class MapSymbolsTest : public ::testing::Test {
protected:
    // The order matters: the platform comes first, then the system, then the objects, and the raw
    // pointers are taken after that. The logging starts last, once all the pictures have been
    // replaced.
    void SetUp() override {
        testsupport::EnsurePlatform();
        plat::SetNoRaster(true);
        world.BuildSystem();
        world.BuildObjects();
        // Both pointers are borrowed from the world, which keeps ownership, so they are valid as
        // long as the fixture's world is.
        sys = world.system.get();
        d = world.dungeon.get();
        // 64 x 64 stand-ins: every scale in the recipes halves them to whole pixels.
        for (int& image : d->symbolImages)
            image = log_.MakeImage(64, 64);
        // These slots get handles of known size so that corner positions can be computed. A recipe
        // that starts to use another slot needs it added here.
        for (int k : {0, 1, 2, 3, 10})
            sys->versatileImages[k] = log_.MakeImage(64, 64);
        for (int k :
             {IMG_RECT_ORNAMENT1, IMG_RECT_ORNAMENT2, IMG_RECT_ORNAMENT3, IMG_ALERT1, IMG_ALERT2, IMG_GRADATION_W_LEFT})
            sys->systemImages[k] = log_.MakeImage(64, 64);
        // The expected coordinates contain no screen shake, so the offsets are zeroed before
        // anything is drawn.
        sys->shakeX = sys->shakeY = 0;
        // The sparkle tests count the live particles and read slot 0, which works only if the pool
        // starts empty.
        sys->ClearSceneParticles();
        testsupport::DrawLogSession::Start();
    }
    void TearDown() override { log_.Finish(); }

    // The global clock at frame n.
    void Clock(int n) {
        // Splits a frame number at 60 frames a second: 119 becomes second 1, frame 59, and 60
        // becomes second 1, frame 0. Cycles longer than a second need both parts.
        sys->playSeconds = n / 60;
        sys->frameInSecond = n % 60;
    }

    // The image draws of one call, in order.
    static std::vector<plat::DrawLogEntry> Draws() {
        // The entries are copied, so a result stays usable after the next call clears the log.
        // Text draws are left out here; the label test reads those from the log itself.
        std::vector<plat::DrawLogEntry> out;
        for (const auto& e : plat::GetDrawLog())
            if (e.op == "DrawRotaGraph" || e.op == "DrawModiGraph") out.push_back(e);
        return out;
    }
    // Clears the log first, so index 0 of the result is the first layer of this call and the last
    // index its top layer. The log keeps its other entries, such as strings, until the next clear.
    std::vector<plat::DrawLogEntry> Symbol(int symbol, double opacity = 1.0, int param = 0) {
        plat::ClearDrawLog();
        d->DrawMapSymbol(symbol, kX, kY, param, opacity);
        return Draws();
    }
    // The same as Symbol for the small icons, which come from DrawMarkerIcon and have their own
    // recipes for the same numbers.
    std::vector<plat::DrawLogEntry> Icon(int symbol, double opacity = 1.0) {
        plat::ClearDrawLog();
        d->DrawMarkerIcon(symbol, kX, kY, opacity);
        return Draws();
    }
    static Blend BlendOf(const plat::DrawLogEntry& e) { return {e.blendMode, e.blendParam}; }
    static std::vector<int> Bright(const plat::DrawLogEntry& e) { return {e.r, e.g, e.b}; }
    // Centre of a quad draw (corners 1 and 3 are opposite).
    static std::vector<int> QuadCentre(const plat::DrawLogEntry& e) {
        // A quad entry holds its four corners as x, y pairs, so corner 1 is ints 0 and 1 and
        // corner 3 is ints 4 and 5. Corners (568, 472) and (632, 536) give (600, 504). An entry of
        // DrawRotaGraph has its point in ints 0 and 1 instead and must not be passed here.
        return {(e.ints[0] + e.ints[4]) / 2, (e.ints[1] + e.ints[5]) / 2};
    }
    static void ExpectPlainState() {
        // The starting value -1 differs from every expected value, so an output that was not
        // filled in fails the check instead of passing by luck.
        int mode = -1, param = -1, r = -1, g = -1, b = -1;
        plat::GetDrawBlendMode(&mode, &param);
        plat::GetDrawBright(&r, &g, &b);
        EXPECT_EQ(Blend({mode, param}), Blend({plat::kBlendNone, 0}));
        EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({255, 255, 255}));
    }
    int Sym(int k) const { return d->symbolImages[k]; }

    // Declared before log_, so it is built earlier and destroyed later than the log session.
    app::World world;
    CGameSystem* sys = nullptr;
    CDungeon* d = nullptr;

private:
    testsupport::DrawLogSession log_;
};

constexpr Blend kAlpha(int p) {
    return {plat::kBlendAlpha, p};
}
constexpr Blend kAdd(int p) {
    return {plat::kBlendAdd, p};
}

// The zero rows probe the borders of the numbering: 0 and -1 below it, 29 and 50 at the two ends
// of the gap between 28 and 51, 71 just past 70, and the limits of int.
TEST_F(MapSymbolsTest, EachNumberDrawsItsLayerStackAndNumbersWithoutRecipeDrawNothing) {
    const struct {
        int symbol;
        size_t draws;
    } cases[] = {
        {1, 16}, {2, 14}, {3, 17}, {4, 17}, {5, 6},  {8, 6},  {9, 11}, {10, 11}, {11, 7}, {12, 8},      {13, 12},
        {14, 6}, {15, 4}, {16, 3}, {19, 3}, {20, 6}, {21, 2}, {22, 2}, {23, 1},  {24, 3}, {27, 3},      {28, 1},
        {51, 9}, {60, 9}, {61, 2}, {70, 2}, {0, 0},  {29, 0}, {50, 0}, {71, 0},  {-1, 0}, {INT_MIN, 0}, {INT_MAX, 0},
    };
    Clock(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        // The state is spoiled on purpose before the call. If it were left plain, a number that
        // draws nothing would pass the check below even if the call never restored the state.
        plat::SetDrawBlendMode(plat::kBlendAdd, 77);
        plat::SetDrawBright(10, 20, 30);
        EXPECT_EQ(Symbol(c.symbol).size(), c.draws);
        ExpectPlainState();
    }
}

// Layers are addressed by their place in the draw order, so inserting a layer into a recipe shifts
// the indices used here. The clock stays at 0 because several strengths and positions change with
// time.
TEST_F(MapSymbolsTest, RecipesPickTheirImagesColoursAndBlends) {
    Clock(0);
    // Chests: the chest's own picture, the opened ones higher; the glow last.
    auto chest = Symbol(6);
    // An ASSERT, not an EXPECT: the lines below index up to layer 5, and a shorter result would be
    // read past its end.
    ASSERT_EQ(chest.size(), 6u);
    EXPECT_EQ(chest[4].image, Sym(26));
    EXPECT_EQ(QuadCentre(chest[4]), std::vector<int>({kX + 2, kY - 44}));
    EXPECT_EQ(Bright(chest[2]), std::vector<int>({128, 255, 128}));
    EXPECT_EQ(chest[5].image, sys->versatileImages[0]);
    EXPECT_EQ(Symbol(7)[4].image, Sym(27));

    // Stairs down: the stair tints, the crown's ornament 2 in plain alpha, the arrow turned a third of a turn.
    auto down = Symbol(3);
    ASSERT_EQ(down.size(), 17u);
    EXPECT_EQ(Bright(down[0]), std::vector<int>({50, 33, 16}));
    EXPECT_EQ(down[10].image, sys->systemImages[IMG_RECT_ORNAMENT2]);
    EXPECT_EQ(BlendOf(down[10]), kAlpha(170));
    EXPECT_EQ(down[12].image, Sym(4));
    EXPECT_EQ(Bright(down[12]), std::vector<int>({220, 203, 186}));
    EXPECT_EQ(down[12].ints[0], kX - 5);
    // The expected angle lies about 3e-7 below two thirds of pi, while the tolerance is 1e-9, so
    // replacing the constant by an exactly computed third of a turn fails this check.
    EXPECT_NEAR(down[12].reals[1], 2.0943948, 1e-9);

    // Black beacons have no halo and no sign.
    auto bare = Symbol(10);
    EXPECT_EQ(Bright(bare[2]), std::vector<int>({0, 0, 0}));
    EXPECT_EQ(bare.back().image, sys->systemImages[IMG_RECT_ORNAMENT3]);

    // Obstacles take their colour from the last digit; the glint is drawn twice; 59 and 60 are black.
    auto obstacle = Symbol(53);
    EXPECT_EQ(Bright(obstacle[4]), std::vector<int>({0, 85, 255}));
    EXPECT_EQ(obstacle[6].image, Sym(14));
    EXPECT_EQ(obstacle[7].image, Sym(14));
    // The last digit of 60 is 0, which is one of the two black cases, so it does not continue the
    // colours of 51 to 58.
    EXPECT_EQ(Bright(Symbol(60)[4]), std::vector<int>({0, 0, 0}));

    // Floor arrows: the arrow of the number, the moving floors in their own violet.
    EXPECT_EQ(Symbol(18)[2].image, Sym(17));
    EXPECT_EQ(Symbol(26)[2].image, Sym(22));
    EXPECT_EQ(Bright(Symbol(24)[0]), std::vector<int>({135, 0, 255}));
    EXPECT_EQ(Symbol(28)[0].image, Sym(24));

    // Barrier: two turning rings under the column of Symbol 09, which stands 120 above the cell.
    auto barrier = Symbol(15);
    ASSERT_EQ(barrier.size(), 4u);
    EXPECT_EQ(barrier[0].image, Sym(10));
    EXPECT_EQ(BlendOf(barrier[0]), kAdd(170));
    // Scaled to fractions of a pixel, the ring's corners round: its centre lands within a pixel.
    EXPECT_NEAR(QuadCentre(barrier[2])[0], kX, 1);
    EXPECT_NEAR(QuadCentre(barrier[2])[1], kY - 12, 1);
    EXPECT_EQ(barrier[3].image, Sym(9));
    EXPECT_EQ(BlendOf(barrier[3]), kAlpha(255));
    // The first two ints of a DrawRotaGraph entry are its draw point, compared here without the
    // values that follow them.
    EXPECT_EQ(std::vector<int>(barrier[3].ints.begin(), barrier[3].ints.begin() + 2), std::vector<int>({kX, kY - 120}));

    // Spent light: the upper ring and its glow stand high above the lower pair.
    auto spent = Symbol(12);
    ASSERT_EQ(spent.size(), 8u);
    EXPECT_EQ(Bright(spent[1]), std::vector<int>({0, 0, 0}));
    EXPECT_EQ(BlendOf(spent[1]), kAlpha(85));
    EXPECT_NEAR(QuadCentre(spent[3])[0], kX, 1);
    EXPECT_NEAR(QuadCentre(spent[3])[1], kY - 48, 1);
    EXPECT_EQ(BlendOf(spent[4]), kAlpha(128));
    EXPECT_EQ(QuadCentre(spent[5]), std::vector<int>({kX, kY + 4}));
    EXPECT_EQ(QuadCentre(spent[6]), std::vector<int>({kX, kY - 56}));
    EXPECT_EQ(spent[7].image, Sym(33));
    EXPECT_EQ(BlendOf(spent[7]), kAdd(255));
    EXPECT_EQ(QuadCentre(spent[7]), std::vector<int>({kX, kY - 48}));
}

// One hop takes 60 frames: down at 0, highest at 30 with 8 pixels, down again at 60. At the top
// the shadow has lost 48 of its 200 alpha and 0.08 of its scale.
TEST_F(MapSymbolsTest, BeaconsHopAndTheirShadowShrinksAndFades) {
    const struct {
        int clock, bob, shadowAlpha;
        double shadowScale;
    } cases[] = {{0, 0, 200, 1.0}, {30, -8, 152, 0.92}, {60, 0, 200, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        Clock(c.clock);
        auto draws = Symbol(13);
        ASSERT_EQ(draws.size(), 12u);
        EXPECT_EQ(BlendOf(draws[0]), kAlpha(c.shadowAlpha));
        // 64 pixels wide at the scale: the shadow's half width.
        EXPECT_NEAR((draws[0].ints[2] - draws[0].ints[0]) / 64.0, c.shadowScale, 0.04);
        // The shadow is half as high as it is wide: scale 1.0 means 64 by 32 pixels. Corners are
        // whole pixels, hence the tolerance, which at 0.04 still tells 1.0 from 0.92.
        EXPECT_NEAR((draws[0].ints[5] - draws[0].ints[1]) / 64.0, c.shadowScale / 2, 0.04);
        // The plate and the sign hop together.
        EXPECT_EQ(draws[5].image, Sym(0));
        EXPECT_EQ(draws[5].ints[1], kY - 72 + c.bob);
        EXPECT_EQ(draws.back().image, Sym(4));
        EXPECT_EQ(draws.back().ints[1], kY - 80 + c.bob);
    }
}

// The obstacles and glows hop by the 120-frame bob, the gathering point by the 180-frame one, each eased its own way.
TEST_F(MapSymbolsTest, ObstaclesGlowsAndGatheringPointsHopByTheirOwnBob) {
    // Expected hop of the 120-frame cycle: up by 6 during the first 60 frames, then down from -6
    // during the rest. It is built from Tween, so this test pins the cycle, the easing and the
    // exponent, not Tween itself.
    const auto b6 = [](int p) {
        return p < 60 ? -CGameSystem::Tween(6, 60, TWEEN_EASE_OUT, 1.5, p)
                      : CGameSystem::Tween(6, 60, TWEEN_EASE_IN, 1.5, p - 60) - 6;
    };
    const auto b7 = [](int p) {
        return p < 90 ? -CGameSystem::Tween(7, 90, TWEEN_EASE_OUT, 2.66, p)
                      : CGameSystem::Tween(7, 90, TWEEN_EASE_IN, 2.66, p - 90) - 6;
    };
    // The glow strengths fit 4 per frame, up for 60 frames and down again: 30 x 4 = 120 at clock
    // 30, and (120 - 100) x 4 = 80 at clock 100.
    const struct {
        int symbol, clock;
        size_t layer; // the draw that hops
        int dy, bob;
        int throb; // the obstacle's glow strength, -1 for the others
    } cases[] = {
        {51, 30, 4, -88, b6(30), 120}, {58, 100, 5, -36, b6(100), 80}, {61, 100, 0, -36, b6(100), -1},
        {14, 25, 4, -50, b7(25), -1},  {14, 135, 4, -50, b7(135), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.symbol << " at " << c.clock);
        // Guards the test data: at a clock where the hop is 0, a marker that stood still would
        // pass as well.
        ASSERT_NE(c.bob, 0);
        Clock(c.clock);
        auto draws = Symbol(c.symbol);
        ASSERT_GT(draws.size(), c.layer);
        const auto& hop = draws[c.layer];
        // The two kinds of draw store their position differently: DrawRotaGraph logs the point
        // itself, while for a quad it has to be worked out from the corners.
        if (hop.op == "DrawRotaGraph")
            EXPECT_EQ(hop.ints[1], kY + c.dy + c.bob);
        else if (c.symbol == 14) // unturned at scale 1: exact corners
            EXPECT_EQ(QuadCentre(hop)[1], kY + c.dy + c.bob);
        else
            EXPECT_NEAR(QuadCentre(hop)[1], kY + c.dy + c.bob, 1);
        // The glow is the last of the nine layers and follows the same hop as the obstacle, from
        // its own height of 36 above the cell.
        if (c.throb >= 0) {
            ASSERT_EQ(draws.size(), 9u);
            EXPECT_EQ(draws[8].ints[1], kY - 36 + c.bob);
            EXPECT_EQ(BlendOf(draws[8]), kAdd(c.throb));
        }
    }
}

// The four rings share one motion at phases 0, 30, 60 and 90, so a single frame shows the whole
// path. The gains shrink from 69 to 36 to 13, an eased climb. Symbol 4 runs it backwards: its
// heights are 120 minus those of symbol 3, as in 69 + 51 and 105 + 15.
TEST_F(MapSymbolsTest, StairRingsRunThirtyFramesApart) {
    Clock(0);
    const struct {
        int symbol;
        std::vector<int> heights;
    } cases[] = {{3, {0, 69, 105, 118}}, {4, {120, 51, 15, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        auto draws = Symbol(c.symbol);
        ASSERT_EQ(draws.size(), 17u);
        // The ring at phase 0 has strength 0 but is still drawn, so the stack stays at 17 layers
        // whatever the phase.
        const std::vector<int> strengths = {0, 160, 100, 40};
        for (int k = 0; k < 4; ++k) {
            // The rings are the last four of the 17 layers, from index 13 to 16.
            const auto& ring = draws[13 + k];
            EXPECT_EQ(ring.image, sys->systemImages[IMG_RECT_ORNAMENT3]);
            EXPECT_EQ(BlendOf(ring), kAdd(strengths[k]));
            EXPECT_EQ(QuadCentre(ring), std::vector<int>({kX, kY - c.heights[k]}));
        }
    }
}

// The band starts as a line on one edge of the cell and widens over 30 frames. At clock 0 corner 2
// equals corner 1; at clock 29 it lies 106 across and 54 up from it for symbol 16. Corners 1 and 4
// stay on the edge, and each symbol starts from a different edge.
TEST_F(MapSymbolsTest, FloorArrowBandSweepsFromItsEdgeAndFades) {
    const struct {
        int symbol, clock;
        std::vector<int> corners;
        // The alpha falls by 4 a frame from 120, so clock 25 gives 120 - 100 = 20, and the
        // additive strength is twice the alpha.
        int alpha, add;
    } cases[] = {
        {16, 0, {kX - 80, kY, kX - 80, kY, kX, kY + 40, kX, kY + 40}, 120, 240},
        {16, 1, {kX - 80, kY, kX - 71, kY - 4, kX + 9, kY + 36, kX, kY + 40}, 116, 232},
        {16, 29, {kX - 80, kY, kX + 26, kY - 54, kX + 106, kY - 14, kX, kY + 40}, 4, 8},
        {18, 25, {kX, kY - 40, kX - 107, kY + 10, kX - 27, kY + 50, kX + 80, kY}, 20, 40},
        {17, 29, {kX, kY - 40, kX + 107, kY + 10, kX + 27, kY + 50, kX - 80, kY}, 4, 8},
        {19, 1, {kX, kY + 40, kX - 9, kY + 36, kX + 71, kY - 4, kX + 80, kY}, 116, 232},
        {19, 29, {kX, kY + 40, kX - 106, kY - 14, kX - 26, kY - 54, kX + 80, kY}, 4, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol * 100 + c.clock);
        Clock(c.clock);
        auto draws = Symbol(c.symbol);
        ASSERT_EQ(draws.size(), 3u);
        // The same quad is drawn twice, first in alpha and then additive, so both copies must
        // agree in corners and colour. The third layer is the arrow, which does not fade.
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(draws[i].image, sys->systemImages[IMG_GRADATION_W_LEFT]);
            EXPECT_EQ(std::vector<int>(draws[i].ints.begin(), draws[i].ints.begin() + 8), c.corners);
            EXPECT_EQ(Bright(draws[i]), std::vector<int>({200, 25, 255}));
        }
        EXPECT_EQ(BlendOf(draws[0]), kAlpha(c.alpha));
        EXPECT_EQ(BlendOf(draws[1]), kAdd(c.add));
        EXPECT_EQ(BlendOf(draws[2]), kAlpha(255));
    }
}

// Clocks 59 and 60 stand on both sides of the turn from brightening to dimming, and 119 is the
// last frame of the cycle, where the values are almost back at those of frame 0.
TEST_F(MapSymbolsTest, LightsBreatheOverTwoSeconds) {
    const struct {
        int clock;
        int dark, bright, glow;
    } cases[] = {{0, 85, 128, 0}, {59, 167, 251, 171}, {60, 170, 255, 180}, {119, 86, 128, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        Clock(c.clock);
        auto draws = Symbol(11);
        ASSERT_EQ(draws.size(), 7u);
        // Layers 0 and 1 share the dark strength and layers 2 and 3 the bright one; a pair that
        // drifts apart fails here.
        EXPECT_EQ(BlendOf(draws[0]), kAlpha(c.dark));
        EXPECT_EQ(BlendOf(draws[1]), kAlpha(c.dark));
        EXPECT_EQ(BlendOf(draws[2]), kAlpha(c.bright));
        EXPECT_EQ(BlendOf(draws[3]), kAlpha(c.bright));
        EXPECT_EQ(BlendOf(draws[6]), kAdd(c.glow));
        EXPECT_EQ(Bright(draws[0]), std::vector<int>({0, 0, 0}));
    }
}

// Symbol 1 at opacity 0.05 shows the order: it still reaches 127, whereas a strength cut to 255
// first would give 12. At 0.5 the product is above 255 and is clamped. Opacity 0 does not skip the
// layer; it is drawn with strength 0.
TEST_F(MapSymbolsTest, OpacityScalesEveryBlendBeforeTheClamp) {
    Clock(119);
    const struct {
        int symbol;
        double opacity;
        size_t layer;
        Blend blend;
    } cases[] = {
        {5, 1.0, 0, kAlpha(170)}, {5, 0.5, 0, kAlpha(85)},  {5, 0.5, 5, kAdd(59)},     {5, 0.0, 5, kAdd(0)},
        {1, 0.5, 15, kAdd(255)},  {1, 0.05, 15, kAdd(127)}, {2, 0.5, 13, kAlpha(255)}, {21, 0.5, 1, kAdd(59)},
    };
    for (const auto& c : cases) {
        // The trace number packs the symbol and the opacity in percent: 5050 is symbol 5 at 0.5.
        SCOPED_TRACE(c.symbol * 1000 + static_cast<int>(c.opacity * 100));
        auto draws = Symbol(c.symbol, c.opacity);
        ASSERT_GT(draws.size(), c.layer);
        EXPECT_EQ(BlendOf(draws[c.layer]), c.blend);
    }
}

// These two symbols set neither blend nor colour before drawing, and the opacity has no effect on
// them: at 0.25 the caller's alpha of 99 would otherwise drop to 24. They do reset the state
// afterwards, so a caller has to set it again for each object.
TEST_F(MapSymbolsTest, MovableObjectsKeepTheCallersBlendAndColour) {
    Clock(0);
    for (int symbol : {23, 28}) {
        SCOPED_TRACE(symbol);
        plat::SetDrawBlendMode(plat::kBlendAlpha, 99);
        plat::SetDrawBright(1, 2, 3);
        auto draws = Symbol(symbol, 0.25);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(BlendOf(draws[0]), kAlpha(99));
        EXPECT_EQ(Bright(draws[0]), std::vector<int>({1, 2, 3}));
        EXPECT_EQ(std::vector<int>(draws[0].ints.begin(), draws[0].ints.begin() + 2), std::vector<int>({kX, kY - 40}));
        ExpectPlainState();
        // Blend none is what the next one on the same cell finds.
        EXPECT_EQ(BlendOf(Symbol(symbol)[0]), Blend({plat::kBlendNone, 0}));
    }
}

TEST_F(MapSymbolsTest, StoryMarkerShowsItsLabelRightAlignedAndHopping) {
    // The label joins this text line, a space and the parameter, so 18 gives "Page 18" and -3
    // keeps its sign. An empty expected text below means that the symbol shows no label.
    d->party->text.Set(191, u"Page");
    const int font = sys->fonts[FONT_EDGE_20];
    const struct {
        int symbol, clock, param;
        std::u16string text;
        int bob;
    } cases[] = {{2, 0, 18, u"Page 18", 0}, {2, 30, -3, u"Page -3", -8}, {1, 0, 18, u"", 0}, {13, 0, 18, u"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol * 100 + c.clock);
        Clock(c.clock);
        // The returned image draws are ignored, since Draws filters the strings out; the call is
        // made to fill the log that is read next.
        Symbol(c.symbol, 1.0, c.param);
        std::vector<plat::DrawLogEntry> texts;
        for (const auto& e : plat::GetDrawLog())
            if (e.op == "DrawString") texts.push_back(e);
        if (c.text.empty()) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.text);
        // For a string entry the image field carries the font handle.
        EXPECT_EQ(texts[0].image, font);
        // The right edge stays at kX + 80, so the start moves left as the text gets wider. The
        // width must be measured with the font that draws it.
        EXPECT_EQ(texts[0].ints[0], kX + 80 - plat::GetStringWidth(c.text, font));
        EXPECT_EQ(texts[0].ints[1], kY + c.bob - 50);
        EXPECT_EQ(texts[0].ints[2], static_cast<int>(plat::GetColour(215, 127, 255)));
        EXPECT_EQ(BlendOf(texts[0]), kAlpha(255));
    }
}

TEST_F(MapSymbolsTest, GatheringPointSparklesOnlyWhileNoEventRuns) {
    Clock(0);
    // Age 0 marks a free slot in the particle pool, so the live particles are those with another
    // age.
    const auto live = [&] {
        return std::count_if(std::begin(sys->sceneParticles), std::end(sys->sceneParticles),
                             [](const SystemParticle& p) { return p.age != 0; });
    };
    // At one in eleven, 220 calls give about 20 sparkles. No seed is set in this test, so the
    // limits below are wide.
    for (int i = 0; i < 220; ++i)
        d->DrawMapSymbol(14, kX, kY, 0, 1.0);
    const auto spawned = live();
    // About one call in eleven.
    EXPECT_GT(spawned, 5);
    EXPECT_LT(spawned, 45);
    for (const SystemParticle& p : sys->sceneParticles) {
        if (p.age == 0) continue;
        EXPECT_EQ(p.direction, -9000);
        EXPECT_LE(std::abs(p.x / 100 - kX), 64);
        EXPECT_EQ(std::vector<int>({p.haloRed, p.haloGreen, p.haloBlue}), std::vector<int>({255, 200, 0}));
        EXPECT_EQ(p.additive, 1);
    }

    sys->ClearSceneParticles();
    // While the event manager holds a current event, no sparkle may appear, so the second count
    // must be exactly 0. The pool was cleared just before, or the earlier sparkles would be
    // counted.
    d->eventManager->current = std::make_unique<CEvent>();
    for (int i = 0; i < 220; ++i)
        d->DrawMapSymbol(14, kX, kY, 0, 1.0);
    EXPECT_EQ(live(), 0);
    d->eventManager->current.reset();
}

// The sparkle's random values are drawn in the order of its parameters, after the roll that lets it appear.
TEST_F(MapSymbolsTest, GatheringPointSparkleDrawsItsValuesInParameterOrder) {
    Clock(0);
    uint32_t seed = 0;
    // Looks for a seed whose first roll is the value that lets a sparkle appear. The search is
    // bounded, and the assertion after it stops the test if none was found.
    for (; seed < 1000; ++seed) {
        plat::SeedRand(seed);
        if (plat::Rand(10) == 1) break;
    }
    ASSERT_LT(seed, 1000u);
    // Seeding again replays the same sequence, and the discarded roll stands for the one the
    // marker uses up. After that the expected values are taken in order.
    plat::SeedRand(seed);
    plat::Rand(10);
    // Each value has its own statement because C++ does not fix the order in which function
    // arguments are evaluated. Positions are in hundredths of a pixel.
    const int x = (kX + CGameSystem::RandomSigned(64)) * 100;
    const int y = (kY + 12 - plat::Rand(48)) * 100;
    const int speed = plat::Rand(1000) + 100;
    const int speedDivisor = plat::Rand(5) + 102;
    const int turn = CGameSystem::RandomSigned(20);
    const int scale = plat::Rand(660) + 60;
    // Has the same range as speedDivisor, so a swap of the two draws could not be seen from
    // ranges, only from the replayed sequence.
    const int scaleDivisor = plat::Rand(5) + 102;
    const int alpha = plat::Rand(4800) + 2400;

    plat::SeedRand(seed);
    d->DrawMapSymbol(14, kX, kY, 0, 1.0);
    // The new particle takes slot 0 because SetUp emptied the pool.
    const SystemParticle& p = sys->sceneParticles[0];
    ASSERT_EQ(p.age, 1);
    EXPECT_EQ(std::vector<int>(
                  {p.x, p.y, p.speed, p.speedDivisor, p.directionStep, p.scale, p.scaleDivisor, p.alpha, p.alphaStep}),
              std::vector<int>({x, y, speed, speedDivisor, turn, scale, scaleDivisor, alpha, -40}));
    EXPECT_EQ(std::vector<int>({p.bodyRed, p.bodyGreen, p.bodyBlue}), std::vector<int>({255, 255, 255}));
}

// Numbers 24, 27 and 28 have a recipe on the map but no icon, so they must draw nothing here while
// still leaving the plain state.
TEST_F(MapSymbolsTest, MapIconsDrawTheirSmallRecipesAndNothingElse) {
    Clock(0);
    const struct {
        int symbol;
        size_t draws;
    } cases[] = {{1, 5},  {2, 5},  {3, 5},  {4, 3},  {5, 3},  {6, 1},  {9, 2},  {11, 6}, {12, 4},
                 {13, 3}, {14, 3}, {15, 1}, {16, 2}, {20, 2}, {21, 1}, {23, 1}, {51, 4}, {61, 2},
                 {0, 0},  {24, 0}, {27, 0}, {28, 0}, {29, 0}, {50, 0}, {71, 0}, {-7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        plat::SetDrawBlendMode(plat::kBlendAdd, 77);
        plat::SetDrawBright(10, 20, 30);
        EXPECT_EQ(Icon(c.symbol).size(), c.draws);
        ExpectPlainState();
    }

    // Chests: halo and picture, or the opened picture alone at half strength.
    auto chest = Icon(7, 0.5);
    EXPECT_EQ(BlendOf(chest[0]), kAlpha(64));
    EXPECT_EQ(Bright(chest[0]), std::vector<int>({100, 255, 100}));
    EXPECT_EQ(chest[2].image, Sym(27));
    // The scale is exactly 0.1666: with this tolerance one sixth, about 0.00007 larger, would
    // fail.
    EXPECT_NEAR(chest[2].reals[0], 0.1666, 1e-9);
    auto opened = Icon(8);
    EXPECT_EQ(opened[0].image, Sym(28));
    EXPECT_EQ(BlendOf(opened[0]), kAlpha(127));
    EXPECT_EQ(std::vector<int>(opened[0].ints.begin(), opened[0].ints.begin() + 2), std::vector<int>({kX + 1, kY - 6}));

    // Stairs up: the arrow alone in the lighter stair tint; turn tiles twice, plain then additive.
    auto up = Icon(4);
    EXPECT_EQ(up[2].image, Sym(4));
    EXPECT_EQ(Bright(up[2]), std::vector<int>({227, 191, 159}));
    auto turn = Icon(17);
    EXPECT_EQ(turn[0].image, Sym(16));
    EXPECT_EQ(BlendOf(turn[0]), kAlpha(255));
    EXPECT_EQ(BlendOf(turn[1]), kAdd(255));

    // The gathering point's own icon at full size; the glows coloured by their last digit.
    EXPECT_EQ(Icon(14)[2].image, Sym(30));
    EXPECT_NEAR(Icon(14)[2].reals[0], 1.0, 1e-9);
    EXPECT_EQ(Bright(Icon(67)[0]), std::vector<int>({255, 128, 25}));

    // Story objects keep the caller's blend, untouched by the opacity.
    plat::SetDrawBlendMode(plat::kBlendAlpha, 90);
    auto story = Icon(22, 0.1);
    EXPECT_EQ(story[0].image, Sym(6));
    // With the opacity applied, the alpha of 90 would have become 9.
    EXPECT_EQ(BlendOf(story[0]), kAlpha(90));
}

} // namespace
