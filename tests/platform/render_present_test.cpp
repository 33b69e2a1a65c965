// Frames shown from the presenting thread: each flip shows that frame, never the one drawn after it into the back
// screen while the thread still works, nor the one before it.
#include "platform/render/render_probe.h"
#include "tests/platform/render_testing.h"

#include <cstdint>
#include <vector>

namespace rendertest {
namespace {

namespace d = plat::detail;

class RenderPresentTest : public RenderTest {
protected:
    void TearDown() override {
        d::SetPresentingThread(false);
        RenderTest::TearDown();
    }

    static void FillScreen(Rgba c) {
        plat::SetDrawTarget(plat::kBackScreen);
        Fill(0, 0, plat::kScreenWidth, plat::kScreenHeight, c);
    }

    static Rgba Shown() {
        // The hidden window is 16 x 16: the letterboxed screen covers its rows 3 to 11.
        uint8_t p[4] = {0, 0, 0, 0};
        EXPECT_TRUE(d::ReadShownPixel(8, 7, p));
        return Rgba{p[0], p[1], p[2], p[3]};
    }
};

TEST_F(RenderPresentTest, EachFlipShowsItsOwnFrame) {
    ASSERT_TRUE(d::SetPresentingThread(true));
    const std::vector<Rgba> colours = {{200, 30, 40, 255}, {10, 220, 90, 255}, {60, 70, 250, 255}, {255, 255, 0, 255}};
    for (size_t i = 0; i < colours.size(); ++i) {
        SCOPED_TRACE(i);
        FillScreen(colours[i]);
        plat::ScreenFlip();
        // The next frame is drawn at once, while the flipped one may still be on its way to the window.
        FillScreen(Rgba{0, 0, 0, 255});
        plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, plat::GetColour(90, 90, 90), true);
        EXPECT_EQ(Shown(), colours[i]);
    }
    // Several frames flipped in a row: the window ends with the last.
    for (const Rgba& c : colours) {
        FillScreen(c);
        plat::ScreenFlip();
    }
    EXPECT_EQ(Shown(), colours.back());
}

} // namespace
} // namespace rendertest
