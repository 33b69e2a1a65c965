// Image drawing primitives: shake rules, corner geometry of the quadrilateral forms, box helpers and the screen blend.
#include "platform/render/render_probe.h"
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using testsupport::LoggedOps;

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        sys = testsupport::MakeGameSystem();
        image = plat::MakeScreen(101, 51, true);
        pixel = plat::MakeScreen(1, 1, true);
    }
    void TearDown() override {
        plat::EnableDrawLog(false);
        plat::DeleteImage(image);
        plat::DeleteImage(pixel);
    }

    // The single entry of the draw log that a call produced.
    plat::DrawLogEntry LogOf(const std::function<void()>& call) {
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        call();
        const auto& log = plat::GetDrawLog();
        EXPECT_EQ(log.size(), 1u);
        return log.empty() ? plat::DrawLogEntry{} : log.back();
    }

    std::unique_ptr<CGameSystem> sys;
    int image = 0, pixel = 0;
};

void ExpectState(int mode, int param, int r, int g, int b) {
    int m = -1, p = -1, cr = -1, cg = -1, cb = -1;
    plat::GetDrawBlendMode(&m, &p);
    plat::GetDrawBright(&cr, &cg, &cb);
    EXPECT_EQ((std::vector<int>{m, p, cr, cg, cb}), (std::vector<int>{mode, param, r, g, b}));
}

// The ops of the draw log, in order.
std::vector<std::string> LoggedOpNames() {
    std::vector<std::string> names;
    for (const auto& e : plat::GetDrawLog())
        names.push_back(e.op);
    return names;
}

std::vector<uint8_t> BackScreenPixels() {
    std::vector<uint8_t> pixels;
    EXPECT_TRUE(plat::detail::ReadImagePixels(plat::kBackScreen, &pixels));
    return pixels;
}

struct ShakeCase {
    const char* name;
    const char* op;
    std::function<void(CGameSystem&, int image, int shake)> call;
    std::vector<int> ints;    // logged without shake
    std::vector<int> xs, ys;  // indices of the coordinates the shake moves
    bool onlyFlagOne = false; // shaken only for a flag of exactly 1
};

class DrawingShakeTest : public DrawingTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(DrawingShakeTest, ShakeFlagMovesEveryCoordinate) {
    const ShakeCase& c = GetParam();
    sys->shakeX = 7;
    sys->shakeY = -3;
    plat::SetDrawBlendMode(plat::kBlendAdd, 99);
    plat::SetDrawBright(10, 20, 30);
    for (int flag : {0, 1, 2}) {
        SCOPED_TRACE(flag);
        const auto e = LogOf([&] { c.call(*sys, image, flag); });
        EXPECT_EQ(e.op, c.op);
        std::vector<int> want = c.ints;
        if (flag == 1 || (flag == 2 && !c.onlyFlagOne)) {
            for (int i : c.xs)
                want[i] += 7;
            for (int i : c.ys)
                want[i] -= 3;
        }
        EXPECT_EQ(e.ints, want);
        if (std::string(c.op) != "DrawBox") {
            EXPECT_EQ(e.image, image);
            ExpectState(plat::kBlendAdd, 99, 10, 20, 30); // drawing helpers leave the caller's state alone
        }
    }
}

const ShakeCase kShakeCases[] = {
    {"Image",
     "DrawGraph",
     [](CGameSystem& s, int im, int sh) { s.DrawImage(10, 20, im, 1, sh); },
     {10, 20, 1},
     {0},
     {1}},
    {"Stretched",
     "DrawExtendGraph",
     [](CGameSystem& s, int im, int sh) { s.DrawImageStretched(1, 2, 30, 40, im, 0, sh); },
     {1, 2, 30, 40, 0},
     {0, 2},
     {1, 3}},
    {"Rotated",
     "DrawRotaGraph",
     [](CGameSystem& s, int im, int sh) { s.DrawRotatedImage(50, 60, 1.5, 0.25, im, 1, 1, sh); },
     {50, 60, 1, 1},
     {0},
     {1}},
    {"Quad",
     "DrawModiGraph",
     [](CGameSystem& s, int im, int sh) { s.DrawQuadImage(1, 2, 3, 4, 5, 6, 7, 8, im, 1, sh); },
     {1, 2, 3, 4, 5, 6, 7, 8, 1},
     {0, 2, 4, 6},
     {1, 3, 5, 7}},
    // 90 degrees through the rounded constant: sin falls just short of 1, so a length of 100 reaches 99.
    {"SlantedBand",
     "DrawModiGraph",
     [](CGameSystem& s, int im, int sh) { s.DrawSlantedBand(10, 20, 50, 100, 90, im, sh); },
     {10, 20, 60, 20, 60, 119, 10, 119, 1},
     {0, 2, 4, 6},
     {1, 3, 5, 7}},
    {"RotatedXY",
     "DrawModiGraph",
     [](CGameSystem& s, int im, int sh) { s.DrawRotatedImageXY(100, 100, 1.0, 1.0, 0.0, im, sh); },
     {49, 74, 150, 74, 150, 125, 49, 125, 1},
     {0, 2, 4, 6},
     {1, 3, 5, 7},
     true},
    {"Transformed",
     "DrawModiGraph",
     [](CGameSystem& s, int im, int) { s.DrawTransformedImage(100, 100, 1.0, 1.0, 0.0, im); },
     {50, 75, 150, 75, 150, 125, 50, 125, 1},
     {},
     {}},
    {"FillBox",
     "DrawBox",
     [](CGameSystem& s, int, int) { s.FillBox(5, 6, 7, 8, 0x123456, plat::kBlendAlpha, 128); },
     {5, 6, 7, 8, 0x123456, 1},
     {},
     {}},
};
INSTANTIATE_TEST_SUITE_P(Shake, DrawingShakeTest, ::testing::ValuesIn(kShakeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingTest, QuadrilateralCornersAreTruncatedAsEachFormSays) {
    const double quarter = std::numbers::pi / 2;
    struct Case {
        const char* name;
        std::function<void()> call;
        std::vector<int> corners;
    } cases[] = {
        // The shake is added in hundredths before the division: -0.5 + 1 pixel gives 0, not 1.
        {"XYShakeBeforeDivision",
         [&] { sys->DrawRotatedImageXY(0, 0, 1.0, 1.0, 0.0, pixel, 1); },
         {0, 0, 1, 0, 1, 1, 0, 1}},
        // Scales act along the image's own axes before the turn: tall and narrow.
        {"XYQuarterTurn",
         [&] { sys->DrawRotatedImageXY(100, 100, 2.0, 1.0, quarter, image, 0); },
         {125, -1, 125, 201, 74, 201, 74, -1}},
        // Scales act along the screen's axes after the turn: the same call shears into a square (single precision
        // leaves 49.999996 for one corner, which truncates to 49).
        {"TransformedQuarterTurn",
         [&] { sys->DrawTransformedImage(100, 100, 2.0, 1.0, quarter, image); },
         {150, 50, 150, 150, 49, 150, 50, 50}},
        {"BandLeansLeft",
         [&] { sys->DrawSlantedBand(10, 20, 50, 100, 105, image, 0); },
         {10, 20, 60, 20, 35, 116, -15, 116}},
        {"BandOfLengthZero",
         [&] { sys->DrawSlantedBand(10, 20, 50, 0, 45, image, 0); },
         {10, 20, 60, 20, 60, 20, 10, 20}},
    };
    sys->shakeX = 1;
    sys->shakeY = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto e = LogOf(c.call);
        ASSERT_EQ(e.ints.size(), 9u);
        EXPECT_EQ(std::vector<int>(e.ints.begin(), e.ints.begin() + 8), c.corners);
        EXPECT_EQ(e.ints[8], 1);
    }
}

TEST_F(DrawingTest, FillBoxLeavesBlendingOffWhateverWasSet) {
    plat::SetDrawBlendMode(plat::kBlendMul, 40);
    const auto e = LogOf([&] { sys->FillBox(0, 0, 10, 10, 0xFF0000, plat::kBlendAdd, 300); });
    EXPECT_EQ(e.blendMode, plat::kBlendAdd);
    EXPECT_EQ(e.blendParam, 255);
    ExpectState(plat::kBlendNone, 255, 255, 255, 255);
}

TEST_F(DrawingTest, BoxGridPlacesRowsOfBoxesAndReturnsItsWidth) {
    plat::SetDrawBlendMode(plat::kBlendAlpha, 120);
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    EXPECT_EQ(sys->DrawBoxGrid(100, 200, 12, 10, 3, 2, 3, 1, 2, 3), 42);
    const auto boxes = LoggedOps("DrawBox");
    ASSERT_EQ(boxes.size(), 6u);
    const int colour = static_cast<int>(plat::GetColour(1, 2, 3));
    const int lefts[3] = {100, 115, 130}, tops[2] = {200, 213};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            const auto& e = boxes[i * 3 + j];
            EXPECT_EQ(e.ints, (std::vector<int>{lefts[j], tops[i], lefts[j] + 12, tops[i] + 10, colour, 1}));
            EXPECT_EQ(e.blendParam, 120);
        }

    plat::ClearDrawLog();
    EXPECT_EQ(sys->DrawBoxGrid(100, 200, 12, 10, 0, 2, 3, 1, 2, 3), -3);
    EXPECT_TRUE(plat::GetDrawLog().empty());
}

// The scene brightened by an effect drawn on black, through the colour dodge of the two work screens.
TEST_F(DrawingTest, ScreenBlendDodgesTheEffectIntoTheScene) {
    auto pixelAt = [](int x, int y) {
        uint8_t p[4] = {};
        EXPECT_EQ(plat::ReadPixel(plat::kBackScreen, x, y, p), 0);
        return std::vector<int>{p[0], p[1], p[2]};
    };
    auto near = [](const std::vector<int>& a, const std::vector<int>& b) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > 1) return false;
        return true;
    };
    plat::DrawBox(0, 0, 1920, 1080, plat::GetColour(100, 100, 100), true);
    plat::DrawBox(0, 0, 10, 10, plat::GetColour(200, 50, 0), true);
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();

    sys->BeginScreenBlend();
    EXPECT_TRUE(near(pixelAt(5, 5), {0, 0, 0}));
    ExpectState(plat::kBlendNone, 255, 255, 255, 255);
    plat::DrawBox(0, 0, 20, 20, plat::GetColour(255, 128, 0), true);
    plat::DrawBox(20, 0, 40, 20, plat::GetColour(128, 0, 0), true);
    plat::SetDrawBlendMode(plat::kBlendAdd, 10);
    plat::SetDrawBright(1, 1, 1);
    sys->EndScreenBlend();
    ExpectState(plat::kBlendNone, 255, 255, 255, 255);

    // 255 dodges to 255; 50 x 256 / 127 = 100; 100 x 256 / 127 = 201; black leaves the scene as it was.
    EXPECT_TRUE(near(pixelAt(5, 5), {255, 100, 0}));
    EXPECT_TRUE(near(pixelAt(15, 15), {255, 201, 100}));
    EXPECT_TRUE(near(pixelAt(30, 10), {201, 100, 100}));
    EXPECT_TRUE(near(pixelAt(500, 500), {100, 100, 100}));

    // The layer is read from the back screen where it stands, not from a copy of it.
    EXPECT_EQ(LoggedOpNames(), (std::vector<std::string>{"GetDrawScreenGraph", "DrawBox", "DrawBox", "DrawBox",
                                                         "BlendDodge", "DrawGraph"}));
    const auto& log = plat::GetDrawLog();
    ASSERT_EQ(log.size(), 6u);
    const int base = sys->workScreens[SCREEN_BLEND_BASE];
    EXPECT_EQ(log[0].image, base);
    EXPECT_EQ(log[0].ints, (std::vector<int>{0, 0, 1920, 1080}));
    EXPECT_EQ(log[1].ints, (std::vector<int>{0, 0, 1920, 1080, 0, 1}));
    EXPECT_EQ(log[4].image, base);
    EXPECT_EQ(log[4].ints, (std::vector<int>{plat::kBackScreen, 255}));
    EXPECT_EQ(log[5].image, base);
    EXPECT_EQ(log[5].ints, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(plat::detail::ImageHasStorage(sys->workScreens[SCREEN_BLEND_LAYER])) << "no copy of the layer";
}

// A kept group draws its layer only when its key changes, into its surface and not over a copy of the screen; in
// between it dodges the kept layer into whatever the scene is now, exactly as drawing the layer again would.
TEST_F(DrawingTest, KeptScreenBlendRedrawsItsLayerOnlyForANewKey) {
    auto scene = [](int grey) {
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::DrawBox(0, 0, 1920, 1080, plat::GetColour(grey, grey, grey), true);
        plat::DrawBox(0, 0, 300, 200, plat::GetColour(200, grey, 0), true);
    };
    auto layer = [](int shift) {
        plat::SetDrawBlendMode(plat::kBlendAdd, 200);
        plat::DrawCircle(150 + shift, 100, 90, plat::GetColour(90, 160, 30), true);
        plat::DrawBox(600, 500, 900, 700, plat::GetColour(40, 40, 127), true);
    };
    auto plain = [&](int grey, int shift) {
        scene(grey);
        sys->BeginScreenBlend();
        layer(shift);
        sys->EndScreenBlend();
        return BackScreenPixels();
    };
    struct Frame {
        int grey, shift;
        bool draws; // what Begin answers
    };
    const Frame frames[] = {{100, 0, true}, {60, 0, false}, {140, 0, false}, {140, 30, true}, {90, 30, false}};
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.grey);
        const std::vector<uint8_t> expected = plain(f.grey, f.shift);
        plain(f.grey, 77); // the ordinary group's work screens now hold another layer
        scene(f.grey);
        plat::SetDrawBlendMode(plat::kBlendAdd, 10);
        plat::SetDrawBright(1, 1, 1);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        const uint64_t base = plat::GetImageVersion(sys->workScreens[SCREEN_BLEND_BASE]);
        const bool draws = sys->BeginKeptScreenBlend(KEPT_BLEND_FIELD, {f.shift, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        EXPECT_EQ(draws, f.draws);
        ExpectState(plat::kBlendNone, 255, 255, 255, 255);
        if (draws) layer(f.shift);
        plat::SetDrawBright(1, 1, 1);
        sys->EndKeptScreenBlend(KEPT_BLEND_FIELD);
        ExpectState(plat::kBlendNone, 255, 255, 255, 255);
        EXPECT_TRUE(BackScreenPixels() == expected);
        EXPECT_EQ(plat::GetDrawTarget(), plat::kBackScreen);
        EXPECT_EQ(plat::GetImageVersion(sys->workScreens[SCREEN_BLEND_BASE]), base) << "no copy of the screen";
        const auto& log = plat::GetDrawLog();
        if (!draws) {
            ASSERT_EQ(LoggedOpNames(), (std::vector<std::string>{"BlendDodge"}));
            EXPECT_EQ(log[0].image, plat::kBackScreen);
        } else {
            ASSERT_EQ(LoggedOpNames(),
                      (std::vector<std::string>{"ClearDrawScreen", "DrawCircle", "DrawBox", "BlendDodge"}));
            const int kept = sys->keptBlendLayers[KEPT_BLEND_FIELD].image;
            EXPECT_EQ(log[0].target, kept);
            EXPECT_EQ(log[2].target, kept);
            EXPECT_EQ(log[3].image, plat::kBackScreen);
            EXPECT_EQ(log[3].ints, (std::vector<int>{kept, 255}));
        }
        plat::EnableDrawLog(false);
    }
    // Opened inside a layer group, a kept group is an ordinary group on that group's surface.
    scene(100);
    sys->BeginLayerBlend();
    layer(0);
    sys->BeginScreenBlend();
    layer(0);
    sys->EndScreenBlend();
    sys->EndLayerBlend();
    const std::vector<uint8_t> nested = BackScreenPixels();
    scene(100);
    sys->BeginLayerBlend();
    layer(0);
    EXPECT_TRUE(sys->BeginKeptScreenBlend(KEPT_BLEND_FIELD, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    layer(0);
    sys->EndKeptScreenBlend(KEPT_BLEND_FIELD);
    EXPECT_EQ(plat::GetDrawTarget(), sys->layerBlendImage);
    sys->EndLayerBlend();
    EXPECT_TRUE(BackScreenPixels() == nested);

    // The other slot keeps its own layer; a slot out of range is an ordinary group.
    EXPECT_TRUE(sys->BeginKeptScreenBlend(KEPT_BLEND_PORTRAIT_BAND, {30, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    sys->EndKeptScreenBlend(KEPT_BLEND_PORTRAIT_BAND);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(sys->BeginKeptScreenBlend(KEPT_BLEND_LAYER_COUNT, {}));
        sys->EndKeptScreenBlend(KEPT_BLEND_LAYER_COUNT);
    }

    // Without rasterising there is no layer to keep: every group draws, and the log keeps every draw.
    plat::SetNoRaster(true);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(sys->BeginKeptScreenBlend(KEPT_BLEND_PORTRAIT_BAND, {7}));
    sys->EndKeptScreenBlend(KEPT_BLEND_PORTRAIT_BAND);
    EXPECT_TRUE(sys->BeginKeptScreenBlend(KEPT_BLEND_PORTRAIT_BAND, {7}));
    sys->EndKeptScreenBlend(KEPT_BLEND_PORTRAIT_BAND);
    plat::SetNoRaster(false);
    EXPECT_TRUE(sys->BeginKeptScreenBlend(KEPT_BLEND_PORTRAIT_BAND, {7}));
    sys->EndKeptScreenBlend(KEPT_BLEND_PORTRAIT_BAND);
}

// A group whose layer is plain draws gives the ordinary group's pixels in either copy mode (drawn or blitted), with its
// layer drawn into a surface of its own and no copy of the screen made or drawn back; a group opened inside it, or
// without rasterising, is the ordinary group, draw for draw.
TEST_F(DrawingTest, LayerBlendGivesTheOrdinaryGroupsPixelsWithoutCopyingTheScreen) {
    auto scene = [](int grey) {
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::DrawBox(0, 0, 1920, 1080, plat::GetColour(grey, grey, grey), true);
        plat::DrawBox(0, 0, 300, 200, plat::GetColour(200, grey, 0), true);
        plat::DrawBox(1500, 900, 1920, 1080, plat::GetColour(250, 250, 250), true);
    };
    auto layer = [] {
        plat::SetDrawBlendMode(plat::kBlendAdd, 200);
        plat::DrawCircle(150, 100, 90, plat::GetColour(90, 160, 30), true);
        plat::SetDrawBlendMode(plat::kBlendAlpha, 120);
        plat::DrawBox(600, 500, 1700, 1000, plat::GetColour(40, 40, 127), true);
    };
    const bool copiesDrawn = plat::detail::CopiesDrawn();
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn);
        plat::detail::SetCopiesDrawn(drawn);
        scene(100);
        plat::SetDrawBlendMode(plat::kBlendAdd, 10);
        plat::SetDrawBright(1, 1, 1);
        sys->BeginScreenBlend();
        layer();
        sys->EndScreenBlend();
        const std::vector<uint8_t> expected = BackScreenPixels();

        scene(100);
        plat::SetDrawBlendMode(plat::kBlendAdd, 10);
        plat::SetDrawBright(1, 1, 1);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        const int64_t copies = plat::detail::DrawnCopies();
        const uint64_t base = plat::GetImageVersion(sys->workScreens[SCREEN_BLEND_BASE]);
        sys->BeginLayerBlend();
        ExpectState(plat::kBlendNone, 255, 255, 255, 255);
        layer();
        plat::SetDrawBright(1, 1, 1);
        sys->EndLayerBlend();
        ExpectState(plat::kBlendNone, 255, 255, 255, 255);
        EXPECT_EQ(plat::GetDrawTarget(), plat::kBackScreen);
        EXPECT_TRUE(BackScreenPixels() == expected);
        EXPECT_EQ(plat::detail::DrawnCopies(), copies);
        EXPECT_EQ(plat::GetImageVersion(sys->workScreens[SCREEN_BLEND_BASE]), base) << "no copy of the screen";
        EXPECT_EQ(LoggedOpNames(),
                  (std::vector<std::string>{"ClearDrawScreen", "DrawCircle", "DrawBox", "BlendDodge"}));
        const auto& log = plat::GetDrawLog();
        if (log.size() == 4) {
            EXPECT_NE(log[0].target, plat::kBackScreen); // the layer is drawn off the screen
            EXPECT_EQ(log[2].target, log[0].target);
            EXPECT_EQ(log[3].image, plat::kBackScreen);
            EXPECT_EQ(log[3].ints, (std::vector<int>{sys->layerBlendImage, 255}));
        }
        plat::EnableDrawLog(false);
    }
    plat::detail::SetCopiesDrawn(copiesDrawn);

    // A group opened inside it is an ordinary group on its surface: the outer one still ends on the screen, and the
    // next group draws as before.
    scene(100);
    sys->BeginScreenBlend();
    layer();
    sys->EndScreenBlend();
    const std::vector<uint8_t> once = BackScreenPixels();
    scene(100);
    sys->BeginLayerBlend();
    layer();
    sys->BeginLayerBlend();
    ExpectState(plat::kBlendNone, 255, 255, 255, 255);
    layer();
    sys->EndLayerBlend();
    EXPECT_NE(plat::GetDrawTarget(), plat::kBackScreen);
    sys->EndLayerBlend();
    EXPECT_EQ(plat::GetDrawTarget(), plat::kBackScreen);
    scene(100);
    sys->BeginLayerBlend();
    layer();
    sys->EndLayerBlend();
    EXPECT_TRUE(BackScreenPixels() == once);

    plat::SetNoRaster(true);
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    sys->BeginScreenBlend();
    layer();
    sys->EndScreenBlend();
    const std::vector<std::string> ordinary = LoggedOpNames();
    plat::ClearDrawLog();
    sys->BeginLayerBlend();
    layer();
    sys->EndLayerBlend();
    EXPECT_EQ(LoggedOpNames(), ordinary);
    plat::EnableDrawLog(false);
    plat::SetNoRaster(false);
}

} // namespace
