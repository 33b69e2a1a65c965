// Geometry of the draw operations: placement, mirroring, rotation, quadrilaterals, sub-rectangles and shapes.
#include "platform/render/render_probe.h"
#include "tests/platform/render_testing.h"

#include <functional>
#include <limits>
#include <numbers>

namespace rendertest {
namespace {

const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

// 8x8 image with one colour per quadrant: red TL, green TR, blue BL, white BR.
Rgba Quadrant(int x, int y) {
    if (y < 4) return x < 4 ? kRed : kGreen;
    return x < 4 ? kBlue : kWhite;
}

class DrawTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        target_ = Screen(32, 32, false);
        quad_ = Own(LoadPng("quad.png", 8, 8, Quadrant));
        ASSERT_GT(quad_, 0);
        ASSERT_EQ(plat::SetDrawTarget(target_), 0);
        plat::ClearDrawScreen();
        plat::SetDrawFilterBilinear(false);
    }
    // Colours at the centres of the four quadrants of the 8x8 area at (x,y): TL, TR, BL, BR.
    void ExpectQuadrants(int x, int y, Rgba tl, Rgba tr, Rgba bl, Rgba br) {
        EXPECT_EQ(Px(target_, x + 2, y + 2), tl);
        EXPECT_EQ(Px(target_, x + 5, y + 2), tr);
        EXPECT_EQ(Px(target_, x + 2, y + 5), bl);
        EXPECT_EQ(Px(target_, x + 5, y + 5), br);
    }
    int target_ = 0, quad_ = 0;
};

TEST_F(DrawTest, UnscaledDrawIsPixelExactWithBilinearFiltering) {
    plat::SetDrawFilterBilinear(true);
    const int checker = Own(LoadPng("checker.png", 8, 8, [](int x, int y) { return (x + y) % 2 ? kWhite : kBlack; }));
    plat::DrawGraph(3, 5, checker, false);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(Px(target_, 3 + x, 5 + y), (x + y) % 2 ? kWhite : kBlack);
    EXPECT_EQ(Px(target_, 2, 5), kBlack);
    EXPECT_EQ(Px(target_, 11, 5), kBlack);
}

TEST_F(DrawTest, ExtendGraphStretchesAndMirrors) {
    plat::DrawExtendGraph(0, 0, 16, 16, quad_, false);
    EXPECT_EQ(Px(target_, 4, 4), kRed);
    EXPECT_EQ(Px(target_, 12, 4), kGreen);
    EXPECT_EQ(Px(target_, 12, 12), kWhite);
    plat::ClearDrawScreen();
    plat::DrawExtendGraph(8, 0, 0, 8, quad_, false); // x2 < x1: mirrored left-right
    ExpectQuadrants(0, 0, kGreen, kRed, kWhite, kBlue);
    plat::ClearDrawScreen();
    plat::DrawExtendGraph(0, 8, 8, 0, quad_, false); // y2 < y1: upside down
    ExpectQuadrants(0, 0, kBlue, kWhite, kRed, kGreen);
}

TEST_F(DrawTest, RotaGraphCentresRotatesClockwiseAndTurns) {
    plat::DrawRotaGraph(8, 8, 1.0, 0.0, quad_, false, false);
    ExpectQuadrants(4, 4, kRed, kGreen, kBlue, kWhite);
    plat::ClearDrawScreen();
    plat::DrawRotaGraph(8, 8, 1.0, 0.0, quad_, false, true);
    ExpectQuadrants(4, 4, kGreen, kRed, kWhite, kBlue);
    plat::ClearDrawScreen();
    plat::DrawRotaGraph(8, 8, 1.0, std::numbers::pi / 2, quad_, false, false);
    ExpectQuadrants(4, 4, kBlue, kRed, kWhite, kGreen);
    plat::ClearDrawScreen();
    // Turned first, then rotated.
    plat::DrawRotaGraph(8, 8, 1.0, std::numbers::pi / 2, quad_, false, true);
    ExpectQuadrants(4, 4, kWhite, kGreen, kBlue, kRed);
    plat::ClearDrawScreen();
    plat::DrawRotaGraph(16, 16, 2.0, 0.0, quad_, false, false);
    EXPECT_EQ(Px(target_, 9, 9), kRed);
    EXPECT_EQ(Px(target_, 22, 22), kWhite);
    EXPECT_EQ(Px(target_, 7, 7), kBlack);
    plat::ClearDrawScreen();
    // A negative scale turns the image half round at the scale's size.
    plat::DrawRotaGraph(8, 8, -1.0, 0.0, quad_, false, false);
    ExpectQuadrants(4, 4, kWhite, kBlue, kGreen, kRed);
    plat::ClearDrawScreen();
    plat::DrawRotaGraph(16, 16, -2.0, 0.0, quad_, false, false);
    EXPECT_EQ(Px(target_, 9, 9), kWhite);
    EXPECT_EQ(Px(target_, 22, 22), kRed);
    EXPECT_EQ(Px(target_, 7, 7), kBlack);
}

TEST_F(DrawTest, ModiGraphMapsCornersInOrder) {
    // Corners TL, TR, BR, BL of the image placed a quarter turn clockwise.
    plat::DrawModiGraph(8, 0, 8, 8, 0, 8, 0, 0, quad_, false);
    ExpectQuadrants(0, 0, kBlue, kRed, kWhite, kGreen);
    plat::ClearDrawScreen();
    plat::DrawModiGraph(0, 0, 16, 0, 16, 16, 0, 16, quad_, false);
    EXPECT_EQ(Px(target_, 4, 4), kRed);
    EXPECT_EQ(Px(target_, 12, 12), kWhite);
}

TEST_F(DrawTest, RectGraphDrawsSubRectangleAndClipsAtImageEdge) {
    plat::DrawRectGraph(10, 10, 4, 0, 4, 8, quad_, false, false); // right half
    EXPECT_EQ(Px(target_, 11, 11), kGreen);
    EXPECT_EQ(Px(target_, 11, 15), kWhite);
    EXPECT_EQ(Px(target_, 14, 11), kBlack);
    plat::ClearDrawScreen();
    plat::DrawRectGraph(0, 0, 2, 0, 4, 4, quad_, false, true); // turned: green part on the left
    EXPECT_EQ(Px(target_, 0, 1), kGreen);
    EXPECT_EQ(Px(target_, 1, 1), kGreen);
    EXPECT_EQ(Px(target_, 2, 1), kRed);
    plat::ClearDrawScreen();
    plat::DrawRectGraph(0, 0, 6, 0, 4, 4, quad_, false, false); // half outside the image
    EXPECT_EQ(Px(target_, 1, 1), kGreen);
    EXPECT_EQ(Px(target_, 2, 1), kBlack);
    plat::ClearDrawScreen();
    plat::DrawRectExtendGraph(0, 0, 16, 16, 0, 4, 4, 4, quad_, false); // blue quadrant, stretched
    EXPECT_EQ(Px(target_, 1, 1), kBlue);
    EXPECT_EQ(Px(target_, 14, 14), kBlue);
}

TEST_F(DrawTest, BoxesExcludeFarEdgesAndOutlinesStayOnePixel) {
    plat::DrawBox(2, 3, 6, 7, plat::GetColour(255, 0, 0), true);
    EXPECT_EQ(Px(target_, 2, 3), kRed);
    EXPECT_EQ(Px(target_, 5, 6), kRed);
    EXPECT_EQ(Px(target_, 6, 6), kBlack);
    EXPECT_EQ(Px(target_, 5, 7), kBlack);
    plat::ClearDrawScreen();
    plat::DrawBox(20, 20, 10, 10, plat::GetColour(0, 255, 0), false); // corners in any order
    EXPECT_EQ(Px(target_, 10, 10), kGreen);
    EXPECT_EQ(Px(target_, 19, 15), kGreen);
    EXPECT_EQ(Px(target_, 15, 19), kGreen);
    EXPECT_EQ(Px(target_, 15, 15), kBlack);
    EXPECT_EQ(Px(target_, 20, 15), kBlack);

    // A translucent outline covers each corner once.
    plat::ClearDrawScreen();
    plat::SetDrawBlendMode(plat::kBlendAdd, 100);
    plat::DrawBox(0, 0, 8, 8, plat::GetColour(255, 255, 255), false);
    EXPECT_RGBA_NEAR(Px(target_, 0, 0), Px(target_, 4, 0), 0);
}

TEST_F(DrawTest, LinesAndCircles) {
    plat::DrawLine(2, 4, 10, 4, plat::GetColour(255, 0, 0));
    EXPECT_EQ(Px(target_, 2, 4), kRed);
    EXPECT_EQ(Px(target_, 9, 4), kRed);
    EXPECT_EQ(Px(target_, 10, 4), kBlack);
    EXPECT_EQ(Px(target_, 5, 3), kBlack);
    EXPECT_EQ(Px(target_, 5, 5), kBlack);
    plat::DrawLine(20, 0, 20, 10, plat::GetColour(0, 0, 255), 3);
    EXPECT_EQ(Px(target_, 19, 5), kBlue);
    EXPECT_EQ(Px(target_, 21, 5), kBlue);
    EXPECT_EQ(Px(target_, 23, 5), kBlack);

    plat::ClearDrawScreen();
    plat::DrawCircle(16, 16, 8, plat::GetColour(0, 255, 0), true);
    EXPECT_EQ(Px(target_, 16, 16), kGreen);
    EXPECT_EQ(Px(target_, 21, 16), kGreen);
    EXPECT_EQ(Px(target_, 26, 16), kBlack);
    EXPECT_EQ(Px(target_, 23, 23), kBlack);
    plat::ClearDrawScreen();
    plat::DrawCircle(16, 16, 8, plat::GetColour(0, 255, 0), false);
    EXPECT_EQ(Px(target_, 16, 16), kBlack);
    EXPECT_EQ(Px(target_, 24, 16), kGreen);
}

// Coordinates at the ends of the int range: nothing of these lands on the target, and working out where it would
// must not overflow.
TEST_F(DrawTest, DrawsAtTheEndsOfTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    const uint32_t green = plat::GetColour(0, 255, 0);
    const int capture = Screen(8, 8, false);
    const struct {
        const char* name;
        std::function<int()> draw;
    } cases[] = {
        {"DrawGraph far right", [&] { return plat::DrawGraph(kMax - 2, kMax - 2, quad_, false); }},
        {"DrawRotaGraph far left", [&] { return plat::DrawRotaGraph(kMin, kMin, 1.0, 0.0, quad_, false, false); }},
        {"DrawRotaGraph far right", [&] { return plat::DrawRotaGraph(kMax, kMax, 1.0, 0.0, quad_, false, true); }},
        {"DrawBox outline over the whole range", [&] { return plat::DrawBox(kMin, kMin, kMax, kMax, green, false); }},
        {"DrawCircle of the largest radius", [&] { return plat::DrawCircle(16, 16, kMax, green, false); }},
        {"GetDrawScreenGraph from far left", [&] { return plat::GetDrawScreenGraph(kMin, kMin, 4, 4, capture); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plat::ClearDrawScreen();
        EXPECT_EQ(c.draw(), 0);
        for (const auto& [x, y] :
             {std::pair{0, 0}, std::pair{31, 0}, std::pair{16, 16}, std::pair{0, 31}, std::pair{31, 31}})
            EXPECT_EQ(Px(target_, x, y), kBlack);
        EXPECT_EQ(Px(capture, 0, 0), kBlack);
    }
}

TEST_F(DrawTest, DerivedTargetDrawsInsideItsRectangleOnly) {
    const int inner = Own(plat::DerivedImage(8, 8, 8, 8, target_));
    ASSERT_GT(inner, 0);
    ASSERT_EQ(plat::SetDrawTarget(inner), 0);
    plat::DrawBox(-5, -5, 40, 40, plat::GetColour(255, 0, 0), true);
    EXPECT_EQ(Px(target_, 8, 8), kRed);
    EXPECT_EQ(Px(target_, 15, 15), kRed);
    EXPECT_EQ(Px(target_, 7, 8), kBlack);
    EXPECT_EQ(Px(target_, 16, 15), kBlack);
    plat::ClearDrawScreen();
    EXPECT_EQ(Px(target_, 8, 8), kBlack);
}

// With the copy of the old pixels blitted and drawn (as where the rasteriser has threads of its own).
TEST_F(DrawTest, SurfaceDrawnIntoItselfReadsItsOldPixels) {
    const KeepCopiesDrawn keep;
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "copy drawn" : "copy blitted");
        plat::detail::SetCopiesDrawn(drawn);
        plat::ClearDrawScreen();
        plat::DrawBox(0, 0, 4, 32, plat::GetColour(255, 0, 0), true);
        plat::DrawGraph(4, 0, target_, false);
        EXPECT_EQ(Px(target_, 6, 0), kRed);   // copied from x = 2
        EXPECT_EQ(Px(target_, 7, 0), kRed);   // from x = 3, the box's last column
        EXPECT_EQ(Px(target_, 8, 0), kBlack); // from x = 4, black before the draw
        EXPECT_EQ(Px(target_, 9, 0), kBlack);
    }
}

// A capture into a part of the surface it is taken from goes through a copy of its own, blitted or drawn.
TEST_F(DrawTest, CaptureIntoAPartOfItsOwnSurfaceCopiesTheOldPixels) {
    const int part = Own(plat::DerivedImage(16, 0, 16, 32, target_));
    ASSERT_GT(part, 0);
    const KeepCopiesDrawn keep;
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "copies drawn" : "copies blitted");
        plat::detail::SetCopiesDrawn(drawn);
        plat::ClearDrawScreen();
        plat::DrawGraph(0, 0, quad_, false);
        plat::DrawBox(8, 8, 12, 32, plat::GetColour(0, 255, 0), true);
        ASSERT_EQ(plat::GetDrawScreenGraph(0, 0, 16, 32, part), 0);
        ExpectQuadrants(16, 0, kRed, kGreen, kBlue, kWhite);
        EXPECT_EQ(Px(target_, 23, 8), kBlack); // from x = 7, next to the box
        EXPECT_EQ(Px(target_, 24, 8), kGreen); // from x = 8, the box's first column
        EXPECT_EQ(Px(target_, 27, 31), kGreen);
        EXPECT_EQ(Px(target_, 28, 31), kBlack);
    }
}

} // namespace
} // namespace rendertest
