// The game-system object as its constructor leaves it: the defaults that are not zero, the resources it asks the
// platform for (a missing file still leaves a non-zero failure handle) and the slots it leaves empty.
#include "system/CGameSystem.h"
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <set>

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

} // namespace
