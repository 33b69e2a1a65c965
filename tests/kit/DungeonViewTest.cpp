// The kit's pictures of the dungeon's map view: the walking sheet cuts into 32 distinct cells of 96 x 128, the blur
// mask is opaque at the top and bottom and clear in the middle, and dungeons 1 to 7 have every effect picture with
// the full-screen overlays at screen size; dungeon 3, whose view starts from white, has overlays that darken it.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"

#include "tests/kit/KitFiles.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kit_dungeon_view_test {

using kittest::DecodeFile;

TEST(KitDungeonView, PicturesHaveTheSizesAndShapesTheViewDrawsWith) {
    testsupport::ScopedWorkDir work("kit-dungeon-view");
    kit::Output out(work.Path());
    kit::WriteDungeonViewContent(out);
    ASSERT_TRUE(out.Ok()) << out.Error();
    const std::filesystem::path root = std::filesystem::path(work.Path()) / "Content/img1/Dungeon";

    const auto sheet = DecodeFile(root / "CharaDot00.png");
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->Width(), 8 * 96);
    ASSERT_EQ(sheet->Height(), 4 * 128);
    std::set<std::vector<uint8_t>> cells;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 8; ++col) {
            std::vector<uint8_t> pixels;
            for (int y = 0; y < 128; ++y) {
                for (int x = 0; x < 96; ++x) {
                    const kit::Rgba c = sheet->Get(col * 96 + x, row * 128 + y);
                    pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
                }
            }
            cells.insert(pixels);
        }
    }
    EXPECT_EQ(cells.size(), 32u);

    const auto mask = DecodeFile(root / "GaussBlend01.png");
    ASSERT_TRUE(mask);
    ASSERT_EQ(mask->Width(), 1920);
    ASSERT_EQ(mask->Height(), 1080);
    EXPECT_EQ(mask->Get(960, 0).a, 255);
    EXPECT_EQ(mask->Get(960, 1079).a, 255);
    EXPECT_EQ(mask->Get(960, 540).a, 0);

    for (const char* name :
         {"CharaOption00.png", "CharaShadow00.png", "NormalMapGrid.png", "NormalMapGrid2.png", "BackGround00.png"})
        EXPECT_TRUE(DecodeFile(root / name)) << name;

    char name[64];
    for (int d = 1; d <= 7; ++d) {
        for (int t = 94; t <= 100; ++t) {
            if (t == 100)
                std::snprintf(name, sizeof name, "D%02d/Grid100.png", d);
            else
                std::snprintf(name, sizeof name, "D%02d/Grid%02d.png", d, t);
            const auto image = DecodeFile(root / name);
            ASSERT_TRUE(image) << name;
            if (t >= 99) {
                EXPECT_EQ(image->Width(), 1920) << name;
                EXPECT_EQ(image->Height(), 1080) << name;
                // The overlays leave the middle of the screen alone, but for dungeon 3's (below).
                if (d != 3) EXPECT_EQ(image->Get(960, 540).a, 0) << name;
            }
        }
    }
}

struct Colour {
    double r, g, b;
};

// An alpha-blended draw of an overlay pixel at `param`, its colour multiplied by `tint`.
Colour Over(Colour below, kit::Rgba pixel, Colour tint, int param) {
    const double k = pixel.a / 255.0 * param / 255.0;
    return {below.r * (1 - k) + pixel.r * tint.r / 255.0 * k, below.g * (1 - k) + pixel.g * tint.g / 255.0 * k,
            below.b * (1 - k) + pixel.b * tint.b / 255.0 * k};
}

// Dungeon 3's view fills the screen white before the map and darkens it only by its overlays: 100 at 200 tinted
// (64, 0, 64), then 99 in black twice (the later brightening group only lights what is left). Wherever the map
// leaves a gap, what they leave must be dark, yet not black around the party, where the view's glow lights it.
TEST(KitDungeonView, OverlaysOfTheWhiteDungeonDarkenItsWhiteScreen) {
    testsupport::ScopedWorkDir work("kit-dungeon-view-white");
    kit::Output out(work.Path());
    kit::WriteDungeonViewContent(out);
    ASSERT_TRUE(out.Ok()) << out.Error();
    const std::filesystem::path root = std::filesystem::path(work.Path()) / "Content/img1/Dungeon/D03";
    const auto fog = DecodeFile(root / "Grid100.png");
    const auto shade = DecodeFile(root / "Grid99.png");
    ASSERT_TRUE(fog && shade);
    ASSERT_EQ(fog->Width(), 1920);
    ASSERT_EQ(fog->Height(), 1080);
    ASSERT_EQ(shade->Width(), 1920);
    ASSERT_EQ(shade->Height(), 1080);

    const auto darkened = [&](int x, int y) {
        Colour c = Over({255, 255, 255}, fog->Get(x, y), {64, 0, 64}, 200);
        c = Over(c, shade->Get(x, y), {0, 0, 0}, 255);
        return Over(c, shade->Get(x, y), {0, 0, 0}, 255);
    };
    const auto brightest = [](Colour c) { return std::max({c.r, c.g, c.b}); };

    // Between the top and bottom bands (rows 240 to 839) the map must still show, out to the view's corners.
    double worst = 0, dimmest = 255;
    int worstX = 0, worstY = 0, dimX = 0, dimY = 0;
    for (int y = 0; y < 1080; y += 4) {
        for (int x = 0; x < 1920; x += 4) {
            const double v = brightest(darkened(x, y));
            if (v > worst) {
                worst = v;
                worstX = x;
                worstY = y;
            }
            if (y >= 240 && y < 840 && v < dimmest) {
                dimmest = v;
                dimX = x;
                dimY = y;
            }
        }
    }
    EXPECT_LE(worst, 96.0) << "at " << worstX << ", " << worstY;
    EXPECT_GE(dimmest, 24.0) << "at " << dimX << ", " << dimY;

    // The light gathers on the party, not the screen's middle.
    const struct {
        const char* where;
        int x, y;
    } kLit[] = {{"the party", 960, 398}, {"the screen's middle", 960, 540}};
    for (const auto& p : kLit)
        EXPECT_GE(brightest(darkened(p.x, p.y)), 32.0) << p.where;
    EXPECT_GT(brightest(darkened(960, 398)), brightest(darkened(960, 682)) + 4)
        << "the party against a point as far below the middle";
}

} // namespace kit_dungeon_view_test
