// A surface's GL objects go with it: whichever draw gave it its storage, deleting it (or giving its storage back)
// leaves no framebuffer behind, since a framebuffer left attached keeps the texture's memory alive in the driver.
#include "tests/platform/render_testing.h"

#include "platform/render/render_probe.h"

#include <functional>
#include <string>

namespace rendertest {
namespace {

constexpr int kW = 96, kH = 64;

class SurfaceReleaseTest : public RenderTest {};

TEST_F(SurfaceReleaseTest, DeletingASurfaceLeavesNoFramebufferWhateverMadeItsStorage) {
    const int picture = Own(LoadPng("release_picture.png", 16, 16, [](int x, int) {
        return Rgba{200, x * 10, 40, 255};
    }));
    ASSERT_GT(picture, 0);
    struct Row {
        const char* name;
        std::function<void(int surface)> use;
    };
    const Row rows[] = {
        {"a box drawn into it",
         [](int s) {
             plat::SetDrawTarget(s);
             Fill(4, 4, 40, 30, Rgba{250, 120, 10, 255});
         }},
        {"a picture drawn into it",
         [&](int s) {
             plat::SetDrawTarget(s);
             plat::DrawGraph(10, 10, picture, true);
         }},
        {"the screen captured into it", [](int s) { plat::GetDrawScreenGraph(0, 0, kW, kH, s); }},
        {"a blur written into it",
         [](int s) {
             plat::SetDrawTarget(s);
             Fill(0, 0, kW, kH, Rgba{20, 40, 60, 255});
             plat::SetDrawTarget(plat::kBackScreen);
             plat::FilterGauss(s, s, 8, 300);
         }},
        {"drawn from after a draw into it",
         [](int s) {
             plat::SetDrawTarget(s);
             Fill(0, 0, 20, 20, Rgba{1, 2, 3, 255});
             plat::SetDrawTarget(plat::kBackScreen);
             plat::DrawGraph(0, 0, s, false);
         }},
    };
    // A surface made, used and deleted; the objects the first round leaves for good (the back screen's, the filters'
    // work surfaces) are the same after the second, while a framebuffer left behind by each round shows as one more.
    const auto round = [](bool alpha, const Row& row) {
        const int without = plat::detail::LiveFramebuffers();
        const int surface = plat::MakeScreen(kW, kH, alpha);
        ASSERT_GT(surface, 0);
        row.use(surface);
        plat::SetDrawTarget(plat::kBackScreen);
        plat::ScreenFlip();
        EXPECT_TRUE(plat::detail::ImageHasStorage(surface));
        EXPECT_GT(plat::detail::LiveFramebuffers(), without); // its own, seen
        plat::DeleteImage(surface);
        plat::ScreenFlip();
    };
    for (const bool alpha : {false, true})
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (alpha ? ", with alpha" : ", opaque"));
            round(alpha, row);
            const int before = plat::detail::LiveFramebuffers();
            round(alpha, row);
            EXPECT_EQ(plat::detail::LiveFramebuffers(), before);
        }
}

} // namespace
} // namespace rendertest
