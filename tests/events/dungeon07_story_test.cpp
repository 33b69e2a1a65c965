// The story events of dungeon 7: their lines, battles, joins and flags.
#include "tests/events/StoryRun.h"

#include <string>

namespace dungeon07_story_test {

using namespace storyrun;

const StoryCase kCases[] = {
    {7010,
     0,
     {},
     Lines({{1, 2}, {11, 22}, {24, 26}, {28, 38}, {42, 65}, {69, 69}}),
     {{7010, 2}, {7110, 1}, {7111, 1}, {7210, 1}, {7211, 1}, {7212, 1}}},
    {7011, 0, {}, Lines({{1, 7}, {9, 9}, {11, 12}, {14, 26}, {30, 31}}), {{7011, 2}}, 0, {39}},
    {7110, 0, {}, Lines({{1, 1}, {6, 11}, {13, 15}, {17, 23}, {25, 34}, {43, 50}, {52, 75}}), {{7110, 2}}},
    {7111,
     0,
     {{251, 7111, 0}},
     Lines({{2, 2}, {8, 9}, {11, 25}, {31, 69}, {76, 77}, {79, 81}}),
     {{7111, 2}},
     207,
     {22}},
    {7210, 0, {}, Lines({{1, 1}, {6, 12}, {14, 17}, {19, 22}, {27, 40}}), {{7210, 2}}},
    {7211, 0, {{251, 7211, 0}}, Lines({{1, 3}, {5, 22}, {31, 86}}), {{7211, 2}, {148, 1}}, 207, {35}},
    {7212, 0, {}, Lines({{1, 12}, {17, 49}}), {{7212, 2}}, 0, {40}},
};

class DungeonSevenStory : public StoryEventTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(DungeonSevenStory, PlaysItsLinesAndBattlesAndLeavesOnlyItsFlags) {
    Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, DungeonSevenStory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.number); });

} // namespace dungeon07_story_test
