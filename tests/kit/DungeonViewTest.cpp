// The kit's pictures of the dungeon's map view: the walking sheet cuts into 32 distinct cells of 96 x 128, the blur
// mask is opaque at the top and bottom and clear in the middle, and dungeons 1 to 7 have every effect picture with
// the full-screen overlays at screen size.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Png.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kit_dungeon_view_test {

std::optional<kit::Image> Decode(const std::filesystem::path& path) {
    const std::string s = testsupport::ReadBytes(path.string());
    return kit::DecodePng(std::vector<uint8_t>(s.begin(), s.end()));
}

TEST(KitDungeonView, PicturesHaveTheSizesAndShapesTheViewDrawsWith) {
    testsupport::ScopedWorkDir work("kit-dungeon-view");
    kit::Output out(work.Path());
    kit::WriteDungeonViewContent(out);
    ASSERT_TRUE(out.Ok()) << out.Error();
    const std::filesystem::path root = std::filesystem::path(work.Path()) / "Content/img1/Dungeon";

    const auto sheet = Decode(root / "CharaDot00.png");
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

    const auto mask = Decode(root / "GaussBlend01.png");
    ASSERT_TRUE(mask);
    ASSERT_EQ(mask->Width(), 1920);
    ASSERT_EQ(mask->Height(), 1080);
    EXPECT_EQ(mask->Get(960, 0).a, 255);
    EXPECT_EQ(mask->Get(960, 1079).a, 255);
    EXPECT_EQ(mask->Get(960, 540).a, 0);

    for (const char* name :
         {"CharaOption00.png", "CharaShadow00.png", "NormalMapGrid.png", "NormalMapGrid2.png", "BackGround00.png"})
        EXPECT_TRUE(Decode(root / name)) << name;

    char name[64];
    for (int d = 1; d <= 7; ++d) {
        for (int t = 94; t <= 100; ++t) {
            if (t == 100)
                std::snprintf(name, sizeof name, "D%02d/Grid100.png", d);
            else
                std::snprintf(name, sizeof name, "D%02d/Grid%02d.png", d, t);
            const auto image = Decode(root / name);
            ASSERT_TRUE(image) << name;
            if (t >= 99) {
                EXPECT_EQ(image->Width(), 1920) << name;
                EXPECT_EQ(image->Height(), 1080) << name;
                // The overlays leave the middle of the screen alone.
                EXPECT_EQ(image->Get(960, 540).a, 0) << name;
            }
        }
    }
}

} // namespace kit_dungeon_view_test
