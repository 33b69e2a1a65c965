// The story events of dungeon 3: their lines, battles, joins and flags; 03011's reinforcement, its embers and its
// return to the title; 03016's single return to the town.
#include "tests/events/StoryRun.h"

#include "party/CCharacter.h"
#include "title/CTitle.h"
#include "town/CTown.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <vector>

namespace dungeon03_story_test {

using namespace storyrun;

const StoryCase kCases[] = {
    // The three battles keep the level they find; bands and the caption are not window lines.
    {3011,
     0,
     {{211, 301101, 0}, {581, 301102, 0}, {832, 301103, 0}},
     Lines({{1, 21}, {31, 57}, {61, 83}, {91, 152}}),
     {{3011, 2}},
     BGM_TITLE,
     {11}},
    {3012, 0, {}, Lines({{1, 28}}), {{3012, 2}}},
    {3013, 0, {}, Lines({{1, 33}}), {{3013, 2}}, 0, {14}},
    {3014, 0, {}, Lines({{1, 7}}), {{3014, 2}}},
    {3015, 0, {}, Lines({{1, 11}}), {{3015, 2}}},
    {3017, 0, {}, Lines({{1, 10}}), {{3017, 2}}},
};

class DungeonThreeStory : public StoryEventTest, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(DungeonThreeStory, PlaysItsLinesAndBattlesAndLeavesOnlyItsFlags) {
    Check(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Events, DungeonThreeStory, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.number); });

// Characters 11, 23 and 24 are raised, taught and placed in the first empty entries (11 already standing is not
// placed twice); the chapter then ends on the title with New game under the cursor and the party sheet restored.
TEST_F(StoryEventTest, TheChapterFinaleReinforcesThePartyAndReturnsToTheTitle) {
    CParty& party = *world.party;
    std::fill(std::begin(party.formation), std::end(party.formation), 0);
    party.formation[0] = 2;
    party.formation[4] = 11;
    CCharacter& c23 = *party.Character(23);
    const int levelBefore = c23.level;
    std::unique_ptr<CEvent> e = Start(3011, 0);
    ASSERT_NE(e, nullptr);
    world.title->menuCursor = 2;
    const Run run = Play(*e);
    ASSERT_EQ(run.result, EVENT_FINISHED);
    EXPECT_EQ(party.formation[0], 2);
    EXPECT_EQ(party.formation[1], 23);
    EXPECT_EQ(party.formation[2], 24);
    EXPECT_EQ(party.formation[4], 11);
    EXPECT_EQ(std::count(std::begin(party.formation), std::end(party.formation), 11), 1);
    EXPECT_EQ(party.Character(11)->level, 30);
    EXPECT_EQ(c23.level, levelBefore + 29);
    EXPECT_EQ(c23.learnedSkills[0], 461);
    EXPECT_EQ(c23.learnedSkills[8], 3234);
    EXPECT_EQ(c23.treeMLearned[1][8], 1);
    EXPECT_EQ(party.Character(24)->learnedSkills[3], 491);
    EXPECT_EQ(party.extraSpells[0], 1301);
    EXPECT_EQ(sys->scene, SCENE_TITLE);
    EXPECT_EQ(world.title->state, TITLE_INTRO);
    EXPECT_EQ(world.title->menuCursor, 1);
    EXPECT_EQ(world.title->selectedSlot, 1);
    EXPECT_EQ(events->flags[3011], EVENT_FLAG_DONE);
}

// The taught nodes' points come off whatever a loaded slot left: at the far ends of what loads they stop there
// instead of wrapping.
TEST_F(StoryEventTest, TheFinaleTeachesOnPointsAtTheEndsOfTheirRange) {
    CParty& party = *world.party;
    struct Case {
        int points, level;
        int expected; // character 23's points after the finale
    };
    const Case cases[] = {
        {INT_MIN, MAX_CHARACTER_LEVEL, INT_MIN},
        {INT_MIN + 5, MAX_CHARACTER_LEVEL, INT_MIN},
        {INT_MAX, MAX_CHARACTER_LEVEL, INT_MAX - 3 * 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        for (int id : {23, 24}) {
            CCharacter& record = *party.Character(id);
            record.level = record.rewardedLevel = c.level;
            record.treeMPoints = c.points;
            for (auto& row : record.treeMLearned)
                std::fill(std::begin(row), std::end(row), 0);
        }
        std::unique_ptr<CEvent> e = Start(3011, 0);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(Play(*e).result, EVENT_FINISHED);
        EXPECT_EQ(party.Character(23)->treeMPoints, c.expected);
    }
}

// The finale's embers drift over everything, in the overlay pool, from the first double flash to the epilogue's last
// line; the flash's own rising sparks stay in the scene.
TEST_F(StoryEventTest, TheFinaleEmbersDriftOverEverythingFromTheFirstFlashToTheEpilogue) {
    const struct {
        int step, frame;
        size_t sceneSparks;
        int overlaySparks;
    } cases[] = {
        {130, 1, 0, 0}, {131, 1, 2, 1}, {910, 1, 0, 1}, {1520, 1, 0, 1}, {1530, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " frame " << c.frame);
        const EffectFrame got = PlayEffect(3011, c.step, c.frame);
        EXPECT_EQ(got.sparks.size(), c.sceneSparks);
        EXPECT_EQ(got.overlaySparks, c.overlaySparks);
    }
}

// The finale's full-screen boxes on the frames of their steps: the blackout, the double flash (two short flashes and a
// long glow), a light burst, the great flash, the fade back after the last battle and the fades around the end picture.
TEST_F(StoryEventTest, TheFinaleFlashesAndFadesFollowTheirFrames) {
    const Box black = {0x000000, plat::kBlendAlpha, 0};
    const Box white = {kWhiteColour, plat::kBlendAdd, 0};
    const auto with = [](Box b, int param) {
        b.param = param;
        return b;
    };
    struct Case {
        int step, frame;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {21, 30, {kVeil, with(black, 150)}},
        {21, 100, {kVeil, with(black, 100)}},
        {21, 121, {kVeil}},
        {131, 1, {kVeil, with(white, 180)}},
        {131, 25, {kVeil, with(white, 100)}},
        {131, 60, {kVeil, with(white, 100)}},
        {131, 140, {kVeil, with(white, 100)}},
        {131, 161, {kVeil}},
        {311, 30, {kVeil, with(white, 180)}},
        {311, 100, {kVeil, with(white, 120)}},
        {741, 20, {kVeil, with(white, 180)}},
        {741, 200, {kVeil, with(white, 120)}},
        {833, 100, {kVeil, with(black, 150)}},
        {1535, 100, {kVeil, with(black, 100)}},
        {1535, 300, {kVeil, kCurtain, with(black, 255)}},
        {1540, 100, {kVeil, kCurtain, with(black, 160)}},
        {1550, 100, {kVeil, with(black, 100)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " frame " << c.frame);
        ExpectBoxes(PlayEffect(3011, c.step, c.frame).boxes, c.boxes);
    }
}

// Character 14 joins on the first frame of the ending and takes the first empty formation entry, once: standing in
// the formation already it is not placed again, and a full formation leaves it joined but outside.
TEST_F(StoryEventTest, CharacterFourteenTakesTheFirstEmptyFormationEntryOnce) {
    using Formation = std::vector<int>;
    const struct {
        const char* name;
        Formation before, after;
    } cases[] = {
        {"first gap", {1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 14, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"already standing", {0, 2, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 2, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"full", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    CParty& party = *world.party;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::copy(c.before.begin(), c.before.end(), std::begin(party.formation));
        party.joined[14] = 0;
        std::unique_ptr<CEvent> e = Start(3013, 0);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(Play(*e).result, EVENT_FINISHED);
        EXPECT_EQ(Formation(std::begin(party.formation), std::end(party.formation)), c.after);
        EXPECT_GE(party.joined[14], 1);
    }
}

// 03012's fade through black between its two talks: 6 a frame up to frame 60, 360 - 6 x (frame - 60) after it, gone
// after frame 120; on frame 50, under full cover, the first talk's portraits and line go and slot 10 closes.
TEST_F(StoryEventTest, TheFadeBetweenTheTwoTalksClosesSlotTenUnderCover) {
    const Box black = {0x000000, plat::kBlendAlpha, 0};
    const auto with = [](Box b, int param) {
        b.param = param;
        return b;
    };
    const struct {
        int frame;
        std::vector<Box> boxes;
    } cases[] = {
        {30, {kVeil, with(black, 180)}},
        {60, {kVeil, with(black, 255)}},
        {100, {kVeil, with(black, 120)}},
        {120, {kVeil, with(black, 0)}},
        {121, {kVeil}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        ExpectBoxes(PlayEffect(3012, 161, c.frame).boxes, c.boxes);
    }
    // All slots emptied at once: nothing fades out.
    std::vector<SlotChange> cleared;
    for (int slot = 0; slot < 12; ++slot)
        cleared.push_back({slot, 0, 0});
    constexpr int kNotTen = kAllSlots & ~(0x7F | 1 << 10);
    for (const PortraitCase& c : {PortraitCase{3012, 161, 49, {}}, PortraitCase{3012, 161, 50, cleared, 0, kNotTen},
                                  PortraitCase{3012, 161, 150, cleared, 0, kNotTen, 170}})
        CheckPortraitCase(c);
}

// The expedition's end by the frame: the violet glow behind the portraits (nothing before step 71, rising 2 a frame
// through it, 128 from step 80), the sparks from step 71 (over the text window too from step 80), the white-out
// with the black closing over it, and the black that holds until the screen is covered.
TEST_F(StoryEventTest, TheExpeditionEndGlowsAndWhitensOnItsFrames) {
    const auto glow = [](int param) { return Box{0xC800FF, plat::kBlendAdd, param}; };
    struct Case {
        int step, frame;
        std::vector<Box> boxes;
        size_t sceneSparks;
        int overlaySparks;
    };
    const Case cases[] = {
        {10, 1, {kVeil, glow(0)}, 0, 0},
        {71, 30, {kVeil, glow(60)}, 2, 0},
        {80, 1, {kVeil, glow(128)}, 2, 5},
        {81, 20, {kVeil, glow(128), {kWhiteColour, plat::kBlendAdd, 160}, {0x000000, plat::kBlendAlpha, 0}}, 2, 5},
        {81, 100, {kVeil, glow(128), {kWhiteColour, plat::kBlendAdd, 255}, {0x000000, plat::kBlendAlpha, 210}}, 2, 5},
        {82, 1, {kVeil, glow(128), kCurtain}, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " frame " << c.frame);
        const EffectFrame got = PlayEffect(3016, c.step, c.frame);
        ExpectBoxes(got.boxes, c.boxes);
        EXPECT_EQ(got.sparks.size(), c.sceneSparks);
        EXPECT_EQ(got.overlaySparks, c.overlaySparks);
    }
}

// The expedition's end waits for the covered screen and returns to the town once: the win streak is handed over
// and the return counters move on one step only.
TEST_F(StoryEventTest, TheExpeditionEndsWithOneReturnToTheTown) {
    std::unique_ptr<CEvent> e = Start(3016, 0);
    ASSERT_NE(e, nullptr);
    for (int frame = 0; frame < 20000 && e->step != 82; ++frame)
        Update(*e);
    ASSERT_EQ(e->step, 82);
    EXPECT_EQ(sys->transitionCounter, TRANSITION_START);
    world.battle->battleStreak = 7;
    sys->transitionCounter = TRANSITION_COVERED + 1;
    EXPECT_EQ(Update(*e), EVENT_CONTINUE);
    sys->transitionCounter = TRANSITION_COVERED;
    EXPECT_EQ(Update(*e), EVENT_FINISHED);
    EXPECT_EQ(events->flags[3016], EVENT_FLAG_DONE);
    EXPECT_EQ(events->flags[136], EVENT_FLAG_ARMED);
    EXPECT_EQ(events->flags[3017], EVENT_FLAG_DONE);
    EXPECT_EQ(sys->scene, SCENE_TOWN);
    EXPECT_EQ(world.town->winStreak, 7);
    EXPECT_EQ(sys->bgmId, BGM_TOWN);
    EXPECT_TRUE(std::equal(std::begin(world.party->formation), std::end(world.party->formation),
                           std::begin(world.party->formationBackup)));
}

} // namespace dungeon03_story_test
