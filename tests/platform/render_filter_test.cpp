// Captures and the GPU filters: colour dodge, alpha replacement, Gauss blur and hue.
#include "tests/platform/render_testing.h"

#include "platform/internal/render_api.h"
#include "platform/render/render_probe.h"

namespace rendertest {
namespace {

int Dodge(int b, int l) {
    return l == 255 ? 255 : std::min(255, b * 256 / (255 - l));
}

TEST_F(RenderTest, CaptureCopiesRegionOfCurrentTarget) {
    const int src = Screen(16, 16, false);
    const int dst = Screen(8, 8, false);
    ASSERT_EQ(plat::SetDrawTarget(src), 0);
    plat::ClearDrawScreen();
    plat::DrawBox(4, 4, 8, 8, plat::GetColour(10, 20, 30), true);
    ASSERT_EQ(plat::GetDrawScreenGraph(4, 4, 12, 12, dst), 0);
    EXPECT_EQ(Px(dst, 0, 0), (Rgba{10, 20, 30, 255}));
    EXPECT_EQ(Px(dst, 3, 3), (Rgba{10, 20, 30, 255}));
    EXPECT_EQ(Px(dst, 4, 4), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(plat::GetDrawScreenGraph(0, 0, 4, 4, 0), -1);
}

TEST_F(RenderTest, CaptureFromBackScreenIntoAlphaSurfaceIsOpaque) {
    const int dst = Screen(8, 8, true);
    plat::ClearDrawScreen();
    plat::DrawBox(0, 0, 8, 8, plat::GetColour(200, 100, 50), true);
    ASSERT_EQ(plat::GetDrawScreenGraph(0, 0, 8, 8, dst), 0);
    EXPECT_EQ(Px(dst, 2, 2), (Rgba{200, 100, 50, 255}));
}

struct DodgeCase {
    const char* name;
    Rgba base, layer;
    int ratio;
};

void PrintTo(const DodgeCase& c, std::ostream* os) {
    *os << c.name;
}

class DodgeTest : public RenderTest, public ::testing::WithParamInterface<DodgeCase> {};

TEST_P(DodgeTest, MatchesIntegerFormula) {
    const DodgeCase& c = GetParam();
    const int base = Screen(4, 4, false);
    const int layer = Screen(4, 4, true);
    ASSERT_EQ(plat::SetDrawTarget(base), 0);
    Fill(0, 0, 4, 4, c.base);
    // The layer is captured from the back screen and then given its alpha.
    ASSERT_EQ(plat::SetDrawTarget(plat::kBackScreen), 0);
    Fill(0, 0, 4, 4, c.layer);
    ASSERT_EQ(plat::GetDrawScreenGraph(0, 0, 4, 4, layer), 0);
    const int mask = Own(LoadSolid("mask.png", {0, 0, 0, c.layer.a}));
    ASSERT_EQ(plat::BlendReplaceAlpha(layer, mask, 255), 0);
    ASSERT_EQ(plat::BlendDodge(base, layer, c.ratio), 0);

    auto expect = [&](int b, int l) {
        const int d = Dodge(b, l);
        return b + (d - b) * c.layer.a / 255 * c.ratio / 255;
    };
    const Rgba want{expect(c.base.r, c.layer.r), expect(c.base.g, c.layer.g), expect(c.base.b, c.layer.b), 255};
    // A translucent layer goes through premultiplied storage, which may round by one.
    EXPECT_RGBA_NEAR(Px(base, 1, 1), want, c.layer.a == 255 ? 0 : 1);
}

const DodgeCase kDodgeCases[] = {
    {"SaturatesAndKeepsZeroLayer", {100, 100, 50, 255}, {155, 0, 255, 255}, 255},
    {"Truncates", {60, 0, 200, 255}, {128, 200, 54, 255}, 255},
    {"HalfRatio", {60, 250, 1, 255}, {128, 128, 254, 255}, 128},
    {"HalfLayerAlpha", {60, 100, 10, 255}, {128, 155, 250, 128}, 255},
    {"ZeroRatioKeepsBase", {60, 100, 10, 255}, {128, 155, 250, 255}, 0},
};

INSTANTIATE_TEST_SUITE_P(Channels, DodgeTest, ::testing::ValuesIn(kDodgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, DodgeKeepsBaseAlphaAndStretchesLayer) {
    const int base = Screen(8, 8, true);
    const int layer = Own(LoadPng("layer.png", 2, 1, [](int x, int) {
        return x == 0 ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255};
    }));
    ASSERT_EQ(plat::SetDrawTarget(base), 0);
    plat::ClearDrawScreen();
    plat::SetDrawBlendMode(plat::kBlendAlpha, 200);
    plat::DrawBox(0, 0, 8, 8, plat::GetColour(100, 100, 100), true);
    ASSERT_EQ(plat::BlendDodge(base, layer, 255), 0);
    EXPECT_RGBA_NEAR(Px(base, 0, 0), (Rgba{100, 100, 100, 200}), 1); // l = 0 leaves b*256/255 = b
    EXPECT_RGBA_NEAR(Px(base, 7, 0), (Rgba{255, 255, 255, 200}), 1); // l = 255 gives 255
}

// Parts of the same size at different places: each base pixel meets the layer texel at its own offset in the part.
TEST_F(RenderTest, DodgeOfPartsPairsTheirTexels) {
    const int base = Screen(8, 8, false);
    const int layer = Own(LoadPng("grid.png", 8, 8, [](int x, int y) {
        return Rgba{x * 30, y * 30, 255 - x * y * 4, 255};
    }));
    ASSERT_EQ(plat::SetDrawTarget(base), 0);
    Fill(0, 0, 8, 8, {100, 40, 7, 255});
    const int basePart = Own(plat::DerivedImage(1, 2, 4, 4, base));
    const int layerPart = Own(plat::DerivedImage(3, 1, 4, 4, layer));
    ASSERT_EQ(plat::BlendDodge(basePart, layerPart, 255), 0);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            const int x = 3 + i, y = 1 + j;
            const Rgba want{Dodge(100, x * 30), Dodge(40, y * 30), Dodge(7, 255 - x * y * 4), 255};
            EXPECT_EQ(Px(base, 1 + i, 2 + j), want) << i << "," << j;
        }
    EXPECT_EQ(Px(base, 0, 0), (Rgba{100, 40, 7, 255}));
}

// The back screen dodged where it stands gives what a copy of it dodged and drawn back gives, with or without the
// renderer's shortcuts (in place over the layer's ink, or through a whole-screen pass), for a layer drawn with alpha
// and for one captured from the screen (opaque, as a kept screen-blend layer is).
TEST_F(RenderTest, DodgeIntoTheBackScreenGivesTheCopysPixels) {
    constexpr int w = plat::kScreenWidth, h = plat::kScreenHeight;
    struct ShortcutsBack {
        ~ShortcutsBack() { plat::detail::SetRenderShortcuts(true); }
    } back;
    const int base = Screen(w, h, true);
    const int drawn = Screen(w, h, true);
    const int captured = Screen(w, h, true);
    const auto scene = [] {
        Fill(0, 0, w, h, {90, 140, 30, 255});
        Fill(100, 50, 700, 400, {250, 10, 128, 255});
    };
    const auto layer = [] {
        plat::SetDrawBlendMode(plat::kBlendAdd, 200);
        plat::DrawCircle(300, 200, 120, plat::GetColour(90, 160, 255), true);
        plat::DrawBox(1500, 900, 1800, 1000, plat::GetColour(40, 40, 127), true);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    };
    ASSERT_EQ(plat::SetDrawTarget(drawn), 0);
    plat::ClearDrawScreen();
    layer();
    ASSERT_EQ(plat::SetDrawTarget(plat::kBackScreen), 0);
    Fill(0, 0, w, h, {0, 0, 0, 255});
    layer();
    ASSERT_EQ(plat::GetDrawScreenGraph(0, 0, w, h, captured), 0);
    const auto screen = [] {
        std::vector<uint8_t> pixels;
        EXPECT_TRUE(plat::detail::ReadImagePixels(plat::kBackScreen, &pixels));
        return pixels;
    };
    for (const bool shortcuts : {true, false})
        for (const int from : {drawn, captured})
            for (const int ratio : {255, 170}) {
                SCOPED_TRACE(testing::Message() << "shortcuts " << shortcuts << " captured layer " << (from == captured)
                                                << " ratio " << ratio);
                plat::detail::SetRenderShortcuts(shortcuts);
                scene();
                ASSERT_EQ(plat::GetDrawScreenGraph(0, 0, w, h, base), 0);
                ASSERT_EQ(plat::BlendDodge(base, from, ratio), 0);
                ASSERT_EQ(plat::DrawGraph(0, 0, base, false), 0);
                const std::vector<uint8_t> expected = screen();
                scene();
                ASSERT_EQ(plat::BlendDodge(plat::kBackScreen, from, ratio), 0);
                EXPECT_TRUE(screen() == expected);
            }
    EXPECT_EQ(plat::BlendDodge(plat::kBackScreen, -5, 255), -1);
}

TEST_F(RenderTest, ReplaceAlphaMixesAlphaAndKeepsColour) {
    const int dst = Screen(8, 2, true);
    const int mask = Own(LoadPng("mask.png", 2, 1, [](int x, int) { return Rgba{9, 9, 9, x == 0 ? 0 : 255}; }));
    const int quarter = Own(LoadSolid("quarter.png", {0, 0, 0, 64}));
    ASSERT_EQ(plat::SetDrawTarget(dst), 0);
    Fill(0, 0, 8, 2, {200, 255, 0, 255});
    ASSERT_EQ(plat::BlendReplaceAlpha(dst, quarter, 255), 0);
    EXPECT_RGBA_NEAR(Px(dst, 3, 0), (Rgba{200, 255, 0, 64}), 2);
    ASSERT_EQ(plat::BlendReplaceAlpha(dst, mask, 128), 0); // mask stretched over 8 columns
    EXPECT_RGBA_NEAR(Px(dst, 0, 0), (Rgba{200, 255, 0, 32}), 3);
    EXPECT_RGBA_NEAR(Px(dst, 7, 1), (Rgba{200, 255, 0, 160}), 3);

    // Without alpha there is nothing to replace.
    const int opaque = Screen(4, 4, false);
    ASSERT_EQ(plat::SetDrawTarget(opaque), 0);
    Fill(0, 0, 4, 4, {1, 2, 3, 255});
    ASSERT_EQ(plat::BlendReplaceAlpha(opaque, quarter, 255), 0);
    EXPECT_EQ(Px(opaque, 1, 1), (Rgba{1, 2, 3, 255}));
}

// Edge from white (x < 32) to black; returns the red channel along row 32 after the blur.
class GaussTest : public RenderTest {
protected:
    int Edge() {
        const int s = Screen(64, 64, false);
        EXPECT_EQ(plat::SetDrawTarget(s), 0);
        plat::ClearDrawScreen();
        plat::DrawBox(0, 0, 32, 64, plat::GetColour(255, 255, 255), true);
        plat::SetDrawTarget(plat::kBackScreen);
        return s;
    }
};

TEST_F(GaussTest, SoftensEdgeMoreWithStrength) {
    const int weak = Edge(), strong = Edge();
    ASSERT_EQ(plat::FilterGauss(weak, weak, 8, 128), 0); // in place
    const int dst = Screen(64, 64, false);
    ASSERT_EQ(plat::FilterGauss(strong, dst, 8, 1600), 0);
    const int w31 = Px(weak, 31, 32).r, w33 = Px(weak, 33, 32).r;
    EXPECT_LT(w31, 250);
    EXPECT_GT(w31, 128);
    EXPECT_GT(w33, 5);
    EXPECT_LT(w33, 128);
    EXPECT_GT(Px(weak, 4, 32).r, 250); // far from the edge
    EXPECT_LT(Px(weak, 60, 32).r, 5);
    // Sigma 14 spreads much further than sigma 4.
    EXPECT_LT(Px(weak, 46, 32).r, 3);
    EXPECT_GT(Px(dst, 46, 32).r, 30);
    EXPECT_LT(Px(dst, 20, 32).r, 235);
    EXPECT_EQ(Px(strong, 33, 32).r, 0); // source untouched
}

TEST_F(GaussTest, ZeroStrengthCopiesAndSizesStretch) {
    const int src = Edge();
    const int same = Screen(64, 64, false), half = Screen(32, 32, true);
    ASSERT_EQ(plat::FilterGauss(src, same, 8, 0), 0);
    EXPECT_EQ(Px(same, 31, 5), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(Px(same, 32, 5), (Rgba{0, 0, 0, 255}));
    ASSERT_EQ(plat::FilterGauss(src, half, 8, 32), 0);
    EXPECT_GT(Px(half, 2, 16).r, 250);
    EXPECT_LT(Px(half, 29, 16).r, 5);
    EXPECT_EQ(Px(half, 29, 16).a, 255);
    EXPECT_EQ(plat::FilterGauss(src, -1, 8, 32), -1);
}

// The work textures of a blur nothing has used for a while are given back; the next blur makes them again and gives
// the same pixels.
TEST_F(GaussTest, SameBlurAfterItsWorkTexturesWereGivenBack) {
    if (plat::IsNoRaster()) GTEST_SKIP() << "no pixels in no-raster mode";
    const int src = Edge(), first = Screen(64, 64, true), again = Screen(64, 64, true);
    ASSERT_EQ(plat::FilterGauss(src, first, 8, 900), 0);
    for (int i = 0; i < 400; ++i)
        plat::ScreenFlip();
    ASSERT_EQ(plat::FilterGauss(src, again, 8, 900), 0);
    std::vector<uint8_t> a, b;
    ASSERT_TRUE(plat::detail::ReadImagePixels(first, &a));
    ASSERT_TRUE(plat::detail::ReadImagePixels(again, &b));
    EXPECT_EQ(a, b);
    EXPECT_GT(Px(again, 33, 32).r, 5);
}

// The masked blur gives the bytes of the blur followed by the alpha replacement, in place or not, at a reduced size or
// not, whatever the mask's bands leave clear (and with a mask clear everywhere), its cells copied blitted or drawn (as
// where the rasteriser has threads of its own), and whatever the mask is: a loaded picture, a surface without alpha
// (opaque everywhere, black between its bands), or a surface with alpha that captured one (black, yet opaque).
TEST_F(GaussTest, MaskedBlurMatchesBlurThenAlpha) {
    if (plat::IsNoRaster()) GTEST_SKIP() << "no pixels in no-raster mode";
    enum class MaskKind { Picture, OpaqueSurface, CaptureOfOpaque };
    struct Case {
        int strength;
        bool inPlace;
        int bandRows; // opaque rows at the top and the bottom of the mask
        bool copiesDrawn;
        MaskKind kind;
    };
    const Case cases[] = {{1600, true, 20, false, MaskKind::Picture},
                          {1600, false, 44, false, MaskKind::Picture},
                          {128, true, 20, false, MaskKind::Picture},
                          {900, false, 0, false, MaskKind::Picture},
                          {1600, true, 20, true, MaskKind::Picture},
                          {1600, false, 44, true, MaskKind::Picture},
                          {128, true, 20, true, MaskKind::Picture},
                          {128, false, 44, true, MaskKind::Picture},
                          {1600, true, 20, false, MaskKind::OpaqueSurface},
                          {128, false, 44, true, MaskKind::OpaqueSurface},
                          {900, false, 0, false, MaskKind::OpaqueSurface},
                          {1600, false, 20, false, MaskKind::CaptureOfOpaque},
                          {128, true, 44, true, MaskKind::CaptureOfOpaque}};
    const int w = 128, h = 192;
    const KeepCopiesDrawn keep;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "strength " << c.strength << " bands " << c.bandRows << " copies drawn "
                                        << c.copiesDrawn << " mask kind " << static_cast<int>(c.kind));
        int mask = 0;
        if (c.kind == MaskKind::Picture) {
            mask = Own(LoadPng("band-mask.png", w, h, [&](int x, int y) {
                const bool band = y < c.bandRows || y >= h - c.bandRows;
                return Rgba{255, 255, 255, band ? (x % 3 == 0 ? 160 : 255) : 0};
            }));
        } else {
            const int opaque = Screen(w, h, false);
            ASSERT_EQ(plat::SetDrawTarget(opaque), 0);
            plat::ClearDrawScreen();
            if (c.bandRows > 0) {
                // Each band drawn on its own, so the surface knows the black between them.
                Fill(0, 0, w, c.bandRows, {200, 180, 160, 255});
                Px(opaque, 0, 0);
                Fill(0, h - c.bandRows, w, h, {200, 180, 160, 255});
            }
            mask = opaque;
            if (c.kind == MaskKind::CaptureOfOpaque) {
                mask = Screen(w, h, true);
                ASSERT_EQ(plat::GetDrawScreenGraph(0, 0, w, h, mask), 0);
            }
            plat::SetDrawTarget(plat::kBackScreen);
        }
        int sources[2] = {};
        for (int& src : sources) {
            src = Screen(w, h, true);
            ASSERT_EQ(plat::SetDrawTarget(src), 0);
            plat::ClearDrawScreen();
            for (int i = 0; i < 8; ++i)
                plat::DrawBox(i * 16, (i * 37) % h, i * 16 + 9, h, plat::GetColour(40 * i, 255 - 30 * i, 90), true);
            plat::SetDrawTarget(plat::kBackScreen);
        }
        const int plainDst = c.inPlace ? sources[0] : Screen(w, h, true);
        const int maskedDst = c.inPlace ? sources[1] : Screen(w, h, true);
        // The plain path's copies are always blitted, so a drawn copy that goes wrong does not go wrong on both sides.
        plat::detail::SetCopiesDrawn(false);
        ASSERT_EQ(plat::FilterGauss(sources[0], plainDst, 8, c.strength), 0);
        ASSERT_EQ(plat::BlendReplaceAlpha(plainDst, mask, 255), 0);
        plat::detail::SetCopiesDrawn(c.copiesDrawn);
        ASSERT_EQ(plat::FilterGaussMasked(sources[1], maskedDst, 8, c.strength, mask), 0);
        std::vector<uint8_t> plain, masked;
        ASSERT_TRUE(plat::detail::ReadImagePixels(plainDst, &plain));
        ASSERT_TRUE(plat::detail::ReadImagePixels(maskedDst, &masked));
        EXPECT_EQ(plain, masked);
    }
}

TEST_F(GaussTest, BlurOfTransparentSurfaceDoesNotDarkenColour) {
    const int s = Screen(32, 32, true);
    ASSERT_EQ(plat::SetDrawTarget(s), 0);
    plat::ClearDrawScreen();
    plat::DrawBox(12, 12, 20, 20, plat::GetColour(255, 0, 0), true);
    ASSERT_EQ(plat::FilterGauss(s, s, 8, 400), 0);
    const Rgba edge = Px(s, 21, 16);
    EXPECT_GT(edge.a, 10);
    EXPECT_LT(edge.a, 250);
    EXPECT_GT(edge.r, 240); // straight colour stays red where alpha fades
}

TEST_F(RenderTest, HsbAbsoluteHueRecolours) {
    const int img = Own(LoadSolid("red.png", {255, 0, 0, 200}));
    ASSERT_EQ(plat::FilterHsb(img, true, 120, 0, 0), 0);
    EXPECT_RGBA_NEAR(Px(img, 1, 1), (Rgba{0, 255, 0, 200}), 1);
    ASSERT_EQ(plat::FilterHsb(img, true, 120, 0, 0), 0); // repeat: same pixels
    EXPECT_RGBA_NEAR(Px(img, 1, 1), (Rgba{0, 255, 0, 200}), 1);
    ASSERT_EQ(plat::FilterHsb(img, true, 240, 0, 0), 0);
    EXPECT_RGBA_NEAR(Px(img, 1, 1), (Rgba{0, 0, 255, 200}), 1);

    // Half-bright, half-saturated red keeps its saturation and brightness.
    const int dim = Own(LoadSolid("dim.png", {128, 64, 64, 255}));
    ASSERT_EQ(plat::FilterHsb(dim, true, 240, 0, 0), 0);
    EXPECT_RGBA_NEAR(Px(dim, 0, 0), (Rgba{64, 64, 128, 255}), 1);
    ASSERT_EQ(plat::FilterHsb(dim, false, 120, 0, 0), 0); // relative: blue to red
    EXPECT_RGBA_NEAR(Px(dim, 0, 0), (Rgba{128, 64, 64, 255}), 1);
    EXPECT_EQ(plat::FilterHsb(0, true, 120, 0, 0), -1);
}

TEST_F(RenderTest, HsbRepeatAfterNewPixelsIsApplied) {
    const int s = Screen(4, 4, false);
    ASSERT_EQ(plat::SetDrawTarget(s), 0);
    Fill(0, 0, 4, 4, {255, 0, 0, 255});
    ASSERT_EQ(plat::FilterHsb(s, true, 120, 0, 0), 0);
    EXPECT_RGBA_NEAR(Px(s, 0, 0), (Rgba{0, 255, 0, 255}), 1);
    Fill(0, 0, 4, 4, {255, 0, 0, 255});
    ASSERT_EQ(plat::FilterHsb(s, true, 120, 0, 0), 0);
    EXPECT_RGBA_NEAR(Px(s, 0, 0), (Rgba{0, 255, 0, 255}), 1);
}

TEST_F(RenderTest, SurfacesGetStorageOnlyWhenUsed) {
    auto hasStorage = plat::detail::ImageHasStorage;
    const int unused = Screen(1920, 1080, true);
    const int opaqueUnused = Screen(1920, 1080, false);
    const int drawn = Screen(64, 64, true);
    const int captured = Screen(64, 64, true);
    const int target = Screen(8, 8, false);
    ASSERT_EQ(plat::SetDrawTarget(unused), 0);
    plat::ClearDrawScreen();
    ASSERT_EQ(plat::SetDrawTarget(target), 0);
    Fill(0, 0, 8, 8, {50, 60, 70, 255});
    plat::DrawGraph(0, 0, unused, true); // transparent
    EXPECT_EQ(Px(target, 1, 1), (Rgba{50, 60, 70, 255}));
    plat::DrawGraph(4, 4, opaqueUnused, true); // black
    EXPECT_EQ(Px(target, 5, 5), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(Px(unused, 100, 100), (Rgba{0, 0, 0, 0}));
    EXPECT_FALSE(hasStorage(unused));
    EXPECT_FALSE(hasStorage(opaqueUnused));

    ASSERT_EQ(plat::SetDrawTarget(drawn), 0);
    EXPECT_FALSE(hasStorage(drawn));
    plat::DrawBox(0, 0, 2, 2, plat::GetColour(1, 2, 3), true);
    plat::SetDrawTarget(target);
    EXPECT_TRUE(hasStorage(drawn));
    plat::GetDrawScreenGraph(0, 0, 8, 8, captured);
    EXPECT_TRUE(hasStorage(captured));
}

TEST_F(RenderTest, TextModuleTexturesAndUploads) {
    namespace d = plat::detail;
    const uint8_t texel[4 * 4] = {255, 255, 255, 255, 255, 255, 255, 128, 255, 255, 255, 0, 255, 255, 255, 255};
    const d::TextureId tex = d::CreateTexture(2, 2, texel);
    ASSERT_NE(tex, 0u);
    const int target = Screen(8, 8, false);
    ASSERT_EQ(plat::SetDrawTarget(target), 0);
    plat::ClearDrawScreen();
    plat::SetDrawFilterBilinear(false);
    plat::SetDrawBright(255, 128, 255);
    const d::QuadVertex q[4] = {{0, 0, 0, 0}, {4, 0, 1, 0}, {4, 4, 1, 1}, {0, 4, 0, 1}};
    d::SubmitTexturedQuad(tex, q, plat::GetColour(255, 255, 0), true);
    EXPECT_RGBA_NEAR(Px(target, 0, 0), (Rgba{255, 128, 0, 255}), 1);
    EXPECT_RGBA_NEAR(Px(target, 3, 0), (Rgba{128, 64, 0, 255}), 2);
    EXPECT_EQ(Px(target, 1, 3), (Rgba{0, 0, 0, 255}));

    const uint8_t red[4] = {255, 0, 0, 255};
    d::UpdateTexture(tex, 1, 1, 1, 1, red, 4);
    d::UpdateTexture(tex, 5, 5, 1, 1, red, 4); // outside: ignored
    d::SubmitTexturedQuad(tex, q, plat::GetColour(255, 255, 255), true);
    EXPECT_RGBA_NEAR(Px(target, 3, 3), (Rgba{255, 0, 0, 255}), 1);
    d::DestroyTexture(tex);
    d::SubmitTexturedQuad(tex, q, plat::GetColour(255, 255, 255), true); // stale: nothing
    d::DestroyTexture(tex);

    // Straight pixels written into a surface with alpha read back the same.
    const int layer = Screen(4, 4, true);
    const uint8_t px[4] = {200, 100, 50, 100};
    ASSERT_TRUE(d::WriteImagePixels(layer, px, 1, 1, 4));
    EXPECT_RGBA_NEAR(Px(layer, 0, 0), (Rgba{200, 100, 50, 100}), 2);
    EXPECT_EQ(Px(layer, 1, 0), (Rgba{0, 0, 0, 0}));
    EXPECT_FALSE(d::WriteImagePixels(-1, px, 1, 1, 4));
}

} // namespace
} // namespace rendertest
