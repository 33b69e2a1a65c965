// Decorations: the message mark's three layers and the notice tag's band, pulsing ornaments and text.
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::LoggedOps;

class DecorationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        sys = testsupport::MakeGameSystem();
        for (int index : kImages)
            sys->systemImages[index] = plat::MakeScreen(32, 32, true);
        sys->versatileImages[0] = plat::MakeScreen(64, 64, true);
        font = plat::CreateFont(u"Noto Sans CJK JP", 26, 7, plat::kFontTypeAaEdge, 2);
        // A fatal failure in SetUp skips the test body, so no test measures or draws text with a
        // missing font; TearDown still runs.
        ASSERT_GT(font, 0);
        sys->fonts[FONT_EDGE_26] = font;
        // The two shake values are nonzero and differ, so a layer that ignores the shake, or swaps
        // its axes, gives other coordinates than a shaken one.
        sys->shakeX = 3;
        sys->shakeY = -2;
    }
    void TearDown() override {
        plat::EnableDrawLog(false);
        for (int index : kImages)
            plat::DeleteImage(sys->systemImages[index]);
        plat::DeleteImage(sys->versatileImages[0]);
        plat::DeleteFont(font);
    }
    // Sets an unusual blend mode and a dark brightness before the call. A helper that relied on
    // the state it inherits, and did not set its own, would show these values in the log.
    void StartLog() {
        plat::SetDrawBlendMode(plat::kBlendMul, 7);
        plat::SetDrawBright(9, 9, 9);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
    }
    // Both helpers must hand back mode 0 with parameter 255 and full brightness, whatever StartLog
    // had set, so that later draws are not tinted or blended by accident.
    static void ExpectEndState() {
        int m = -1, p = -1, r = 0, g = 0, b = 0;
        plat::GetDrawBlendMode(&m, &p);
        plat::GetDrawBright(&r, &g, &b);
        EXPECT_EQ((std::vector<int>{m, p, r, g, b}), (std::vector<int>{0, 255, 255, 255, 255}));
    }

    // SetUp and TearDown both walk this list, so an image slot added here is created and also
    // released.
    static constexpr int kImages[] = {IMG_MESSAGE_BASE1_L, IMG_MESSAGE_BASE2_L, IMG_GRADATION_W_LEFT,
                                      IMG_RECT_ORNAMENT1,  IMG_RECT_ORNAMENT2,  IMG_RECT_ORNAMENT3,
                                      IMG_ALERT1,          IMG_ALERT2};
    std::unique_ptr<CGameSystem> sys;
    int font = 0;
};

struct MarkCase {
    const char* name;
    int alpha;
    int base, glow; // blend parameters of the tinted layers
};

class MessageMarkTest : public DecorationsTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(MessageMarkTest, DrawsTintedBaseGlowAndWhiteOverlay) {
    const MarkCase& c = GetParam();
    StartLog();
    sys->DrawMessageMark(20, 300, 10, 20, 30, c.alpha);
    const auto ops = LoggedOps("DrawGraph");
    ASSERT_EQ(ops.size(), 3u);
    const struct {
        int image, mode, param, r, g, b;
    } want[3] = {{sys->systemImages[IMG_MESSAGE_BASE1_L], plat::kBlendAlpha, c.base, 10, 20, 30},
                 {sys->systemImages[IMG_MESSAGE_BASE1_L], plat::kBlendAdd, c.glow, 10, 20, 30},
                 {sys->systemImages[IMG_MESSAGE_BASE2_L], plat::kBlendAlpha, c.base, 255, 255, 255}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ops[i].image, want[i].image);
        EXPECT_EQ(ops[i].ints, (std::vector<int>{20, 300, 1})); // never shaken
        EXPECT_EQ(ops[i].blendMode, want[i].mode);
        EXPECT_EQ(ops[i].blendParam, want[i].param);
        EXPECT_EQ((std::vector<int>{ops[i].r, ops[i].g, ops[i].b}),
                  (std::vector<int>{want[i].r, want[i].g, want[i].b}));
    }
    ExpectEndState();
}

// Alpha is limited to 0 to 255 before the glow takes a third of it: 128 / 3 gives 42, and 300
// gives 255 / 3 = 85, not 100.
const MarkCase kMarks[] = {{"Invisible", 0, 0, 0},
                           {"Half", 128, 128, 42},
                           {"Full", 255, 255, 85},
                           {"Above255", 300, 255, 85},
                           {"Negative", -40, 0, 0}};
// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Alpha, MessageMarkTest, ::testing::ValuesIn(kMarks),
                         [](const auto& info) { return std::string(info.param.name); });

struct TagCase {
    const char* name;
    int strength, alpha, phase;
    int band, ornament, alert1, alert2, pulse; // blend parameters after the platform's clamp
};

class TagLabelTest : public DecorationsTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(TagLabelTest, DrawsBandOrnamentsPulseAndText) {
    const TagCase& c = GetParam();
    sys->playSeconds = 1234;
    // The expected pulse depends on the frame within the second alone; no expected value is
    // derived from playSeconds.
    sys->frameInSecond = c.phase;
    StartLog();
    // 1920 is the right edge from which everything is placed: the band reaches 960 to the left and
    // 32 down, and the ornaments centre on 1920 - 28 = 1892 and 42 + 16 = 58. The text must stop
    // at the carriage return.
    sys->DrawTagLabel(1920, 42, c.strength, 200, 150, 100, c.alpha, u"Forge ready\rhidden");

    const auto band = LoggedOps("DrawExtendGraph");
    ASSERT_EQ(band.size(), 1u);
    EXPECT_EQ(band[0].image, sys->systemImages[IMG_GRADATION_W_LEFT]);
    EXPECT_EQ(band[0].ints, (std::vector<int>{960, 42, 1920, 74, 1})); // no shake
    EXPECT_EQ(band[0].blendMode, plat::kBlendAlpha);
    EXPECT_EQ(band[0].blendParam, c.band);
    EXPECT_EQ((std::vector<int>{band[0].r, band[0].g, band[0].b}), (std::vector<int>{0, 0, 0}));

    // The expected scales come from the same tween function as the game uses, so this checks the
    // end value, length and curve passed to it, not the curve itself.
    const double ring = CGameSystem::TweenReal(0.36, 60, TWEEN_EASE_OUT, 5.0, c.phase);
    const double glow = CGameSystem::TweenReal(2.0, 60, TWEEN_EASE_OUT, 3.0, c.phase);
    // Listed in drawing order, since the log is compared index by index: the ring lies under the
    // ornaments and the glow comes last.
    const struct {
        int image, mode, param;
        bool tinted;
        double scale;
    } want[6] = {{sys->systemImages[IMG_RECT_ORNAMENT3], plat::kBlendAdd, c.pulse, false, ring},
                 {sys->systemImages[IMG_RECT_ORNAMENT1], plat::kBlendAlpha, c.ornament, true, 0.16},
                 {sys->systemImages[IMG_RECT_ORNAMENT2], plat::kBlendAlpha, c.ornament, false, 0.16},
                 {sys->systemImages[IMG_ALERT1], plat::kBlendAdd, c.alert1, true, 0.16},
                 {sys->systemImages[IMG_ALERT2], plat::kBlendAlpha, c.alert2, false, 0.16},
                 {sys->versatileImages[0], plat::kBlendAdd, c.pulse, true, glow}};
    const auto rotated = LoggedOps("DrawRotaGraph");
    ASSERT_EQ(rotated.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const auto& e = rotated[i];
        EXPECT_EQ(e.image, want[i].image);
        EXPECT_EQ(e.ints, (std::vector<int>{1892 + 3, 58 - 2, 1, 0})); // shaken
        EXPECT_EQ(e.blendMode, want[i].mode);
        EXPECT_EQ(e.blendParam, want[i].param);
        const std::vector<int> tint = want[i].tinted ? std::vector<int>{200, 150, 100} : std::vector<int>(3, 255);
        EXPECT_EQ((std::vector<int>{e.r, e.g, e.b}), tint);
        ASSERT_EQ(e.reals.size(), 2u);
        EXPECT_DOUBLE_EQ(e.reals[0], want[i].scale);
        EXPECT_EQ(e.reals[1], 0.0);
    }

    const auto text = LoggedOps("DrawString");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].text, u"Forge ready");
    const int width = plat::GetStringWidth(u"Forge ready", font);
    // The text is right-aligned: it ends 64 left of the edge, at 1856, and its start is found from
    // the measured width, so the check does not depend on the font's metrics.
    EXPECT_EQ(text[0].ints, (std::vector<int>{1920 - 64 - width, 44, 0xFFFFFF, 0}));
    EXPECT_EQ(text[0].image, font);
    // The text ignores strength and alpha, so it stays fully visible even in the case of strength
    // 0.
    EXPECT_EQ(text[0].blendMode, plat::kBlendNone);
    EXPECT_EQ((std::vector<int>{text[0].r, text[0].g, text[0].b}), std::vector<int>(3, 255));
    ExpectEndState();
}

// At strength 1 and full alpha the four fixed layers get 50, 25, 33 and 50; alpha 128 scales them
// down and truncates, as in 50 x 128 / 255 = 25. At full alpha the pulse is 240 - 4 x phase
// whatever the strength: 240 at phase 0, 120 at 30 and 4 at 59.
const TagCase kTags[] = {
    // The hub's call: every layer saturates; at phase 0 ring and glow are invisible at full strength.
    {"HubStrengthPhase0", 100, 255, 0, 255, 255, 255, 255, 240},
    {"StrengthOneLargestFaintest", 1, 255, 59, 50, 25, 33, 50, 4},
    {"StrengthOneHalfAlpha", 1, 128, 59, 25, 12, 16, 25, 122},
    {"StrengthZeroOnlyPulseAndText", 0, 255, 30, 0, 0, 0, 0, 120},
    {"AlphaAbove255ActsAs255", 1, 1000, 59, 50, 25, 33, 50, 4},
};
INSTANTIATE_TEST_SUITE_P(Tags, TagLabelTest, ::testing::ValuesIn(kTags),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
