// The story events of dungeon 10: their lines, battles, flags and special items, and the finale's roll call of the
// characters that stand in the formation.
#include "tests/events/StoryRun.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace dungeon10_story_test {

using namespace storyrun;

const StoryCase kCases[] = {
    {10010,
     0,
     {},
     Lines({{1, 10}, {16, 23}}),
     {{10010, 2},
      {156, 1},
      {157, 1},
      {158, 1},
      {10011, 1},
      {10111, 1},
      {10211, 1},
      {10310, 1},
      {10311, 1},
      {10312, 1}}},
    {10011, 0, {{82, 10011, 0}}, Lines({{1, 8}, {13, 21}}), {{10011, 2}}, 210},
    {10111, 0, {{112, 10111, 0}}, Lines({{1, 11}, {16, 20}}), {{10111, 2}}, 210},
    {10211, 0, {{82, 10211, 0}}, Lines({{1, 8}, {13, 32}}), {{10211, 2}}, 210},
    {10310, 0, {}, Lines({{1, 12}}), {{10310, 2}}},
    {10311, 0, {}, Lines({{1, 10}, {14, 15}}), {{10311, 2}}},
    // Characters 1 and 2 stand in the formation: lines 11 and 12 of the roll call.
    {10312,
     0,
     {{692, 10312, 0}},
     Lines({{1, 3}, {11, 12}, {62, 69}, {77, 77}, {81, 94}, {97, 101}, {104, 120}, {124, 130}, {136, 189}, {195, 211}}),
     {{10312, 2}},
     BGM_TITLE},
};

class DungeonTenStory : public StoryEventTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(DungeonTenStory, PlaysItsLinesAndBattlesAndLeavesOnlyItsFlags) {
    Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, DungeonTenStory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.number); });

TEST_F(StoryEventTest, TheLastChapterGivesItsSpecialItemsAtTheEndings) {
    CheckItemGifts({{10011, 830}, {10111, 831}, {10211, 832}});
}

// The finale's two changes of music: into the town music under the long flash (down one every third frame to 0,
// the town music on the flash's midpoint, back up one every third frame) and into the title music.
TEST_F(StoryEventTest, TheFinaleFadesIntoTheTownMusicAndThenIntoTheTitleMusic) {
    CheckMusicTimeline(10312, 1301, 1302, 501,
                       {{1, 501, 100},
                        {3, 501, 99},
                        {299, 501, 1},
                        {300, 501, 0},
                        {359, 501, 0},
                        {360, BGM_TOWN, 0},
                        {362, BGM_TOWN, 0},
                        {363, BGM_TOWN, 1},
                        {659, BGM_TOWN, 99},
                        {660, BGM_TOWN, 100},
                        {720, BGM_TOWN, 100}});
    CheckMusicTimeline(
        10312, 1891, 1892, BGM_TOWN,
        {{1, BGM_TOWN, 99}, {100, BGM_TOWN, 0}, {119, BGM_TOWN, 0}, {120, BGM_TITLE, 100}, {240, BGM_TITLE, 100}});
}

// Only the characters in the formation speak, in character order, whatever their slots.
TEST_F(StoryEventTest, TheRollCallHearsExactlyTheCharactersInTheFormation) {
    CParty& party = *world.party;
    std::fill(std::begin(party.formation), std::end(party.formation), 0);
    party.formation[7] = 48;
    party.formation[0] = 5;
    std::unique_ptr<CEvent> e = Start(10312, 0);
    ASSERT_NE(e, nullptr);
    const Run run = Play(*e);
    ASSERT_EQ(run.result, EVENT_FINISHED);
    for (int line = 11; line <= 58; ++line)
        EXPECT_EQ(run.shown.count(line), line == 15 || line == 58 ? 1u : 0u) << "line " << line;
}

} // namespace dungeon10_story_test
