// CPU-side images: sizes, fill, pixel reads, handle validity.
#include "platform/plat.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Px = std::array<uint8_t, 4>;

// Each byte starts at 7, a value the tests here do not expect back, so a read that reports success
// without writing still shows as a mismatch. The check is non-fatal, so the caller gets the pixel
// and compares it either way.
Px Pixel(int img, int x, int y) {
    Px p{7, 7, 7, 7};
    EXPECT_EQ(plat::GetCpuImagePixel(img, x, y, p.data()), 0) << x << "," << y;
    return p;
}

TEST(CpuImage, SizeLimits) {
    testsupport::EnsurePlatform();
    struct Case {
        int w, h;
        bool ok;
    };
    // Both sides may run from 1 to 8192, ends included. The refused cases sit just outside on one
    // side at a time, with the other side valid, so neither check can hide behind the other.
    const Case cases[] = {{1, 1, true},   {8192, 1, true},  {1, 8192, true},  {0, 4, false},          {4, 0, false},
                          {-1, 4, false}, {8193, 1, false}, {1, 8193, false}, {-2147483647, 1, false}};
    for (const Case& c : cases) {
        const int img = plat::MakeCpuImage(c.w, c.h);
        EXPECT_EQ(img > 0, c.ok) << c.w << "x" << c.h;
        if (img > 0) {
            EXPECT_EQ(plat::DeleteCpuImage(img), 0);
        }
    }
}

TEST(CpuImage, StartsTransparentAndFillsWithClampedColour) {
    testsupport::EnsurePlatform();
    const int img = plat::MakeCpuImage(5, 3);
    ASSERT_GT(img, 0);
    EXPECT_EQ(Pixel(img, 4, 2), (Px{0, 0, 0, 0}));
    // Channels outside 0 to 255 are clamped, not wrapped: -5 gives 0 and 300 gives 255, where
    // wrapping to a byte would give 251 and 44.
    ASSERT_EQ(plat::FillCpuImage(img, 10, -5, 300, 128), 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(Pixel(img, x, y), (Px{10, 0, 255, 128}));
    ASSERT_EQ(plat::FillCpuImage(img, 9, 9, 9, 9), 0);
    EXPECT_EQ(Pixel(img, 0, 0), (Px{9, 9, 9, 9}));
    plat::DeleteCpuImage(img);
}

TEST(CpuImage, PixelOutsideLeavesOutputAlone) {
    testsupport::EnsurePlatform();
    const int img = plat::MakeCpuImage(4, 4);
    // Valid coordinates in a 4 x 4 image are 0 to 3, so 4 is the first one past each edge.
    const int coords[][2] = {{-1, 0}, {0, -1}, {4, 0}, {0, 4}, {1000000, 1000000}};
    for (const auto& c : coords) {
        Px p{1, 2, 3, 4};
        EXPECT_EQ(plat::GetCpuImagePixel(img, c[0], c[1], p.data()), -1);
        EXPECT_EQ(p, (Px{1, 2, 3, 4}));
    }
    plat::DeleteCpuImage(img);
}

TEST(CpuImage, InvalidHandlesDoNothing) {
    testsupport::EnsurePlatform();
    const int stale = plat::MakeCpuImage(2, 2);
    ASSERT_EQ(plat::DeleteCpuImage(stale), 0);
    // A live handle of another kind. Passing it as the upload's destination too means the refusal
    // must come from the source handle.
    const int otherKind = plat::MakeScreen(2, 2, true);
    for (const int h : {-1, 0, stale, otherKind}) {
        Px p{1, 2, 3, 4};
        EXPECT_EQ(plat::FillCpuImage(h, 1, 1, 1, 1), -1) << h;
        EXPECT_EQ(plat::GetCpuImagePixel(h, 0, 0, p.data()), -1) << h;
        EXPECT_EQ(plat::UploadCpuImage(h, otherKind), -1) << h;
        EXPECT_EQ(plat::DeleteCpuImage(h), -1) << h;
        EXPECT_EQ(p, (Px{1, 2, 3, 4}));
    }
    plat::DeleteImage(otherKind);
}

TEST(CpuImage, UploadReachesTheImage) {
    testsupport::EnsurePlatform();
    if (plat::IsNoRaster()) GTEST_SKIP() << "no pixels in no-raster mode";
    const int cpu = plat::MakeCpuImage(8, 4);
    const int img = plat::MakeScreen(16, 16, true);
    ASSERT_GT(cpu, 0);
    ASSERT_GT(img, 0);
    plat::FillCpuImage(cpu, 200, 100, 50, 255);
    ASSERT_EQ(plat::UploadCpuImage(cpu, img), 0);
    Px p{};
    // (7, 3) is the last pixel of the 8 x 4 source, so the far corner must have arrived in the
    // larger screen.
    ASSERT_EQ(plat::ReadPixel(img, 7, 3, p.data()), 0);
    EXPECT_EQ(p, (Px{200, 100, 50, 255}));
    EXPECT_EQ(plat::UploadCpuImage(cpu, -1), -1);
    plat::DeleteCpuImage(cpu);
    plat::DeleteImage(img);
}

} // namespace
