// The story events of dungeon 2: their lines, battles and flags, and 02112's move of character 2 alone to the third
// dungeon.
#include "tests/events/StoryRun.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace dungeon02_story_test {

using namespace storyrun;

const StoryCase kCases[] = {
    {2010, 0, {}, Lines({{1, 16}}), {{2010, 2}, {2011, 1}, {2110, 1}, {133, 1}}},
    // Lines 52 and 53 are bands, not window lines; the ending keeps its strength (step 540).
    {2011, 18, {{121, 2011, 18}}, Lines({{1, 12}, {21, 51}}), {{2011, 2}, {134, 1}}, 202},
    {2110, 0, {}, Lines({{1, 34}}), {{2110, 2}, {2111, 1}, {2112, 1}, {142, 1}}},
    {2111, 22, {{81, 2111, 22}}, Lines({{1, 8}, {21, 32}}), {{2111, 2}}, 202},
    {2112,
     0,
     {},
     Lines({{1, 59}, {61, 116}}),
     {{2112, 2}, {3011, 1}, {3012, 1}, {3013, 1}, {3014, 1}, {3015, 1}, {3016, 1}},
     203},
};

class DungeonTwoStory : public StoryEventTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(DungeonTwoStory, PlaysItsLinesAndBattlesAndLeavesOnlyItsFlags) {
    Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, DungeonTwoStory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.number); });

// 02112 leaves character 2 alone on floor 1 of the third dungeon, with the encounter base cut to a third; the other
// characters leave the party (those above 89 keep their flag).
TEST_F(StoryEventTest, TheWhiteOutCarriesCharacterTwoAloneToTheThirdDungeon) {
    CParty& party = *world.party;
    for (int c : {1, 2, 5, 48})
        party.joined[c] = 1;
    party.formation[2] = 5;
    std::unique_ptr<CEvent> e = Start(2112, 0);
    ASSERT_NE(e, nullptr);
    world.dungeon->encounterBase = 0;
    // Up to the end of the transfer (step 591, frame 780) the party has already moved.
    for (int frame = 0; frame < 40000 && e->step != 610; ++frame)
        Update(*e);
    ASSERT_EQ(e->step, 610);
    const CDungeon& d = *world.dungeon;
    EXPECT_EQ(d.dungeonNo, 3);
    EXPECT_EQ(d.floorNo, 1);
    EXPECT_EQ(d.x, 75);
    EXPECT_EQ(d.y, 41);
    EXPECT_EQ(d.facing, FACING_DOWN);
    EXPECT_EQ(party.formation[0], 2);
    EXPECT_TRUE(std::all_of(party.formation + 1, party.formation + 12, [](int id) { return id == 0; }));
    world.dungeon->encounterBase = 31;
    const Run run = Play(*e);
    ASSERT_EQ(run.result, EVENT_FINISHED);
    EXPECT_EQ(world.dungeon->encounterBase, 10);
    EXPECT_EQ(party.joined[2], 1);
    EXPECT_EQ(party.joined[1], 0);
    EXPECT_EQ(party.joined[5], 0);
    EXPECT_EQ(party.joined[48], 0);
    EXPECT_EQ(party.formationBackup[0], 2);
    EXPECT_TRUE(std::all_of(party.formationBackup + 1, party.formationBackup + 12, [](int id) { return id == 0; }));
    EXPECT_EQ(sys->scene, SCENE_DUNGEON);
}

// The full-screen boxes of 02111's vanishing light and of 02112's impact, apparition and transfer (the violet light and
// the growing white-out drawn in front of the portraits, the step's own white and black over them).
TEST_F(StoryEventTest, TheSecondDungeonLightsFollowTheirFrames) {
    const auto add = [](uint32_t colour, int param) { return Box{colour, plat::kBlendAdd, param}; };
    constexpr uint32_t kPurple = 0xC800FF, kViolet = 0x9600FF;
    struct Case {
        int number, step, frame;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {2111, 211, 20, {kVeil, add(kWhiteColour, 160)}},
        {2111, 211, 150, {kVeil, add(kWhiteColour, 130)}},
        {2112, 260, 5, {kVeil, add(kWhiteColour, 150)}},
        {2112, 261, 130, {kVeil, add(kViolet, 40)}},
        {2112, 261, 160, {kVeil, add(kWhiteColour, 200)}},
        {2112, 350, 10, {kVeil, add(kPurple, 40)}},
        {2112, 591, 30, {kVeil, add(kPurple, 128), add(kWhiteColour, 116), add(kWhiteColour, 210)}},
        {2112, 591, 200, {kVeil, add(kWhiteColour, 255), add(kWhiteColour, 255), {0x000000, plat::kBlendAlpha, 255}}},
        {2112, 591, 600, {kVeil, {0x000000, plat::kBlendAlpha, 130}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " step " << c.step << " frame " << c.frame);
        ExpectBoxes(PlayEffect(c.number, c.step, c.frame).boxes, c.boxes);
    }
}

// The shakes and sounds of 02111's vanishing light and of 02112: the impact's fading shake and two sounds on line 26,
// the apparition's sound on its frame 80, the steady shake of 6 from line 35 to frame 380 of the transfer, and the
// sound of each later light on its first frame.
TEST_F(StoryEventTest, TheSecondDungeonShakesAndSoundsFollowTheirFrames) {
    struct Case {
        int number, step, frame;
        int shake; // -1: not looked at
        std::vector<int> sounds;
    };
    const Case cases[] = {
        {2111, 211, 1, -1, {0}}, {2111, 211, 2, -1, {}},  {2112, 260, 1, 48, {0, 1}}, {2112, 260, 24, 2, {}},
        {2112, 260, 25, 0, {}},  {2112, 261, 79, 0, {}},  {2112, 261, 80, 0, {4}},    {2112, 350, 10, 6, {}},
        {2112, 591, 380, 6, {}}, {2112, 591, 381, 0, {}}, {2112, 911, 1, 0, {3}},     {2112, 981, 1, 0, {5}},
        {2112, 1021, 1, 0, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " step " << c.step << " frame " << c.frame);
        if (c.shake >= 0) EXPECT_EQ(PlayEffect(c.number, c.step, c.frame).shake, c.shake);
        EXPECT_EQ(SoundsOfFrame(c.number, c.step, c.frame), c.sounds);
    }
}

// The overlay sparks of the transfer draw their numbers in the order the particle takes them: x, speed, turn, scale
// (growing with the frame), scale divisor; then the pool its own two. They are the frame's last draws.
TEST_F(StoryEventTest, TheTransferOverlaySparksDrawTheirScaleAfterTheTurn) {
    std::unique_ptr<CEvent> e = Start(2112, 0);
    ASSERT_NE(e, nullptr);
    for (int frame : {1, 10, 280}) {
        SCOPED_TRACE(frame);
        const std::vector<int> bounds = DrawBoundsOfFrame(*e, 591, frame);
        const std::vector<int> spark = {1920, 1000 * frame, 66, 2400, 2, 35999, 400};
        std::vector<int> expected = spark;
        expected.insert(expected.end(), spark.begin(), spark.end());
        ASSERT_GE(bounds.size(), expected.size());
        EXPECT_EQ(std::vector<int>(bounds.end() - static_cast<std::ptrdiff_t>(expected.size()), bounds.end()),
                  expected);
    }
}

} // namespace dungeon02_story_test
