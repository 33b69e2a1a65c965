// The story events of dungeon 9: their lines, battles, joins, flags and special items.
#include "tests/events/StoryRun.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace dungeon09_story_test {

using namespace storyrun;

const StoryCase kCases[] = {
    {9010,
     0,
     {},
     Lines({{1, 19}, {26, 33}}),
     {{9010, 2}, {9011, 1}, {9012, 1}, {9110, 1}, {9111, 1}, {9210, 1}, {9211, 1}, {9310, 1}, {9311, 1}}},
    {9011, 0, {}, Lines({{1, 11}, {19, 66}}), {{9011, 2}, {151, 1}}, 0, {47}},
    {9012, 0, {{262, 9012, 0}}, Lines({{1, 3}, {11, 26}, {34, 34}, {38, 84}}), {{9012, 2}, {152, 1}}, 209, {19}},
    {9110, 0, {}, Lines({{1, 1}, {7, 72}, {80, 109}}), {{9110, 2}}},
    {9111, 0, {{212, 9111, 0}}, Lines({{1, 2}, {6, 21}, {31, 82}}), {{9111, 2}, {153, 1}}, 209, {15}},
    {9210,
     0,
     {},
     Lines({{1, 1},
            {6, 12},
            {16, 18},
            {22, 26},
            {30, 30},
            {34, 34},
            {40, 50},
            {54, 54},
            {60, 63},
            {66, 68},
            {72, 80},
            {85, 91},
            {95, 104},
            {110, 110},
            {114, 115},
            {119, 119},
            {123, 125},
            {130, 133},
            {139, 176}}),
     {{9210, 2}}},
    {9211,
     0,
     {{292, 9211, 0}},
     Lines({{1, 3}, {10, 29}, {37, 40}, {44, 45}, {49, 49}, {53, 54}, {58, 68}, {72, 77}, {81, 103}, {110, 121}}),
     {{9211, 2}},
     209,
     {48}},
    {9310, 0, {}, Lines({{1, 1}, {7, 13}, {21, 22}, {29, 66}, {70, 94}}), {{9310, 2}, {154, 1}}, 209},
    {9311,
     0,
     {{442, 9311, 0}},
     Lines({{1, 44},
            {50, 77},
            {81, 83},
            {85, 85},
            {93, 103},
            {114, 131},
            {144, 153},
            {157, 162},
            {166, 190},
            {198, 203},
            {207, 235},
            {239, 244},
            {248, 254},
            {262, 263},
            {269, 272},
            {276, 279},
            {290, 293},
            {297, 297},
            {306, 365}}),
     {{9311, 2}, {155, 1}},
     210},
};

class DungeonNineStory : public StoryEventTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(DungeonNineStory, PlaysItsLinesAndBattlesAndLeavesOnlyItsFlags) {
    Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, DungeonNineStory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.number); });

// Each of the three item events gives its special item once, at its ending.
TEST_F(StoryEventTest, TheNinthDungeonGivesItsSpecialItemsAtTheEndings) {
    CheckItemGifts({{9012, 827}, {9111, 828}, {9211, 829}});
}

// The rising sparks of 09311 draw their numbers in the order the particle takes them: x, speed, speed divisor, turn,
// scale, scale divisor; then the pool its own two. Per frame: two of the steady rain, one more from step 831, six
// more from step 2931, and on step 2971 frame / 9 + 1 into the overlay pool.
TEST_F(StoryEventTest, TheNinthDungeonFinaleDrawsItsRainInTheParticlesOrder) {
    struct RainCase {
        int step;
        int frame;
        // Speed and scale range of each spark, in spawn order.
        std::vector<std::pair<int, int>> sparks;
    };
    const std::pair<int, int> steady = {16000, 1600}, more = {30000, 5000}, heavy = {50000, 8000};
    const RainCase cases[] = {
        {810, 1, {steady, steady}},
        {1000, 5, {steady, steady, more}},
        {2931, 1, {steady, steady, more, heavy, heavy, heavy, heavy, heavy, heavy}},
        {2971, 9, {steady, steady, more, heavy, heavy, heavy, heavy, heavy, heavy, heavy, heavy}},
    };
    std::unique_ptr<CEvent> e = Start(9311, 0);
    ASSERT_NE(e, nullptr);
    for (const RainCase& c : cases) {
        SCOPED_TRACE(c.step);
        std::vector<int> expected;
        for (const auto& [speed, scale] : c.sparks)
            expected.insert(expected.end(), {1920, speed, 7, 66, scale, 2, 35999, 400});
        EXPECT_EQ(DrawBoundsOfFrame(*e, c.step, c.frame), expected);
    }
}

// 09310 shakes the screen while it is violet: held at 8, rising with the frame to 39, gone on the frame the storm
// step hands over, then 40 under the flash until its frame 80.
TEST_F(StoryEventTest, TheNinthDungeonVisionShakesFrameByFrame) {
    struct ShakeCase {
        int step;
        int frame;
        int shake;
    };
    const ShakeCase cases[] = {
        {171, 1, 0},  {171, 39, 7},  {171, 40, 8},  {171, 70, 8}, {210, 5, 8},  {221, 1, 8},   {231, 1, 8},
        {231, 19, 8}, {231, 20, 10}, {231, 79, 39}, {231, 80, 0}, {232, 1, 40}, {232, 79, 40}, {232, 80, 0},
    };
    std::unique_ptr<CEvent> e = Start(9310, 0);
    ASSERT_NE(e, nullptr);
    Update(*e, false);
    for (const ShakeCase& c : cases) {
        e->step = c.step;
        e->frame = c.frame - 1;
        sys->shakeRequest = -1;
        Update(*e, false);
        EXPECT_EQ(sys->shakeRequest, c.shake) << c.step << " frame " << c.frame;
    }
}

// 09310's three pictures, frame by frame: the blend of each draw of the picture, in draw order. The pictures stay
// in the frame's draws with nothing left to show once the flash of step 232 passes its frame 79.
TEST_F(StoryEventTest, TheNinthDungeonVisionDrawsItsPicturesInTheirBlends) {
    struct PictureCase {
        int step;
        int frame;
        int image;
        std::vector<std::pair<int, int>> blends;
    };
    const std::pair<int, int> shade = {plat::kBlendMul, 75}, light = {plat::kBlendAdd, 255};
    const std::pair<int, int> noShade = {plat::kBlendMul, 0}, noLight = {plat::kBlendAdd, 0};
    const PictureCase cases[] = {
        {130, 1, 52, {}},
        {131, 1, 52, {{plat::kBlendAlpha, 255}}},
        {232, 79, 52, {{plat::kBlendAlpha, 255}}},
        {232, 80, 52, {{plat::kBlendAlpha, 0}}},
        {233, 1, 52, {}},
        {131, 1, 50, {}},
        {171, 39, 50, {{plat::kBlendMul, 1}, noLight}},
        {171, 40, 50, {shade, light}},
        {231, 80, 50, {shade, light}},
        {232, 1, 50, {}},
        {221, 1, 51, {}},
        {231, 1, 51, {shade, light}},
        {232, 79, 51, {shade, light}},
        {232, 80, 51, {noShade, noLight}},
        {232, 160, 51, {noShade, noLight}},
        {233, 1, 51, {}},
    };
    for (const char* name : {"Graph00", "Graph01", "Graph03"})
        WritePicture(std::string("Content/img1/Event/") + name + ".png");
    std::unique_ptr<CEvent> e = Start(9310, 0);
    ASSERT_NE(e, nullptr);
    Update(*e, false);
    plat::EnableDrawLog(true);
    for (const PictureCase& c : cases) {
        e->step = c.step;
        e->frame = c.frame - 1;
        plat::ClearDrawLog();
        Update(*e, false);
        std::vector<std::pair<int, int>> blends;
        for (const plat::DrawLogEntry& d : plat::GetDrawLog())
            if (d.op == "DrawRotaGraph" && d.image == e->images[c.image] && e->images[c.image] > 0)
                blends.emplace_back(d.blendMode, d.blendParam);
        EXPECT_EQ(blends, c.blends) << c.step << " frame " << c.frame << " image " << c.image;
    }
    plat::EnableDrawLog(false);
}

// 09311 frame by frame: the shake and every wide box (colour, blend, strength) in draw order: the violet veil under
// the portraits, the one over them, and the white of the step's own effect.
TEST_F(StoryEventTest, TheNinthDungeonFinaleShakesAndVeilsFrameByFrame) {
    struct VeilCase {
        int step;
        int frame;
        int shake;
        std::vector<std::tuple<uint32_t, int, int>> boxes;
    };
    const uint32_t under = plat::GetColour(200, 0, 255), over = plat::GetColour(150, 0, 255),
                   white = plat::GetColour(255, 255, 255);
    const int add = plat::kBlendAdd, none = plat::kBlendNone;
    const VeilCase cases[] = {
        {360, 1, 0, {}},
        {361, 1, 6, {{under, add, 3}, {white, add, 234}}},
        {361, 40, 6, {{under, add, 120}, {white, add, 0}}},
        {370, 5, 6, {{under, add, 120}}},
        {441, 19, 6, {{under, add, 120}}},
        {771, 30, 3, {}},
        {810, 1, 6, {}},
        {831, 8, 6, {{under, add, 10}, {white, add, 170}}},
        {831, 120, 18, {{under, add, 150}, {white, add, 0}}},
        {851, 1, 20, {{under, add, 150}}},
        {852, 120, 20, {{under, add, 150}}},
        {852, 121, 6, {{under, add, 150}}},
        {1881, 10, 6, {{under, add, 150}, {over, add, 50}}},
        {1881, 60, 6, {{under, add, 150}, {over, add, 255}}},
        {1900, 5, 6, {{under, add, 150}, {over, add, 255}}},
        {1901, 59, 6, {{under, add, 150}, {white, add, 177}}},
        {1901, 60, 6, {{under, add, 150}, {white, none, 255}}},
        {2971, 240, 30, {{under, add, 150}, {white, add, 255}}},
        {2972, 1, 0, {{white, none, 255}}},
        {2973, 1, 0, {}},
    };
    std::unique_ptr<CEvent> e = Start(9311, 0);
    ASSERT_NE(e, nullptr);
    Update(*e, false);
    plat::EnableDrawLog(true);
    for (const VeilCase& c : cases) {
        e->step = c.step;
        e->frame = c.frame - 1;
        sys->shakeRequest = -1;
        plat::ClearDrawLog();
        Update(*e, false);
        std::vector<std::tuple<uint32_t, int, int>> boxes;
        for (const plat::DrawLogEntry& d : plat::GetDrawLog())
            if (d.op == "DrawBox" && d.ints.size() == 6 && d.ints[0] == -100 && d.ints[2] == 2020)
                boxes.emplace_back(static_cast<uint32_t>(d.ints[4]), d.blendMode, d.blendParam);
        EXPECT_EQ(sys->shakeRequest, c.shake) << c.step << " frame " << c.frame;
        EXPECT_EQ(boxes, c.boxes) << c.step << " frame " << c.frame;
    }
    plat::EnableDrawLog(false);
}

} // namespace dungeon09_story_test
