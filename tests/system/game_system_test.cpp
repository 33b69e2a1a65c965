// The game-system object as its constructor leaves it: the defaults that are not zero, the resources it asks the
// platform for (a missing file still leaves a non-zero failure handle) and the slots it leaves empty.
#include "system/CGameSystem.h"

#include "platform/plat.h"
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace {

TEST(GameSystemTest, ConstructorDefaultsAndResources) {
    const auto sys = testsupport::MakeGameSystem();
    EXPECT_EQ(sys->scene, SCENE_TITLE);
    EXPECT_EQ(sys->language, LANG_JAPANESE);
    EXPECT_EQ(sys->bgmVolume, 100);
    EXPECT_EQ(sys->seVolume, 100);
    EXPECT_EQ(sys->bgmPercent, 100);
    EXPECT_EQ(sys->sePercent, 100);
    EXPECT_EQ(sys->bgmAppliedVolume, 100);
    EXPECT_EQ(sys->currentSlot, -1);
    EXPECT_EQ(sys->skillTreeRowLock, 1);
    EXPECT_EQ(sys->skillTreeExtended, 0);

    const int edges[7] = {1, 2, 2, 3, 4, 5, 6};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(sys->fontEdgeSizes[i], edges[i]) << i;
    for (int slot = 0; slot < SYSTEM_FONT_COUNT; ++slot)
        EXPECT_EQ(sys->fonts[slot] != 0, slot != FONT_EDGE_144) << "font " << slot;

    // Only these numbers of the versatile folder are asked for.
    const std::set<int> versatile = {0, 1, 2, 3, 5, 10, 11, 20, 21, 22, 23, 24, 25};
    for (int n = 0; n < 50; ++n)
        EXPECT_EQ(sys->versatileImages[n] != 0, versatile.count(n) == 1) << "versatile " << n;
    for (int i = 0; i < SYSTEM_IMAGE_COUNT; ++i)
        EXPECT_NE(sys->systemImages[i], 0) << "image " << i;
    for (int i = 0; i < SYSTEM_SOUND_COUNT; ++i)
        EXPECT_NE(sys->seHandles[i], 0) << "sound " << i;
    for (int i = 0; i < WORK_SCREEN_COUNT; ++i)
        EXPECT_GT(sys->workScreens[i], 0) << "screen " << i;

    struct Colour {
        int statId, red, green, blue, hue;
    };
    const Colour colours[] = {{0, 255, 255, 255, 0},    {10, 255, 128, 128, 0}, {11, 85, 175, 255, 208},
                              {17, 128, 170, 200, 205}, {18, 255, 255, 255, 0}, {22, 255, 200, 128, 34},
                              {25, 200, 100, 150, 330}, {26, 255, 100, 100, 0}};
    for (const Colour& c : colours) {
        const AttributeColor& got = sys->attributeColors[c.statId];
        EXPECT_EQ(got.red, c.red) << c.statId;
        EXPECT_EQ(got.green, c.green) << c.statId;
        EXPECT_EQ(got.blue, c.blue) << c.statId;
        EXPECT_EQ(got.hue, c.hue) << c.statId;
    }
}

// Every made font by its size, type, edge and letter spacing: a plain font of the same size, type and edge, made
// here, measures four letters 4 x spacing wider or narrower.
TEST(GameSystemTest, FontsHaveTheirSizeTypeEdgeAndSpacing) {
    const auto sys = testsupport::MakeGameSystem();
    constexpr int kAa = plat::kFontTypeAa, kAaEdge = plat::kFontTypeAaEdge, kEdge = plat::kFontTypeEdge;
    const struct {
        int slot, size, type, edge, spacing; // spacing 0: never set
    } fonts[] = {
        {FONT_EDGE_14, 14, kAaEdge, 1, -3}, {FONT_EDGE_12, 12, kAaEdge, 1, -3},     {FONT_EDGE_20, 20, kAaEdge, 2, -4},
        {FONT_EDGE_26, 26, kAaEdge, 2, -4}, {FONT_EDGE_26_NO_AA, 26, kEdge, 2, -4}, {FONT_EDGE_36, 36, kAaEdge, 3, -6},
        {FONT_EDGE_54, 54, kAaEdge, 4, -7}, {FONT_EDGE_88, 88, kAaEdge, 5, -9},     {FONT_AA_14, 14, kAa, 0, 0},
        {FONT_AA_20, 20, kAa, 0, 0},        {FONT_AA_26, 26, kAa, 0, -1},           {FONT_AA_36, 36, kAa, 0, -1},
        {FONT_AA_54, 54, kAa, 0, -1},       {FONT_AA_88, 88, kAa, 0, -5},           {FONT_AA_100, 100, kAa, 0, -6},
        {FONT_AA_120, 120, kAa, 0, -7},     {FONT_AA_144, 144, kAa, 0, -1},         {FONT_EDGE_26B, 26, kAaEdge, 2, -4},
    };
    const std::u16string_view letters = u"MMMM";
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.slot);
        const int font = sys->fonts[f.slot];
        EXPECT_EQ(plat::GetFontSize(font), f.size);
        const int plain = plat::CreateFont(SYSTEM_FONT_FACE, f.size, 7, f.type, f.edge);
        ASSERT_GT(plat::GetStringWidth(letters, plain), 0);
        EXPECT_EQ(plat::GetStringWidth(letters, font) - plat::GetStringWidth(letters, plain), 4 * f.spacing);
        plat::DeleteFont(plain);
    }
    EXPECT_NE(sys->fonts[FONT_EDGE_26B], sys->fonts[FONT_EDGE_26]);
}

} // namespace
