// The start-up warm-up works on surfaces of its own: what is on the back screen and on the game's images, the draw
// target, the blend state, the draw log and the statistics are as they were, and a blur drawn afterwards gives the
// pixels it gives without it.
#include "tests/platform/render_testing.h"

#include <vector>

namespace rendertest {
namespace {

constexpr int kW = 64, kH = 40;

std::vector<Rgba> Read(int image, int w, int h) {
    std::vector<Rgba> px;
    for (int y = 0; y < h; y += 3)
        for (int x = 0; x < w; x += 3)
            px.push_back(Px(image, x, y));
    return px;
}

// A scene on the back screen and on a surface, then its blur: what the warm-up must leave as it is.
int DrawScene(int surface) {
    plat::SetDrawTarget(surface);
    plat::ClearDrawScreen();
    Fill(0, 0, kW, kH, Rgba{20, 40, 60, 255});
    Fill(8, 4, 40, 30, Rgba{250, 120, 10, 255});
    plat::SetDrawTarget(plat::kBackScreen);
    plat::ClearDrawScreen();
    Fill(0, 0, 100, 60, Rgba{90, 10, 200, 255});
    return plat::FilterGauss(surface, surface, 8, 1600);
}

class WarmUpTest : public RenderTest {};

TEST_F(WarmUpTest, LeavesImagesTargetBlendStateLogAndCountsAsTheyWere) {
    const int surface = plat::MakeScreen(kW, kH, true);
    ASSERT_GT(surface, 0);
    ASSERT_EQ(DrawScene(surface), 0);
    const std::vector<Rgba> screenBefore = Read(plat::kBackScreen, 100, 60);
    const std::vector<Rgba> surfaceBefore = Read(surface, kW, kH);

    plat::SetDrawTarget(surface);
    plat::SetDrawBlendMode(plat::kBlendAdd, 77);
    plat::SetDrawBright(10, 20, 30);
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    const plat::Stats stats = plat::GetStats();

    plat::WarmUpDrawing();

    EXPECT_TRUE(plat::GetDrawLog().empty());
    plat::EnableDrawLog(false);
    const plat::Stats after = plat::GetStats();
    EXPECT_EQ(after.drawCalls, stats.drawCalls);
    EXPECT_EQ(after.batches, stats.batches);
    EXPECT_EQ(after.liveImages, stats.liveImages);
    EXPECT_EQ(plat::GetDrawTarget(), surface);
    int mode = 0, param = 0, r = 0, g = 0, b = 0;
    plat::GetDrawBlendMode(&mode, &param);
    plat::GetDrawBright(&r, &g, &b);
    EXPECT_EQ(mode, plat::kBlendAdd);
    EXPECT_EQ(param, 77);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{10, 20, 30}));
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
    EXPECT_EQ(Read(plat::kBackScreen, 100, 60), screenBefore);
    EXPECT_EQ(Read(surface, kW, kH), surfaceBefore);

    // The same scene drawn again after the warm-up: the same pixels.
    ASSERT_EQ(DrawScene(surface), 0);
    EXPECT_EQ(Read(plat::kBackScreen, 100, 60), screenBefore);
    EXPECT_EQ(Read(surface, kW, kH), surfaceBefore);
    plat::DeleteImage(surface);
}

} // namespace
} // namespace rendertest
