// Same-size copies between textures drawn by the rasteriser give the framebuffer blit's bytes: captures at offsets,
// cut at the target's edges or into a part of a larger surface, opaque pictures drawn 1:1 half off a surface, a
// surface drawn into itself and an unblurred filter. Each case runs once with blits and once with drawn copies.
#include "platform/render/render_probe.h"
#include "tests/platform/render_testing.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace rendertest {
namespace {

namespace d = plat::detail;

// Runs every copy case twice on an identical scene, first with blits and then with drawn copies,
// and requires the two results to match byte for byte. Each case gets handles to an opaque
// surface, a small opaque picture and a surface with alpha, performs its copy and returns the
// image to compare. The scene is built anew for each pass because several cases draw into it.
constexpr int kW = 160, kH = 96;

// Neighbouring pixels differ, so a copy that lands one pixel off changes the bytes.
Rgba Gradient(int x, int y) {
    return Rgba{(x * 5 + 3) % 256, (y * 11 + 7) % 256, (x * y) % 256, 255};
}

Rgba Translucent(int x, int y) {
    return Rgba{(x * 13) % 256, (y * 3) % 256, 90, (x + y * 7) % 256};
}

class RenderCopiesTest : public RenderTest {
protected:
    void TearDown() override {
        // The switch lives outside the fixture and the second pass leaves it on, so it is cleared
        // here for later tests.
        d::SetDrawnCopies(false);
        RenderTest::TearDown();
    }
};

struct CopyCase {
    const char* name;
    // Draws on the prepared scene and returns the image whose pixels are compared.
    std::function<int(RenderCopiesTest&, int screen, int picture, int clear)> run;
};

TEST_F(RenderCopiesTest, DrawnCopiesGiveTheBlitsBytes) {
    const std::vector<CopyCase> cases = {
        {"whole capture",
         [](RenderCopiesTest&, int screen, int, int) {
             const int out = plat::MakeScreen(kW, kH, false);
             plat::SetDrawTarget(screen);
             plat::GetDrawScreenGraph(0, 0, kW, kH, out);
             return out;
         }},
        {"capture at an offset, started off the target",
         [](RenderCopiesTest&, int screen, int, int) {
             const int out = plat::MakeScreen(70, 50, false);
             plat::SetDrawTarget(out);
             // Gives the output known contents where the capture has no source. The rectangle is
             // 70 by 50, but 9 columns lie left of the surface and 15 rows below it (96 to 110).
             Fill(0, 0, 70, 50, Rgba{10, 20, 30, 255});
             plat::SetDrawTarget(screen);
             plat::GetDrawScreenGraph(-9, 61, 61, 111, out);
             return out;
         }},
        {"capture into a part of a larger surface",
         [](RenderCopiesTest&, int screen, int, int clear) {
             // The part is 40 by 30, the same size as the captured rectangle. The pixels land in
             // the larger surface, which is returned after the part's handle is deleted.
             const int part = plat::DerivedImage(13, 17, 40, 30, clear);
             plat::SetDrawTarget(screen);
             plat::GetDrawScreenGraph(101, 5, 141, 35, part);
             plat::DeleteImage(part);
             return clear;
         }},
        {"capture from a part of a larger surface",
         [](RenderCopiesTest&, int screen, int, int) {
             const int part = plat::DerivedImage(21, 9, 60, 44, screen);
             const int out = plat::MakeScreen(60, 44, true);
             plat::SetDrawTarget(part);
             plat::GetDrawScreenGraph(3, 2, 50, 40, out);
             plat::DeleteImage(part);
             return out;
         }},
        {"opaque picture 1:1 over the edges",
         [](RenderCopiesTest&, int screen, int picture, int) {
             plat::SetDrawTarget(screen);
             plat::DrawGraph(-17, -5, picture, false);
             // The 48 by 40 picture starts at (137, 65), so only 23 columns and 31 rows fit. The
             // draw before it is cut at the left and top instead.
             plat::DrawGraph(kW - 23, kH - 31, picture, false);
             return screen;
         }},
        {"surface drawn into itself",
         [](RenderCopiesTest&, int screen, int, int) {
             plat::SetDrawTarget(screen);
             // Source and destination overlap, so the result depends on how pixels are read while
             // the same surface is being written.
             plat::DrawGraph(29, 13, screen, false);
             return screen;
         }},
        {"unblurred filter",
         [](RenderCopiesTest&, int, int picture, int clear) {
             plat::FilterGauss(picture, clear, 8, 0);
             return clear;
         }},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> pixels[2];
        for (int drawn = 0; drawn < 2; ++drawn) {
            d::SetDrawnCopies(drawn == 1);
            // Gives each pass its own file names for the pictures it loads.
            const std::string tag = std::to_string(drawn);
            const int screen = Screen(kW, kH, false);
            const int picture = Own(LoadPng("picture" + tag + ".png", 48, 40, Gradient));
            const int clear = Screen(kW, kH, true);
            plat::SetDrawTarget(screen);
            const int backdrop = Own(LoadPng("backdrop" + tag + ".png", kW, kH, Gradient));
            plat::DrawGraph(0, 0, backdrop, false);
            plat::SetDrawTarget(clear);
            const int glass = Own(LoadPng("glass" + tag + ".png", 64, 48, Translucent));
            // Puts translucent pixels into the alpha surface, then returns to plain drawing so
            // that the case itself copies without blending.
            plat::SetDrawBlendMode(plat::kBlendAlpha, 255);
            plat::DrawGraph(30, 20, glass, true);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            const int out = Own(c.run(*this, screen, picture, clear));
            // Moves drawing off the result before its pixels are read.
            plat::SetDrawTarget(plat::kBackScreen);
            ASSERT_TRUE(d::ReadImagePixels(out, &pixels[drawn]));
        }
        // Compared as a plain bool, so a mismatch does not print the pixel arrays; the trace names
        // the case.
        EXPECT_TRUE(pixels[0] == pixels[1]);
        // Neither way left the compared image untouched or blank.
        EXPECT_NE(std::count(pixels[1].begin(), pixels[1].end(), uint8_t{0}), static_cast<long>(pixels[1].size()));
    }
}

} // namespace
} // namespace rendertest
