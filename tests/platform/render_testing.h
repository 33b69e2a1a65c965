// Helpers shared by the render and image tests: PNG fixtures, pixel reads and a fixture resetting draw state.
#pragma once

#include "platform/plat.h"
#include "platform/render/png_codec.h"
#include "platform/render/render_probe.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace rendertest {

// Channels are ints, so the subtractions in Near can go below zero without wrapping. Nothing here
// limits them to 0..255.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// GoogleTest finds this by argument lookup and prints colours with it when an assertion fails.
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

// The tolerance is inclusive and applies to each channel separately, not to their sum: with tol 2,
// red 10 matches 12 but not 13, however close the other channels are.
inline bool Near(const Rgba& x, const Rgba& y, int tol) {
    return std::abs(x.r - y.r) <= tol && std::abs(x.g - y.g) <= tol && std::abs(x.b - y.b) <= tol &&
           std::abs(x.a - y.a) <= tol;
}

#define EXPECT_RGBA_NEAR(actual, expected, tol) EXPECT_PRED3(::rendertest::Near, actual, expected, tol)

// Puts back, when the scope ends, whether copies are drawn: tests switch it, and an assertion may leave early.
class KeepCopiesDrawn {
public:
    KeepCopiesDrawn() : was_(plat::detail::CopiesDrawn()) {}
    ~KeepCopiesDrawn() { plat::detail::SetCopiesDrawn(was_); }
    // A copy would put the saved state back a second time, when its own scope ends.
    KeepCopiesDrawn(const KeepCopiesDrawn&) = delete;
    KeepCopiesDrawn& operator=(const KeepCopiesDrawn&) = delete;

private:
    bool was_;
};

// Calls f once per pixel, row by row, and packs the rows with no padding, so the stride is w * 4.
inline std::vector<uint8_t> Pixels(int w, int h, const std::function<Rgba(int, int)>& f) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = f(x, y);
            // Widening y before multiplying keeps the offset out of int range limits. With w = 4,
            // pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            // The cast keeps the low eight bits, so a generator returning 256 would store 0.
            p[0] = static_cast<uint8_t>(c.r);
            p[1] = static_cast<uint8_t>(c.g);
            p[2] = static_cast<uint8_t>(c.b);
            p[3] = static_cast<uint8_t>(c.a);
        }
    return px;
}

inline std::string PngBytes(int w, int h, const std::function<Rgba(int, int)>& f) {
    const std::vector<uint8_t> px = Pixels(w, h, f);
    std::vector<uint8_t> png;
    // EXPECT rather than ASSERT, because ASSERT can't return from a function with a result. After
    // a failed encode the caller still gets whatever png holds.
    EXPECT_TRUE(plat::detail::EncodePng(px.data(), w, h, w * 4, true, false, &png));
    return std::string(png.begin(), png.end());
}

// Writes a PNG into the working directory and loads it.
inline int LoadPng(const std::string& name, int w, int h, const std::function<Rgba(int, int)>& f) {
    testsupport::WriteBytes(name, PngBytes(w, h, f));
    return plat::LoadImage(name);
}

inline int LoadSolid(const std::string& name, Rgba c, int w = 4, int h = 4) {
    return LoadPng(name, w, h, [c](int, int) { return c; });
}

inline Rgba Px(int image, int x, int y) {
    uint8_t p[4] = {0, 0, 0, 0};
    // A failed read fails the test but still returns a colour, built from whatever p holds.
    EXPECT_EQ(plat::ReadPixel(image, x, y, p), 0) << "pixel " << x << "," << y;
    return Rgba{p[0], p[1], p[2], p[3]};
}

// Fills the current target with an opaque colour whatever the blend state.
inline void Fill(int x1, int y1, int x2, int y2, Rgba c) {
    // The blend mode and brightness are read before being overwritten, so the caller's state can
    // be put back after the box. The alpha in c is not used.
    int mode = 0, param = 0, r = 0, g = 0, b = 0;
    plat::GetDrawBlendMode(&mode, &param);
    plat::GetDrawBright(&r, &g, &b);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(255, 255, 255);
    plat::DrawBox(x1, y1, x2, y2, plat::GetColour(c.r, c.g, c.b), true);
    plat::SetDrawBlendMode(mode, param);
    plat::SetDrawBright(r, g, b);
}

// Setup and teardown both apply the same draw defaults, so a test neither inherits changed state
// nor passes it on. A derived fixture overriding TearDown must call this one.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        plat::SetNoRaster(false);
        plat::EnableDrawLog(false);
        plat::SetDrawTarget(plat::kBackScreen);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawFilterBilinear(true);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::make_unique<testsupport::ScopedWorkDir>(std::string("render_") + info->test_suite_name() + "_" +
                                                            info->name());
    }
    void TearDown() override {
        for (int h : owned_)
            plat::DeleteImage(h);
        plat::SetNoRaster(false);
        plat::EnableDrawLog(false);
        plat::SetDrawTarget(plat::kBackScreen);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawFilterBilinear(true);
        dir_.reset();
    }
    // Handles deleted at the end of the test.
    int Own(int handle) {
        // The handle is stored unchecked and returned, so calls can be wrapped in place. A test
        // shouldn't also delete it, since TearDown will.
        owned_.push_back(handle);
        return handle;
    }
    int Screen(int w, int h, bool alpha) { return Own(plat::MakeScreen(w, h, alpha)); }

private:
    std::unique_ptr<testsupport::ScopedWorkDir> dir_;
    std::vector<int> owned_;
};

} // namespace rendertest
