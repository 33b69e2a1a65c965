// No-raster mode, the draw log, statistics, screenshots and display queries.
#include "platform/render/render_probe.h"
#include "tests/platform/render_testing.h"

namespace rendertest {
namespace {

// The target is cleared while rasterising is still on, so it holds opaque black before the mode
// changes. The last pixel check relies on that known content.
TEST_F(RenderTest, NoRasterCountsAndLogsButDrawsNothing) {
    const int target = Screen(8, 8, false);
    const int img = Own(LoadSolid("img.png", {255, 255, 255, 255}));
    ASSERT_EQ(plat::SetDrawTarget(target), 0);
    plat::ClearDrawScreen();

    plat::SetNoRaster(true);
    plat::EnableDrawLog(true);
    // Empties the log so that index 0 is the first draw made below.
    plat::ClearDrawLog();
    // 300 is above the range on purpose: the log entry is expected to hold 255, the clamped value.
    plat::SetDrawBlendMode(plat::kBlendAdd, 300);
    plat::SetDrawBright(10, 20, 30);
    const plat::Stats before = plat::GetStats();
    EXPECT_EQ(plat::DrawGraph(1, 2, img, true), 0);
    EXPECT_EQ(plat::DrawRotaGraph(3, 4, 1.5, 0.25, img, false, true), 0);
    EXPECT_EQ(plat::DrawGraph(1, 2, -1, true), -1); // rejected: neither counted nor logged
    EXPECT_EQ(plat::DrawBox(0, 0, 8, 8, 0x123456, true), 0);
    EXPECT_EQ(plat::BlendDodge(target, img, 255), 0);
    uint8_t px[4];
    EXPECT_EQ(plat::ReadPixel(target, 0, 0, px), -1);
    EXPECT_FALSE(plat::SaveScreenshot("shot.png"));
    const plat::Stats after = plat::GetStats();
    // DrawGraph, DrawRotaGraph and DrawBox make three. BlendDodge is logged without being counted
    // as a draw call, which is why the log below holds four entries.
    EXPECT_EQ(after.drawCalls - before.drawCalls, 3);
    EXPECT_EQ(after.batches, before.batches);

    const auto& log = plat::GetDrawLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].op, "DrawGraph");
    EXPECT_EQ(log[0].target, target);
    EXPECT_EQ(log[0].image, img);
    EXPECT_EQ(log[0].blendMode, plat::kBlendAdd);
    EXPECT_EQ(log[0].blendParam, 255);
    EXPECT_EQ(log[0].r, 10);
    EXPECT_EQ(log[0].g, 20);
    EXPECT_EQ(log[0].b, 30);
    // Position first, then the transparency flag as 1; the image handle has its own field.
    EXPECT_EQ(log[0].ints, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(log[1].op, "DrawRotaGraph");
    // Integer arguments and flags go to ints in call order (3, 4, false, true), while scale and
    // angle go to reals.
    EXPECT_EQ(log[1].ints, (std::vector<int>{3, 4, 0, 1}));
    EXPECT_EQ(log[1].reals, (std::vector<double>{1.5, 0.25}));
    EXPECT_EQ(log[2].op, "DrawBox");
    EXPECT_EQ(log[2].image, 0);
    EXPECT_EQ(log[2].ints, (std::vector<int>{0, 0, 8, 8, 0x123456, 1}));
    EXPECT_EQ(log[3].op, "BlendDodge");
    // For a dodge the image field names the base, and the layer handle moves into ints beside the
    // ratio.
    EXPECT_EQ(log[3].image, target);
    EXPECT_EQ(log[3].ints, (std::vector<int>{img, 255}));

    // Rasterising must be back on before the pixel is read, since ReadPixel returns -1 without it.
    // Black at (4, 4) shows that the box covering it was never drawn.
    plat::SetNoRaster(false);
    EXPECT_EQ(Px(target, 4, 4), (Rgba{0, 0, 0, 255}));
    plat::EnableDrawLog(false);
    plat::ClearDrawLog();
}

TEST_F(RenderTest, RasterStatsCountBatchesAndFrames) {
    const int img = Own(LoadSolid("img.png", {255, 255, 255, 255}));
    const int other = Own(LoadSolid("other.png", {255, 0, 255, 255}));
    const plat::Stats before = plat::GetStats();
    plat::SetDrawBlendMode(plat::kBlendAlpha, 200);
    // Scale, angle and position don't split a batch: the 100 quads share one texture and one blend
    // mode, so they count as one.
    for (int i = 0; i < 100; ++i)
        plat::DrawRotaGraph(i * 10, 500, 1.2, i * 0.1, img, true, false);
    plat::DrawGraph(0, 0, other, true); // another texture: a second batch
    plat::ScreenFlip();
    const plat::Stats after = plat::GetStats();
    EXPECT_EQ(after.drawCalls - before.drawCalls, 101);
    EXPECT_EQ(after.batches - before.batches, 2);
    EXPECT_EQ(after.frames - before.frames, 1);
}

// A lone multiplied quad followed by a lone added one over the same corners is drawn as one batch; anything else
// about them keeps the two batches (or one, where a draw would change nothing).
TEST_F(RenderTest, MultipliedThenAddedQuadsShareABatchOnlyOverTheSameCorners) {
    // The batch count does not move in no-raster mode, so the expected numbers could not be met.
    if (plat::IsNoRaster()) GTEST_SKIP() << "no batches in no-raster mode";
    // The alpha ramps are complementary: row y has y * 4 here and 255 - y * 4 in the other
    // picture, for example 40 and 215 at row 10.
    const int down = Own(LoadPng("down.png", 8, 64, [](int, int y) { return Rgba{255, 255, 255, y * 4}; }));
    const int up = Own(LoadPng("up.png", 8, 64, [](int, int y) { return Rgba{255, 255, 255, 255 - y * 4}; }));
    // Pictures are decoded on first use, and a picture being decoded starts a batch of its own.
    plat::DrawGraph(0, 0, down, true);
    plat::DrawGraph(0, 0, up, true);
    const struct Case {
        const char* name;
        int addShift;   // the added quad's corners moved right by this much
        bool secondAdd; // another added quad of the same picture follows
        bool addFirst;  // the added quad comes first
        int addBright;  // 0: the added quad adds nothing
        bool shortcuts;
        int batches;
    } kCases[] = {
        {"same corners", 0, false, false, 200, true, 1},
        {"corners a pixel apart", 1, false, false, 200, true, 2},
        {"two added quads", 0, true, false, 200, true, 2},
        {"added first", 0, false, true, 200, true, 2},
        {"the added quad adds nothing", 0, false, false, 0, true, 1},
        {"shortcuts off", 0, false, false, 200, false, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        plat::detail::SetRenderShortcuts(c.shortcuts);
        // Flushes what was drawn earlier, so the warm-up draws or the previous case are not
        // counted in this one.
        plat::ScreenFlip();
        const plat::Stats before = plat::GetStats();
        auto multiplied = [&] {
            plat::SetDrawBlendMode(plat::kBlendMul, 200);
            plat::SetDrawBright(100, 150, 200);
            plat::DrawExtendGraph(0, 0, 1920, 1080, down, true);
        };
        auto added = [&](int shift) {
            plat::SetDrawBlendMode(plat::kBlendAdd, 180);
            // 200 gives 200, 100 and 66; 0 gives black, so the added quad changes nothing and only
            // the multiplied batch is left.
            plat::SetDrawBright(c.addBright, c.addBright / 2, c.addBright / 3);
            plat::DrawExtendGraph(shift, 0, 1920 + shift, 1080, up, true);
        };
        if (c.addFirst) added(c.addShift);
        multiplied();
        if (!c.addFirst) added(c.addShift);
        // The first added quad is then no longer alone, and three draws are expected to make two
        // batches.
        if (c.secondAdd) added(40);
        plat::ScreenFlip();
        EXPECT_EQ(plat::GetStats().batches - before.batches, c.batches);
        // Restored in each pass; the loop only uses EXPECT, so a failed count still reaches this
        // line.
        plat::detail::SetRenderShortcuts(true);
    }
}

TEST_F(RenderTest, ScreenshotIsFullScreenPng) {
    plat::ClearDrawScreen();
    plat::DrawBox(100, 200, 110, 210, plat::GetColour(12, 34, 56), true);
    EXPECT_EQ(Px(plat::kBackScreen, 105, 205), (Rgba{12, 34, 56, 255}));
    ASSERT_TRUE(plat::SaveScreenshot("shot.png"));
    const std::string bytes = testsupport::ReadBytes("shot.png");
    plat::detail::DecodedImage img;
    ASSERT_TRUE(plat::detail::DecodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &img));
    EXPECT_EQ(img.width, plat::kScreenWidth);
    EXPECT_EQ(img.height, plat::kScreenHeight);
    // Four bytes per pixel, row 205, column 105: a point inside the box. The cast makes the whole
    // index size_t arithmetic.
    const uint8_t* p = &img.rgba[(static_cast<size_t>(205) * img.width + 105) * 4];
    EXPECT_EQ((Rgba{p[0], p[1], p[2], p[3]}), (Rgba{12, 34, 56, 255}));
    // Alpha of pixel (0, 0), outside the box: the cleared background is saved as opaque too.
    EXPECT_EQ(img.rgba[3], 255);
    EXPECT_FALSE(plat::SaveScreenshot("no/such/dir/shot.png"));
}

TEST_F(RenderTest, DisplayQueries) {
    EXPECT_GE(plat::GetDisplayCount(), 1);
    // Starting at -1 makes a call that reports success without writing the sizes fail the checks
    // below.
    int w = -1, h = -1;
    ASSERT_TRUE(plat::GetMonitorSize(&w, &h));
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
}

} // namespace
} // namespace rendertest
