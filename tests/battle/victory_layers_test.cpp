// The victory screen's layers under its results, rasterised: once settled they are drawn once, kept and copied until
// something they are drawn from changes, and the field is left out wherever the opaque blur of the battle covers it.
#include "battle/CBattle.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/battle/ScreenFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace {

using namespace screentest;

constexpr int kW = plat::kScreenWidth, kH = plat::kScreenHeight;

class VictoryLayersTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        for (int index : {IMG_GRADATION_W_RIGHT, IMG_GRADATION_W_LEFT, IMG_BOX_WHITE, IMG_HALF_TONE_W2,
                          IMG_RECT_ORNAMENT3, IMG_CHOICE_BASE1_1})
            sys->systemImages[index] = Picture(16, 16, 255);
        for (int line = 100; line <= 300; ++line)
            battle->texts.Set(line, B(line));
        for (int c = 0; c < 3; ++c)
            battle->tintColor[c] = 60 + 50 * c;
        StartLog();
        plat::SetNoRaster(false);
        plat::SetDrawTarget(plat::kBackScreen);
    }

    // A stand-in picture with some pixels to show, half transparent below its middle.
    int Picture(int w, int h, int grey) {
        const int image = MakeImage(w, h);
        plat::SetDrawTarget(image);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::DrawBox(0, 0, w, h / 2, plat::GetColour(grey, grey / 2, 255 - grey), true);
        plat::SetDrawBlendMode(plat::kBlendNone, 128);
        plat::DrawBox(0, h / 2, w, h, plat::GetColour(255 - grey, grey, 90), true);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawTarget(plat::kBackScreen);
        return image;
    }

    int Blur() const { return sys->workScreens[SCREEN_CAPTURE_BLUR]; }
    int Capture() const { return sys->workScreens[SCREEN_CAPTURE]; }

    // The battle's last frame captured and blurred, as the closing action does.
    void MakeBlur(int shift) {
        plat::SetDrawTarget(plat::kBackScreen);
        for (int i = 0; i < 12; ++i)
            plat::DrawBox(i * 160, 0, i * 160 + 100, kH, plat::GetColour((shift + 40 * i) % 256, 90, 200 - 10 * i), true);
        plat::GetDrawScreenGraph(0, 0, kW, kH, Capture());
        plat::FilterGauss(Capture(), Blur(), 32, 8000);
    }

    // Whether frame f drew the settled layers (rather than copying them).
    bool Drawn(int f) {
        battle->stepFrames = f;
        plat::ClearDrawLog();
        battle->DrawVictory();
        const bool copied = !Ops("DrawGraph", Capture()).empty();
        EXPECT_NE(copied, !Ops("DrawGraph", Blur()).empty()) << f;
        return !copied;
    }
    // Whether the last frame drew the field (the turn order's label is one of its texts).
    bool FieldDrawn() const { return Lookup(B(103)) != nullptr; }

    static std::vector<uint32_t> Pixels() {
        std::vector<uint32_t> out;
        for (int y = 5; y < kH; y += 60)
            for (int x = 7; x < kW; x += 80) {
                uint8_t rgba[4] = {};
                EXPECT_EQ(plat::ReadPixel(plat::kBackScreen, x, y, rgba), 0);
                out.push_back(uint32_t{rgba[0]} << 16 | uint32_t{rgba[1]} << 8 | rgba[2]);
            }
        return out;
    }
};

TEST_F(VictoryLayersTest, SettledLayersAreCopiedUntilWhatTheyAreDrawnFromChanges) {
    MakeBlur(0);
    EXPECT_TRUE(Drawn(60));
    EXPECT_TRUE(Drawn(61)); // the tinted field still fades up
    EXPECT_TRUE(Drawn(62));
    const auto settled = Pixels();
    EXPECT_FALSE(Drawn(63));
    EXPECT_EQ(Pixels(), settled);
    EXPECT_FALSE(Drawn(90));
    EXPECT_EQ(Pixels(), settled);

    int f = 100;
    const struct {
        const char* what;
        std::function<void()> change;
        bool showsChange;
    } cases[] = {
        {"tint", [&] { battle->tintColor[1] = 10; }, true},
        {"battle captured and blurred again", [&] { MakeBlur(77); }, true},
        {"blur alone made again", [&] { plat::FilterGauss(Capture(), Blur(), 8, 800); }, true},
        {"capture surface written", [&] { plat::GetDrawScreenGraph(0, 0, kW, kH, Capture()); }, false},
        {"title word", [&] { battle->texts.Set(140, u"A longer title word than before"); }, false},
        {"picture", [&] { sys->systemImages[IMG_HALF_TONE_W2] = Picture(64, 64, 30); }, true},
        {"band picture", [&] { sys->systemImages[IMG_BOX_WHITE] = Picture(16, 16, 200); }, true},
    };
    auto before = settled;
    for (const auto& c : cases) {
        c.change();
        EXPECT_TRUE(Drawn(f++)) << c.what;
        const auto redrawn = Pixels();
        if (c.showsChange) {
            EXPECT_NE(redrawn, before) << c.what;
        }
        EXPECT_FALSE(Drawn(f++)) << c.what;
        EXPECT_EQ(Pixels(), redrawn) << c.what;
        // The copy is what drawing the layers again gives.
        battle->victoryLayerReady = false;
        EXPECT_TRUE(Drawn(f++)) << c.what;
        EXPECT_EQ(Pixels(), redrawn) << c.what;
        before = redrawn;
    }

    // Without rasterising every draw stays in the log.
    plat::SetNoRaster(true);
    EXPECT_TRUE(Drawn(f++));
    EXPECT_TRUE(FieldDrawn());
    EXPECT_TRUE(Drawn(f++));
}

TEST_F(VictoryLayersTest, FieldIsLeftOutOnlyUnderTheOpaqueBlur) {
    // Nothing blurred yet: the blur covers nothing, and the screen is never kept over the field.
    EXPECT_TRUE(Drawn(70));
    EXPECT_TRUE(FieldDrawn());
    EXPECT_TRUE(Drawn(71));
    EXPECT_TRUE(FieldDrawn());

    MakeBlur(0);
    // The blur of an opaque capture is opaque to its edges.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{kW - 1, 0}, std::pair{0, kH - 1}, std::pair{kW - 1, kH - 1},
                               std::pair{kW / 2, kH / 2}}) {
        uint8_t rgba[4] = {};
        ASSERT_EQ(plat::ReadPixel(Blur(), x, y, rgba), 0);
        EXPECT_EQ(rgba[3], 255) << x << "," << y;
    }
    const struct {
        int frame;
        bool field;
    } cases[] = {{31, true}, {40, true}, {55, true}, {56, false}, {61, false}, {62, false}};
    for (const auto& c : cases) {
        battle->victoryLayerReady = false;
        EXPECT_TRUE(Drawn(c.frame));
        EXPECT_EQ(FieldDrawn(), c.field) << c.frame;
    }
    EXPECT_FALSE(Drawn(63));
    EXPECT_FALSE(FieldDrawn());

    plat::SetNoRaster(true);
    battle->victoryLayerReady = false;
    EXPECT_TRUE(Drawn(70));
    EXPECT_TRUE(FieldDrawn());
}

} // namespace
