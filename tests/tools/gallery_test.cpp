/*
 * Draws the platform gallery once to the back screen and reads back one pixel per probed patch, so
 * a change in how the platform layer blends shows up as a wrong colour. The gallery itself
 * supplies the probe positions.
 */
#include "platform/plat.h"
#include "tests/support/TestSupport.h"
#include "tools/gallery/PlatformGallery.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using gallery::PlatformGallery;

// Probe patches of the gallery: blend results over known backgrounds, the dodge formula, the multiplier.
TEST(PlatformGallery, ProbePixels) {
    testsupport::EnsurePlatform();
    PlatformGallery g;
    g.Load();
    plat::SetDrawTarget(plat::kBackScreen);
    // Pixels left on the shared back screen by earlier drawing must not mix into the blends.
    plat::ClearDrawScreen();
    g.Draw(1);

    const struct {
        const char* name;
        int column, row;
        int r, g, b;
    } probes[] = {
        {"none ignores the parameter", 0, 2, 90, 80, 70},
        {"alpha 128 over black", 1, 2, 100, 50, 0},
        {"additive over black, clamped parameter", 2, 2, 200, 100, 50},
        {"multiplicative", 3, 2, 100, 50, 200},
        {"brightened additive", 4, 2, 100, 100, 100},
        {"colour multiplier", 5, 2, 255, 128, 0},
        {"colour dodge", 2, 3, 201, 201, 201},
    };
    for (const auto& p : probes) {
        uint8_t rgba[4] = {};
        ASSERT_EQ(plat::ReadPixel(plat::kBackScreen, PlatformGallery::ProbeX(p.column), PlatformGallery::ProbeY(p.row),
                                  rgba),
                  0);
        // Each channel may be off by 2 for rounding, so 201 accepts 199 to 203; alpha is not
        // compared.
        EXPECT_NEAR(rgba[0], p.r, 2) << p.name;
        EXPECT_NEAR(rgba[1], p.g, 2) << p.name;
        EXPECT_NEAR(rgba[2], p.b, 2) << p.name;
    }
}

} // namespace
