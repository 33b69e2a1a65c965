// The story events of dungeon 6: their lines, battles, joins and flags, and the title card that waits for OK.
#include "tests/events/StoryRun.h"

#include <string>

namespace dungeon06_story_test {

using namespace storyrun;

const StoryCase kCases[] = {
    {6010,
     0,
     {},
     Lines({{5, 12}, {21, 21}, {23, 27}, {29, 37}, {41, 43}, {45, 49}, {52, 52}, {55, 57}, {59, 59}, {71, 81}}),
     {{6010, 2}, {6011, 1}, {6110, 1}, {6111, 1}, {6210, 1}, {6211, 1}, {6212, 1}}},
    {6011, 0, {}, Lines({{1, 30}, {34, 55}}), {{6011, 2}}, 0, {43}},
    {6110, 0, {}, Lines({{1, 1}, {6, 7}, {9, 12}, {16, 19}, {26, 34}, {41, 70}}), {{6110, 2}}},
    {6111, 0, {{232, 6111, 0}}, Lines({{1, 23}, {31, 69}}), {{6111, 2}}, 206, {30}},
    {6210, 0, {}, Lines({{1, 1}, {7, 7}, {9, 10}, {12, 13}, {15, 16}, {18, 21}, {27, 32}}), {{6210, 2}}},
    // The first run jumps from line 15 to 21.
    {6211, 0, {{592, 6211, 0}}, Lines({{1, 15}, {21, 59}, {70, 74}, {76, 108}}), {{6211, 2}}, 206, {31}},
    {6212, 0, {}, Lines({{2, 35}}), {{6212, 2}}, 0, {32}},
};

class DungeonSixStory : public StoryEventTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(DungeonSixStory, PlaysItsLinesAndBattlesAndLeavesOnlyItsFlags) {
    Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, DungeonSixStory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.number); });

// OK is ignored on the first 29 frames of the card and the card waits for it; the fade-out then takes 30 frames.
TEST_F(StoryEventTest, TheTitleCardWaitsForOkFromItsThirtiethFrame) {
    std::unique_ptr<CEvent> e = Start(6212, 0);
    ASSERT_NE(e, nullptr);
    while (e->step == 0)
        Update(*e, false);
    for (int f = 1; f < 30; ++f)
        Update(*e, true);
    EXPECT_EQ(e->step, 1);
    for (int f = 0; f < 500; ++f)
        Update(*e, false);
    EXPECT_EQ(e->step, 1);
    Update(*e, true);
    EXPECT_EQ(e->step, 2);
    for (int f = 1; f < 30; ++f)
        Update(*e, true);
    EXPECT_EQ(e->step, 2);
    Update(*e, false);
    EXPECT_EQ(e->step, 3);
}

} // namespace dungeon06_story_test
