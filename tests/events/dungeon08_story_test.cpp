// The story events of dungeon 8: their lines, battles, joins and flags.
#include "tests/events/StoryRun.h"

#include <string>

namespace dungeon08_story_test {

using namespace storyrun;

const StoryCase kCases[] = {
    {8010,
     0,
     {},
     Lines({{1, 1}, {5, 58}, {72, 88}, {92, 124}}),
     {{8010, 2},
      {8012, 1},
      {8013, 1},
      {8014, 1},
      {8015, 1},
      {8110, 1},
      {8111, 1},
      {8112, 1},
      {8113, 1},
      {8210, 1},
      {8211, 1},
      {8212, 1},
      {8213, 1}}},
    {8011, 0, {{102, 8011, 0}}, Lines({{1, 5}, {7, 10}, {14, 30}}), {{8011, 2}}, 208},
    {8015, 0, {}, Lines({{1, 9}, {12, 43}}), {{8015, 2}}, 0, {45}},
    {8110, 0, {}, Lines({{1, 1}, {5, 36}, {44, 61}}), {{8110, 2}}},
    {8111, 0, {}, Lines({{1, 4}, {8, 12}, {16, 22}, {26, 28}, {32, 33}, {37, 51}}), {{8111, 2}}},
    {8112, 0, {}, Lines({{1, 4}, {9, 15}, {20, 60}, {65, 72}}), {{8112, 2}}},
    {8113, 0, {{232, 8113, 0}}, Lines({{1, 4}, {8, 23}, {30, 77}}), {{8113, 2}}, 208, {36}},
    {8210, 0, {}, Lines({{1, 1}, {6, 60}, {65, 93}}), {{8210, 2}}},
    {8211, 0, {}, Lines({{1, 23}, {28, 45}, {52, 71}, {75, 79}}), {{8211, 2}, {149, 1}}, 0, {21}},
    {8212, 0, {}, Lines({{1, 1}, {6, 41}, {45, 52}, {56, 61}, {68, 104}, {108, 114}}), {{8212, 2}}},
    {8213, 0, {{222, 8213, 0}}, Lines({{1, 22}, {31, 64}}), {{8213, 2}, {150, 1}}, 208, {12}},
};

class DungeonEightStory : public StoryEventTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(DungeonEightStory, PlaysItsLinesAndBattlesAndLeavesOnlyItsFlags) {
    Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, DungeonEightStory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.number); });

} // namespace dungeon08_story_test
