// Glow text: the halo chain, the placement of halo and text, the number forms, and the halo cache (hits skip the
// chain, change nothing on screen, and never leak or mix up images).
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

class GlowText : public testsupport::GameSystemTest {
protected:
    void SetUp() override {
        GameSystemTest::SetUp();
        font54_ = MakeFont(54, plat::kFontTypeAa, 0);
        font26_ = MakeFont(26, plat::kFontTypeAaEdge, 2);
        sys_->fonts[FONT_AA_54] = font54_;
        sys_->fonts[FONT_EDGE_26] = font26_;
    }

    int Glow(int x, int y, std::u16string_view text, int blur = 128, int silhouette = 85, int font = 0,
             int alpha = 255) {
        return sys_->DrawGlowText(x, y, kWhite, 128, 64, 255, blur, alpha, silhouette, font ? font : font54_, text);
    }
    // The halo image of the last call (its stretched draw on the screen).
    static int LastHalo() {
        const auto draws = testsupport::LoggedOps("DrawExtendGraph");
        return draws.empty() ? 0 : draws.back().image;
    }
    // The image the last miss kept its halo in (the copy made with a zero blur strength).
    static int KeptHalo() {
        int kept = 0;
        for (const auto& e : testsupport::LoggedOps("FilterGauss"))
            if (e.ints[2] == 0) kept = e.ints[0];
        return kept;
    }
    static size_t ChainRuns() { return testsupport::LoggedOps("DrawBox").size(); }

    int font54_ = 0, font26_ = 0;
};

TEST_F(GlowText, MissRunsTheWholeChainInOrder) {
    const int other = plat::MakeScreen(64, 64, true);
    plat::SetDrawTarget(other);
    const int width = sys_->DrawGlowText(100, 200, 0x00FF00, 10, 20, 30, 96, 200, 64, font54_, u"Gain 50%");
    EXPECT_EQ(width, plat::GetStringWidth(u"Gain 50%", font54_));

    const auto& log = plat::GetDrawLog();
    std::vector<std::string> ops;
    for (const auto& e : log)
        ops.push_back(e.op);
    const std::vector<std::string> expected = {"DrawBox",     "DrawGraph",   "DrawGraph",       "DrawExtendGraph",
                                               "FilterGauss", "FilterGauss", "DrawExtendGraph", "DrawString"};
    ASSERT_EQ(ops, expected);

    // Silhouette on black: edges then bodies, added with the silhouette strength.
    EXPECT_EQ(log[0].target, sys_->glowCanvas);
    EXPECT_EQ(log[0].ints, (std::vector<int>{0, 0, 1024, 160, 0, 1}));
    EXPECT_EQ(log[0].blendMode, plat::kBlendNone);
    for (int i : {1, 2}) {
        EXPECT_EQ(log[i].target, sys_->glowCanvas);
        EXPECT_EQ(log[i].blendMode, plat::kBlendAdd);
        EXPECT_EQ(log[i].blendParam, 64);
        EXPECT_EQ(log[i].ints, (std::vector<int>{0, 0, 1}));
    }
    EXPECT_EQ(log[1].image, sys_->glowEdgeImage);
    EXPECT_EQ(log[2].image, sys_->glowBodyImage);
    // Half size, opaque, then the blur with the caller's strength.
    EXPECT_EQ(log[3].target, sys_->glowHalf);
    EXPECT_EQ(log[3].image, sys_->glowCanvas);
    EXPECT_EQ(log[3].ints, (std::vector<int>{0, 0, 512, 80, 0}));
    EXPECT_EQ(log[3].blendMode, plat::kBlendAlpha);
    EXPECT_EQ(log[3].blendParam, 255);
    EXPECT_EQ(log[4].image, sys_->glowHalf);
    EXPECT_EQ(log[4].ints, (std::vector<int>{sys_->glowBlurred, 8, 96}));
    // The kept copy of the halo; the screen still gets the freshly blurred one.
    EXPECT_EQ(log[5].image, sys_->glowBlurred);
    EXPECT_GT(KeptHalo(), 0);
    EXPECT_NE(KeptHalo(), sys_->glowBlurred);
    EXPECT_EQ(log[6].image, sys_->glowBlurred);

    // Halo and text on the screen, shifted by the offset of FONT_AA_54.
    EXPECT_EQ(log[6].target, plat::kBackScreen);
    EXPECT_EQ(log[6].ints, (std::vector<int>{88, 188, 1112, 348, 1}));
    EXPECT_EQ(log[6].blendMode, plat::kBlendAddBright);
    EXPECT_EQ(log[6].blendParam, 200);
    EXPECT_EQ((std::vector<int>{log[6].r, log[6].g, log[6].b}), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(log[7].target, plat::kBackScreen);
    EXPECT_EQ(log[7].ints, (std::vector<int>{104, 204, 0x00FF00, 0}));
    EXPECT_EQ(log[7].text, u"Gain 50%");
    EXPECT_EQ(log[7].blendMode, plat::kBlendAlpha);
    EXPECT_EQ(log[7].blendParam, 200);
    EXPECT_EQ((std::vector<int>{log[7].r, log[7].g, log[7].b}), (std::vector<int>{255, 255, 255}));

    EXPECT_EQ(plat::GetDrawTarget(), plat::kBackScreen);
    int mode = -1, param = -1, r = 0, g = 0, b = 0;
    plat::GetDrawBlendMode(&mode, &param);
    plat::GetDrawBright(&r, &g, &b);
    EXPECT_EQ(mode, plat::kBlendNone);
    EXPECT_EQ(param, 0);
    EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 255, 255}));
    plat::DeleteImage(other);
}

TEST_F(GlowText, OffsetOnlyForThePlainFontsAndTheTextForm) {
    struct Case {
        int slot, offset;
    } cases[] = {{FONT_AA_26, 2}, {FONT_AA_36, 3}, {FONT_AA_54, 4}, {FONT_AA_88, 5}, {FONT_EDGE_26, 0}};
    for (const Case& c : cases) {
        plat::ClearDrawLog();
        Glow(100, 200, u"A", 128, 85, sys_->fonts[c.slot] > 0 ? sys_->fonts[c.slot] : font54_);
        if (sys_->fonts[c.slot] <= 0) continue; // a slot the fallback font could not fill
        const auto text = testsupport::LoggedOps("DrawString");
        ASSERT_EQ(text.size(), 1u);
        EXPECT_EQ(text[0].ints[0], 100 + c.offset) << c.slot;
        EXPECT_EQ(text[0].ints[1], 200 + c.offset) << c.slot;
        EXPECT_EQ(testsupport::LoggedOps("DrawExtendGraph").back().ints[0], 84 + c.offset) << c.slot;
    }

    // The number forms never shift.
    plat::ClearDrawLog();
    sys_->DrawGlowNumber(100, 200, kWhite, 0, 0, 0, 128, 255, 85, font54_, 7);
    EXPECT_EQ(testsupport::LoggedOps("DrawString")[0].ints[0], 100);
    EXPECT_GT(LastHalo(), 0);
    EXPECT_EQ(testsupport::LoggedOps("DrawExtendGraph").back().ints, (std::vector<int>{84, 184, 1108, 344, 1}));
}

TEST_F(GlowText, PositionsAtTheIntLimitsSaturate) {
    constexpr int kMax = INT_MAX, kMin = INT_MIN;
    const struct {
        int x, y;
        bool number;
        std::vector<int> halo, text;
    } cases[] = {
        {kMax, kMax, false, {kMax - 16, kMax - 16, kMax, kMax, 1}, {kMax, kMax}},
        {kMin, kMin, false, {kMin, kMin, kMin + 4 + 1008, kMin + 4 + 144, 1}, {kMin + 4, kMin + 4}},
        {kMax - 100, kMin + 3, true, {kMax - 116, kMin, kMax, kMin + 3 + 144, 1}, {kMax - 100, kMin + 3}},
    };
    for (const auto& c : cases) {
        plat::ClearDrawLog();
        if (c.number)
            sys_->DrawGlowNumber(c.x, c.y, kWhite, 0, 0, 0, 128, 255, 85, font54_, 42);
        else
            Glow(c.x, c.y, u"Edge");
        EXPECT_EQ(testsupport::LoggedOps("DrawExtendGraph").back().ints, c.halo) << c.x << " " << c.y;
        const auto text = testsupport::LoggedOps("DrawString");
        ASSERT_EQ(text.size(), 1u);
        EXPECT_EQ((std::vector<int>{text[0].ints[0], text[0].ints[1]}), c.text) << c.x << " " << c.y;
    }
}

TEST_F(GlowText, NumbersAreDrawnInDecimal) {
    const struct {
        int64_t value;
        bool wide;
        std::u16string text;
    } cases[] = {
        {-25, false, u"-25"},
        {0, false, u"0"},
        {INT_MIN, false, u"-2147483648"},
        {INT_MAX, false, u"2147483647"},
        {-1, true, u"18446744073709551615"}, // read as unsigned
        {1234567890123, true, u"1234567890123"},
    };
    for (const auto& c : cases) {
        plat::ClearDrawLog();
        const int width =
            c.wide ? sys_->DrawGlowNumber64(0, 0, kWhite, 0, 0, 0, 128, 255, 85, font54_, c.value)
                   : sys_->DrawGlowNumber(0, 0, kWhite, 0, 0, 0, 128, 255, 85, font54_, static_cast<int>(c.value));
        const auto text = testsupport::LoggedOps("DrawString");
        ASSERT_EQ(text.size(), 1u);
        EXPECT_EQ(text[0].text, c.text);
        EXPECT_EQ(width, plat::GetStringWidth(c.text, font54_));
    }
}

TEST_F(GlowText, TextEndsAtZeroOrReturnAndLongTextIsDrawnWhole) {
    Glow(0, 0, u"Title\rnext");
    EXPECT_EQ(testsupport::LoggedOps("DrawString").back().text, u"Title");

    // Far wider than the halo images: the halo covers what fits, the text is whole.
    const std::u16string wide(300, u'W');
    plat::ClearDrawLog();
    EXPECT_EQ(Glow(0, 0, wide), plat::GetStringWidth(wide, font54_));
    EXPECT_EQ(testsupport::LoggedOps("DrawString").back().text, wide);
    EXPECT_EQ(ChainRuns(), 1u);
}

TEST_F(GlowText, HitsSkipTheChainAndKeyOnTextFontBlurAndSilhouette) {
    Glow(10, 10, u"Menu");
    const int halo = KeptHalo();
    ASSERT_GT(halo, 0);

    // Position, colours and alpha are applied on every call, not cached.
    plat::ClearDrawLog();
    sys_->DrawGlowText(500, 600, 0xFF0000, 1, 2, 3, 128, 77, 85, font54_, u"Menu");
    EXPECT_EQ(ChainRuns(), 0u);
    EXPECT_TRUE(testsupport::LoggedOps("FilterGauss").empty());
    const auto halos = testsupport::LoggedOps("DrawExtendGraph");
    ASSERT_EQ(halos.size(), 1u);
    EXPECT_EQ(halos[0].image, halo);
    EXPECT_EQ(halos[0].ints, (std::vector<int>{488, 588, 1512, 748, 1}));
    EXPECT_EQ(halos[0].blendParam, 77);
    EXPECT_EQ((std::vector<int>{halos[0].r, halos[0].g, halos[0].b}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(testsupport::LoggedOps("DrawString")[0].ints, (std::vector<int>{504, 604, 0xFF0000, 0}));

    // The silhouette is laid on black under the caller's multiplier, so a halo built under another one is a miss.
    const struct {
        const char* name;
        std::u16string_view text;
        int blur, silhouette, font, tint;
    } misses[] = {
        {"text", u"Menu2", 128, 85, 0, 255},      {"text prefix", u"Men", 128, 85, 0, 255},
        {"blur", u"Menu", 256, 85, 0, 255},       {"silhouette", u"Menu", 128, 64, 0, 255},
        {"font", u"Menu", 128, 85, font26_, 255}, {"multiplier", u"Menu", 128, 85, 0, 40},
    };
    for (const auto& m : misses) {
        plat::ClearDrawLog();
        plat::SetDrawBright(m.tint, m.tint, m.tint);
        Glow(10, 10, m.text, m.blur, m.silhouette, m.font);
        EXPECT_EQ(ChainRuns(), 1u) << m.name;
        EXPECT_EQ(LastHalo(), sys_->glowBlurred) << m.name;
        EXPECT_NE(KeptHalo(), halo) << m.name;
        for (const auto& e : testsupport::LoggedOps("DrawGraph"))
            EXPECT_EQ((std::vector<int>{e.r, e.g, e.b}), (std::vector<int>{m.tint, m.tint, m.tint})) << m.name;
    }
    // The first halo is still kept.
    plat::ClearDrawLog();
    Glow(10, 10, u"Menu");
    EXPECT_EQ(ChainRuns(), 0u);
    EXPECT_EQ(LastHalo(), halo);
}

TEST_F(GlowText, CachedHaloLooksExactlyLikeTheFreshOne) {
    if (plat::IsNoRaster()) GTEST_SKIP() << "no pixels in no-raster mode";
    auto capture = [&] {
        plat::SetDrawTarget(plat::kBackScreen);
        plat::ClearDrawScreen();
        Glow(100, 100, u"Glow 12");
        std::vector<uint32_t> pixels;
        for (int y = 80; y < 260; y += 6)
            for (int x = 80; x < 560; x += 6) {
                uint8_t p[4] = {};
                EXPECT_EQ(plat::ReadPixel(plat::kBackScreen, x, y, p), 0);
                pixels.push_back(static_cast<uint32_t>(p[0]) << 16 | p[1] << 8 | p[2]);
            }
        return pixels;
    };
    const auto fresh = capture();
    ASSERT_EQ(ChainRuns(), 1u);
    const auto cached = capture();
    ASSERT_EQ(ChainRuns(), 1u); // the second capture was a hit
    EXPECT_EQ(fresh, cached);

    // A soft halo in the glow colour surrounds the white text.
    int haloPixels = 0;
    for (uint32_t p : fresh) {
        const int r = p >> 16, b = p & 0xFF;
        if (b > 0 && b < 250 && r < b) ++haloPixels;
    }
    EXPECT_GT(haloPixels, 20);

    // What a new system has drawn before the first rasterised call never changes what that call shows.
    const struct {
        const char* name;
        bool rasterised;
    } before[] = {{"the same text, rasterised", true}, {"the same text, only logged", false}};
    for (const auto& b : before) {
        sys_ = testsupport::MakeGameSystem();
        sys_->fonts[FONT_AA_54] = font54_;
        plat::SetNoRaster(!b.rasterised);
        Glow(100, 100, u"Glow 12");
        plat::SetNoRaster(false);
        EXPECT_EQ(capture(), fresh) << b.name;
        EXPECT_EQ(capture(), fresh) << b.name;
    }
    plat::SetDrawTarget(plat::kBackScreen);
    plat::ClearDrawScreen();
}

TEST_F(GlowText, EvictionKeepsHalosApartAndReleasesEveryImage) {
    const int64_t before = plat::GetStats().liveImages;
    for (int i = 0; i < 70; ++i) {
        Glow(0, 0,
             u"Item " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
                 std::u16string(1, static_cast<char16_t>(u'a' + i / 26)));
    }
    // A bounded number of halo images, however many texts pass.
    EXPECT_LE(plat::GetStats().liveImages - before, 64);

    // A text drawn every frame stays cached while others come and go.
    plat::ClearDrawLog();
    for (int i = 0; i < 60; ++i) {
        Glow(0, 0, u"Heading");
        Glow(0, 0,
             u"Value " + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) +
                 std::u16string(1, static_cast<char16_t>(u'0' + i / 10)));
    }
    EXPECT_EQ(ChainRuns(), 61u); // one for the heading, one per value

    // A reused image of an evicted halo is rebuilt, never shown with stale pixels under another text.
    if (!plat::IsNoRaster()) {
        plat::ClearDrawLog();
        Glow(0, 0, u"Item Aa");
        const int halo = KeptHalo();
        EXPECT_EQ(ChainRuns(), 1u);
        for (int x = 4; x < 120; x += 8) {
            uint8_t fromCache[4] = {}, fromChain[4] = {};
            ASSERT_EQ(plat::ReadPixel(halo, x, 20, fromCache), 0);
            ASSERT_EQ(plat::ReadPixel(sys_->glowBlurred, x, 20, fromChain), 0);
            EXPECT_EQ(std::vector<uint8_t>(fromCache, fromCache + 4), std::vector<uint8_t>(fromChain, fromChain + 4))
                << x;
        }
    }

    sys_.reset();
    EXPECT_LE(plat::GetStats().liveImages, before - 5); // the object's own five glow images went too
}

TEST_F(GlowText, AlphaZeroDrawsNothingButStillBuildsTheHalo) {
    plat::ClearDrawScreen();
    Glow(100, 100, u"Hidden", 128, 85, 0, 0);
    EXPECT_EQ(ChainRuns(), 1u);
    for (const char* op : {"DrawExtendGraph", "DrawString"}) {
        const auto e = testsupport::LoggedOps(op).back();
        EXPECT_EQ(e.target, plat::kBackScreen) << op;
        EXPECT_EQ(e.blendParam, 0) << op;
    }
    if (plat::IsNoRaster()) return;
    for (int x = 100; x < 300; x += 10) {
        uint8_t p[4] = {};
        ASSERT_EQ(plat::ReadPixel(plat::kBackScreen, x, 130, p), 0);
        EXPECT_EQ(p[0] | p[1] | p[2], 0) << x;
    }
}

} // namespace
