// Blend modes, colour multiplier and opaque draws, checked on the pixels they produce.
#include "tests/platform/render_testing.h"

namespace rendertest {
namespace {

// Draws onto small offscreen surfaces and reads single pixels back to check the blending
// arithmetic. A table of cases feeds one parameterised test, which fills an opaque background,
// sets a blend mode and draws a solid image over it. The separate tests below cover clamping of
// the settings, the colour multiplier, and surfaces with and without alpha. Blend mode, multiplier
// and draw target are current state in plat, so each draw uses whatever was set last.
struct BlendCase {
    const char* name;
    // The strength runs from 0 to 255 and values outside are clamped: 300 gives the same pixel as
    // 255, and -5 the same as 0.
    int mode, param;
    Rgba background; // opaque
    Rgba source;     // straight alpha
    // When false, the source's own alpha is ignored. AlphaOpaqueUsesParamOnly has source alpha 0
    // and still expects the half mix {100, 50, 100}.
    bool trans;
    // Example for AlphaTimesPixelAlpha: 128/255 twice is about 0.252, so red is 200 * 0.252 = 50
    // and blue is 200 * 0.748 = 150. For MulHalf, blue is 50 * (1 - 0.502) = 25, because a black
    // source at half strength removes half the background.
    Rgba expected;
};

// GoogleTest finds this through the argument's namespace and prints the case name in place of the
// raw bytes of the struct.
void PrintTo(const BlendCase& c, std::ostream* os) {
    *os << c.name;
}

// Expected values written out from the documented formulas.
const BlendCase kBlendCases[] = {
    {"NoneIgnoresParam", plat::kBlendNone, 10, {0, 0, 200, 255}, {200, 100, 0, 255}, true, {200, 100, 0, 255}},
    {"NoneUsesPixelAlpha", plat::kBlendNone, 10, {0, 0, 200, 255}, {200, 100, 0, 128}, true, {100, 50, 100, 255}},
    {"NoneOpaqueIgnoresPixelAlpha",
     plat::kBlendNone,
     255,
     {0, 0, 200, 255},
     {200, 100, 0, 128},
     false,
     {200, 100, 0, 255}},
    {"AlphaHalf", plat::kBlendAlpha, 128, {0, 0, 200, 255}, {200, 100, 0, 255}, true, {100, 50, 100, 255}},
    {"AlphaTimesPixelAlpha", plat::kBlendAlpha, 128, {0, 0, 200, 255}, {200, 100, 0, 128}, true, {50, 25, 150, 255}},
    {"AlphaOpaqueUsesParamOnly",
     plat::kBlendAlpha,
     128,
     {0, 0, 200, 255},
     {200, 100, 0, 0},
     false,
     {100, 50, 100, 255}},
    {"AddOverBlack", plat::kBlendAdd, 255, {0, 0, 0, 255}, {200, 100, 30, 255}, true, {200, 100, 30, 255}},
    {"AddSaturates", plat::kBlendAdd, 255, {100, 100, 100, 255}, {200, 100, 30, 255}, true, {255, 200, 130, 255}},
    {"AddHalf", plat::kBlendAdd, 128, {10, 10, 10, 255}, {200, 100, 0, 255}, true, {110, 60, 10, 255}},
    {"MulFull", plat::kBlendMul, 255, {200, 100, 50, 255}, {128, 255, 0, 255}, true, {100, 100, 0, 255}},
    {"MulHalf", plat::kBlendMul, 128, {200, 100, 50, 255}, {0, 255, 0, 255}, true, {100, 100, 25, 255}},
    {"AddBrightDoubles",
     plat::kBlendAddBright,
     255,
     {10, 10, 10, 255},
     {100, 50, 200, 255},
     true,
     {210, 110, 255, 255}},
    {"AddBrightHalf", plat::kBlendAddBright, 128, {0, 0, 0, 255}, {100, 50, 200, 255}, true, {100, 50, 200, 255}},
    {"ParamAbove255ActsAs255", plat::kBlendAlpha, 300, {0, 0, 200, 255}, {200, 100, 0, 255}, true, {200, 100, 0, 255}},
    {"NegativeParamActsAsZero", plat::kBlendAdd, -5, {20, 30, 40, 255}, {200, 100, 0, 255}, true, {20, 30, 40, 255}},
    {"ZeroParamMulDrawsNothing", plat::kBlendMul, 0, {20, 30, 40, 255}, {0, 0, 0, 255}, true, {20, 30, 40, 255}},
    {"UnknownModeActsAsAlpha", 7, 128, {0, 0, 200, 255}, {200, 100, 0, 255}, true, {100, 50, 100, 255}},
};

// WithParamInterface adds only the parameter access. TestWithParam would bring in a second
// testing::Test base beside the fixture's.
class BlendModeTest : public RenderTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendModeTest, OverOpaqueTarget) {
    const BlendCase& c = GetParam();
    const int target = Screen(8, 8, false);
    const int src = Own(LoadSolid("src.png", c.source));
    ASSERT_GT(src, 0);
    ASSERT_EQ(plat::SetDrawTarget(target), 0);
    // The background goes in before the case's mode is set, so that mode applies to the image
    // alone.
    Fill(0, 0, 8, 8, c.background);
    plat::SetDrawBlendMode(c.mode, c.param);
    ASSERT_EQ(plat::DrawGraph(2, 2, src, c.trans), 0);
    // The image starts at (2, 2), so (3, 3) lies inside it. The tolerance of 2 absorbs rounding,
    // since 128/255 is slightly more than a half.
    EXPECT_RGBA_NEAR(Px(target, 3, 3), c.expected, 2);
    EXPECT_RGBA_NEAR(Px(target, 0, 0), c.background, 0); // outside the image
}

// The case name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Modes, BlendModeTest, ::testing::ValuesIn(kBlendCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, BlendSettersClampAndPersist) {
    // The getters must return the clamped values, not the ones passed in: 999 and 400 read back as
    // 255, -3 as 0.
    plat::SetDrawBlendMode(plat::kBlendAdd, 999);
    plat::SetDrawBright(-3, 128, 400);
    int mode = 0, param = 0, r = 0, g = 0, b = 0;
    plat::GetDrawBlendMode(&mode, &param);
    plat::GetDrawBright(&r, &g, &b);
    EXPECT_EQ(mode, plat::kBlendAdd);
    EXPECT_EQ(param, 255);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 128);
    EXPECT_EQ(b, 255);
    plat::SetDrawBlendMode(plat::kBlendAlpha, -1);
    plat::GetDrawBlendMode(&mode, &param);
    // param still held 255 from the first read, so a 0 here shows that the getter wrote it.
    EXPECT_EQ(param, 0);
}

TEST_F(RenderTest, MultiplierScalesColourOfImagesBoxesLinesNeverAlpha) {
    const int target = Screen(16, 8, true);
    const int white = Own(LoadSolid("white.png", {255, 255, 255, 200}));
    ASSERT_EQ(plat::SetDrawTarget(target), 0);
    plat::SetDrawBright(128, 255, 0);
    // Drawn opaque, so the image's alpha of 200 does not show and the pixel reads 255.
    plat::DrawGraph(0, 0, white, false);
    plat::DrawBox(4, 0, 8, 4, plat::GetColour(255, 255, 255), true);
    plat::DrawLine(8, 1, 16, 1, plat::GetColour(200, 100, 255));
    EXPECT_RGBA_NEAR(Px(target, 1, 1), (Rgba{128, 255, 0, 255}), 1);
    EXPECT_RGBA_NEAR(Px(target, 5, 1), (Rgba{128, 255, 0, 255}), 1);
    // Each channel is scaled on its own: 200 * 128/255 = 100, 100 * 255/255 = 100 and 255 * 0 = 0.
    EXPECT_RGBA_NEAR(Px(target, 10, 1), (Rgba{100, 100, 0, 255}), 1);

    // Alpha comes from the image, not from the multiplier.
    plat::ClearDrawScreen();
    plat::SetDrawBright(0, 0, 0);
    plat::DrawGraph(0, 0, white, true);
    EXPECT_RGBA_NEAR(Px(target, 1, 1), (Rgba{0, 0, 0, 200}), 1);
}

TEST_F(RenderTest, BlackMultiplierWithAlphaBlendDarkens) {
    const int target = Screen(8, 8, false);
    const int white = Own(LoadSolid("white.png", {255, 255, 255, 255}));
    ASSERT_EQ(plat::SetDrawTarget(target), 0);
    Fill(0, 0, 8, 8, {200, 100, 50, 255});
    plat::SetDrawBright(0, 0, 0);
    plat::SetDrawBlendMode(plat::kBlendAlpha, 128);
    plat::DrawGraph(0, 0, white, true);
    // Black at 128/255 leaves about 0.498 of the background: 200 becomes 100, 100 becomes 50 and
    // 50 becomes 25.
    EXPECT_RGBA_NEAR(Px(target, 1, 1), (Rgba{100, 50, 25, 255}), 2);
}

// Translucent paint stored in a surface with alpha must look the same once that surface is drawn.
TEST_F(RenderTest, AlphaSurfaceKeepsTranslucencyWhenDrawnAgain) {
    const int layer = Screen(8, 8, true);
    const int target = Screen(8, 8, false);
    const int red = Own(LoadSolid("red.png", {255, 0, 0, 255}));
    ASSERT_EQ(plat::SetDrawTarget(layer), 0);
    plat::ClearDrawScreen();
    plat::SetDrawBlendMode(plat::kBlendAlpha, 128);
    plat::DrawGraph(0, 0, red, true);
    // The colour reads back as full red with the strength held in alpha, not as a darkened red.
    EXPECT_RGBA_NEAR(Px(layer, 1, 1), (Rgba{255, 0, 0, 128}), 2);

    // The half strength is already stored in the layer, so it is drawn plainly; leaving the mode
    // at 128 would apply it twice.
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    ASSERT_EQ(plat::SetDrawTarget(target), 0);
    Fill(0, 0, 8, 8, {255, 255, 255, 255});
    plat::DrawGraph(0, 0, layer, true);
    // Half red over white keeps red at 255 and leaves green and blue at 255 * 0.498 = 127.
    EXPECT_RGBA_NEAR(Px(target, 1, 1), (Rgba{255, 127, 127, 255}), 2);

    // Light added into a transparent surface adds the same light when the surface is drawn additively.
    ASSERT_EQ(plat::SetDrawTarget(layer), 0);
    plat::ClearDrawScreen();
    plat::SetDrawBlendMode(plat::kBlendAdd, 128);
    plat::DrawGraph(0, 0, red, true);
    ASSERT_EQ(plat::SetDrawTarget(target), 0);
    Fill(0, 0, 8, 8, {0, 50, 0, 255});
    plat::SetDrawBlendMode(plat::kBlendAdd, 255);
    plat::DrawGraph(0, 0, layer, true);
    // The stored light is 255 * 128/255 = 128 and is added once at full strength. A red of 64
    // would mean the half was applied twice; green keeps the background's 50.
    EXPECT_RGBA_NEAR(Px(target, 1, 1), (Rgba{128, 50, 0, 255}), 2);
}

TEST_F(RenderTest, SurfaceWithoutAlphaReadsOpaque) {
    const int target = Screen(8, 8, false);
    const int half = Own(LoadSolid("half.png", {255, 0, 0, 100}));
    ASSERT_EQ(plat::SetDrawTarget(target), 0);
    plat::ClearDrawScreen();
    EXPECT_EQ(Px(target, 0, 0), (Rgba{0, 0, 0, 255}));
    plat::DrawGraph(0, 0, half, true);
    // Drawing a source with alpha 100 must not lower the surface's alpha, so the check is exact.
    EXPECT_EQ(Px(target, 1, 1).a, 255);
}

} // namespace
} // namespace rendertest
