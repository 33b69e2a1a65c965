// The story events of dungeon 4: their lines, battles, joins and flags, and the circle angle that only grows.
#include "tests/events/StoryRun.h"

#include <string>

namespace dungeon04_story_test {

using namespace storyrun;

const StoryCase kCases[] = {
    {4010,
     0,
     {},
     Lines({{1, 13}}),
     {{4010, 2}, {4110, 1}, {4111, 1}, {4112, 1}, {4113, 1}, {4210, 1}, {4211, 1}, {4212, 1}}},
    {4011, 0, {}, Lines({{1, 1}, {3, 22}, {24, 25}, {27, 35}, {37, 62}}), {{4011, 2}}},
    {4110, 0, {}, Lines({{1, 1}, {6, 6}, {8, 8}, {10, 10}, {12, 24}, {26, 40}}), {{4110, 2}}},
    {4111, 28, {{352, 4111, 28}}, Lines({{1, 15}, {17, 35}, {41, 111}}), {{4111, 2}}, 204, {13}},
    {4112, 0, {}, Lines({{1, 24}, {26, 35}}), {{4112, 2}}},
    {4113, 0, {}, Lines({{1, 10}, {12, 21}, {25, 35}}), {{4113, 2}}, 0, {17}},
    {4210, 0, {}, Lines({{1, 1}, {3, 16}, {21, 38}, {41, 52}}), {{4210, 2}}},
    {4211, 0, {{312, 4211, 0}}, Lines({{1, 31}, {41, 68}}), {{4211, 2}, {144, 1}, {145, 1}}, 204, {1}},
    {4212, 0, {}, Lines({{2, 32}}), {{4212, 2}}, 0, {25}},
};

class DungeonFourStory : public StoryEventTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(DungeonFourStory, PlaysItsLinesAndBattlesAndLeavesOnlyItsFlags) {
    Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, DungeonFourStory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.number); });

// The circle spins faster while it grows (2 x frame tenths of a degree per frame) and steadily while it fades.
TEST_F(StoryEventTest, TheFloorCircleOfTheFirstFountainTurnsAsItBlooms) {
    std::unique_ptr<CEvent> e = Start(4011, 0);
    ASSERT_NE(e, nullptr);
    while (e->step == 0)
        Update(*e, false);
    ASSERT_EQ(e->step, 1);
    int expected = 0;
    for (int f = 1; f <= 60; ++f) {
        Update(*e, false);
        expected += 2 * f;
        EXPECT_EQ(e->work[0], expected) << "frame " << f;
    }
    ASSERT_EQ(e->step, 10);
    Update(*e, false);
    EXPECT_EQ(e->work[0], expected + 120);
}

} // namespace dungeon04_story_test
