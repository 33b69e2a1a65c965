// The first dungeon's boss battles and short story scenes, played on the real objects with OK on every frame and
// each battle won at once: where they hand over and what the battle is given, which lines they show, the flags they
// leave, the music after them, the push-back barriers, character 15's stay in the formation during 01215 and the
// join of 01213.
#include "app/World.h"
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/StoryFrame.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/events/StoryRun.h"
#include "tests/support/TestSupport.h"
#include "town/CTown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace first_dungeon_story_test {

using namespace storyrun;

struct SceneCase {
    int number;
    int param;
    std::vector<Battle> battles;
    std::set<int> shownLines;
    // Every flag the scene changes, its own included; nothing else may change.
    std::vector<FlagValue> flags;
    // Music playing after the ending; 0: whatever played before.
    int music;
    // Where the party stands after the scene, relative to where it started (facing up).
    int dx, dy;
};

void PrintTo(const SceneCase& c, std::ostream* os) {
    *os << "event " << c.number;
}

std::vector<FlagValue> Armed(std::initializer_list<int> flags) {
    std::vector<FlagValue> out;
    for (int n : flags)
        out.push_back({n, EVENT_FLAG_ARMED});
    return out;
}

const SceneCase kScenes[] = {
    {1036, 3, {{422, 1036, 3}}, Lines({{1, 4}, {11, 42}, {51, 73}}), {{1036, 2}, {109, 1}}, 201, 0, 0},
    {1037, 6, {{102, 1037, 6}}, Lines({{1, 10}, {21, 44}}), {{1037, 2}, {115, 100}, {1110, 1}}, 201, 0, 0},
    {1038, 0, {}, Lines({{1, 8}}), {}, 0, 0, 1},
    {1039, 0, {}, Lines({{1, 3}}), {}, 0, 0, 0},
    {1040, 0, {}, Lines({{1, 11}}), {{1040, 2}}, 0, 0, 0},
    {1110,
     0,
     {},
     Lines({{1, 19}}),
     {{1110, 2}, {1111, 1}, {1112, 1}, {1114, 1}, {131, 1}, {1211, 1}, {1212, 1}, {1213, 1}, {1214, 1}, {1215, 1}},
     0,
     0,
     0},
    {1111, 0, {}, Lines({{1, 20}, {31, 38}, {41, 55}}), {{1111, 2}, {1115, 1}, {118, 1}}, 0, 0, 0},
    {1112, 0, {}, Lines({{1, 25}}), {{1112, 2}, {112, 1}}, 0, 0, 0},
    {1113, 0, {}, Lines({{1, 17}}), {{1113, 2}, {117, 1}}, 0, 0, 0},
    {1114,
     9,
     {{162, 1114, 9}},
     Lines({{1, 16}, {21, 38}}),
     {{1114, 2}, {1116, 1}, {119, 1}, {120, 1}, {121, 1}, {118, 2}},
     201,
     0,
     0},
    {1115, 0, {}, Lines({{1, 9}}), {}, 0, 0, 1},
    {1116, 0, {}, Lines({{1, 7}}), {}, 0, 0, 1},
    {1211, 0, {}, Lines({{1, 12}}), {{1211, 2}}, 0, 0, 0},
    {1212, 1, {}, Lines({{1, 16}}), {{1212, 2}}, 0, 0, 0},
    {1213, 0, {}, Lines({{1, 4}, {11, 35}, {41, 51}, {61, 66}}), {{1213, 2}, {122, 1}}, 0, 0, 0},
    {1214, 0, {}, Lines({{1, 14}}), {{1214, 2}}, 0, 0, 0},
    // The second battle keeps the first one's level.
    {1215,
     14,
     {{342, 121501, 14}, {652, 121502, 14}},
     Lines({{1, 34}, {41, 65}, {71, 130}}),
     {{1215, 2}, {132, 1}, {107, 2}, {116, 2}, {1112, 2}},
     201,
     0,
     0},
    {1216, 0, {}, {}, {}, 0, 0, 0},
};

// The shared story fixture on the first dungeon, with character 15 alone in the formation.
class FirstDungeonStoryTest : public StoryEventTest {
protected:
    void SetUp() override {
        StoryEventTest::SetUp();
        world.dungeon->dungeonNo = 1;
        world.party->formation[0] = 15;
        world.party->formation[1] = 0;
    }
};

class FirstDungeonSceneTest : public FirstDungeonStoryTest, public ::testing::WithParamInterface<SceneCase> {
protected:
    void SetUp() override { FirstDungeonStoryTest::SetUp(); }
    void TearDown() override { FirstDungeonStoryTest::TearDown(); }
};

TEST_P(FirstDungeonSceneTest, PlaysItsLinesAndBattlesAndLeavesOnlyItsFlags) {
    const SceneCase& c = GetParam();
    // A counter in the middle of its range, to show that 01037 stops it whatever it was.
    events->flags[115] = 50;
    std::unique_ptr<CEvent> e = Start(c.number, c.param);
    ASSERT_NE(e, nullptr);
    std::vector<int> expected(std::begin(events->flags), std::end(events->flags));
    for (const FlagValue& f : c.flags)
        expected[static_cast<size_t>(f.flag)] = f.value;
    const int musicBefore = sys->bgmId;

    const Run run = Play(*e);
    ASSERT_EQ(run.result, EVENT_FINISHED);
    EXPECT_EQ(run.shown, c.shownLines);
    ASSERT_EQ(run.battles.size(), c.battles.size());
    for (size_t i = 0; i < c.battles.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(run.battles[i].handOverStep, c.battles[i].handOverStep);
        EXPECT_EQ(run.battles[i].battleId, c.battles[i].battleId);
        EXPECT_EQ(run.battles[i].level, c.battles[i].level);
        EXPECT_EQ(run.frameCountersAtHandOver[i], 220);
    }
    for (int n = 0; n < CEventManager::FLAG_COUNT; ++n)
        EXPECT_EQ(events->flags[n], expected[static_cast<size_t>(n)]) << "flag " << n;
    EXPECT_EQ(sys->bgmId, c.music != 0 ? c.music : musicBefore);
    EXPECT_EQ(sys->bgmPercent, 100);
    EXPECT_EQ(world.dungeon->x, kStartX + c.dx);
    EXPECT_EQ(world.dungeon->y, kStartY + c.dy);
    if (c.number == 1216) {
        EXPECT_EQ(run.frames, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Events, FirstDungeonSceneTest, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::to_string(info.param.number); });

// A scene that keeps the town going counts on the hub's counter wherever the town stands; a facility's own counter
// waits for the scene's end. The others leave both alone.
TEST_F(FirstDungeonStoryTest, OnlyTheHubCounterGoesOnUnderAScene) {
    struct Case {
        int number;
        int facility;
        bool counts;
    };
    for (const Case& c :
         {Case{1213, FACILITY_HUB, true}, Case{1213, FACILITY_BASE, true}, Case{1212, FACILITY_BASE, false}}) {
        SCOPED_TRACE(testing::Message() << c.number << " at " << c.facility);
        world.town->facility = c.facility;
        world.town->hubTimer = 3;
        world.town->facilityTimer = 5;
        std::unique_ptr<CEvent> e = Start(c.number, 0);
        ASSERT_NE(e, nullptr);
        for (int f = 1; f <= 100; ++f)
            ASSERT_EQ(Update(*e), EVENT_CONTINUE);
        EXPECT_EQ(world.town->hubTimer, c.counts ? 103 : 3);
        EXPECT_EQ(world.town->facilityTimer, 5);
    }
}

// The barriers move the party one cell on the 60th frame of their ending, under full cover: 01038 always down,
// 01115 and 01116 against the facing; the flag stays armed, so the next step onto the marker plays them again.
TEST_F(FirstDungeonStoryTest, PushBackMovesOneCellOnTheSixtiethEndingFrame) {
    struct Case {
        int number;
        int facing;
        int dx, dy;
    };
    const Case cases[] = {
        {1038, FACING_RIGHT, 0, 1}, {1038, FACING_DOWN, 0, 1}, {1115, FACING_UP, 0, 1},   {1115, FACING_RIGHT, -1, 0},
        {1115, FACING_DOWN, 0, -1}, {1115, FACING_LEFT, 1, 0}, {1116, FACING_LEFT, 1, 0}, {1116, FACING_DOWN, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " facing " << c.facing);
        CDungeon& d = *world.dungeon;
        d.x = kStartX;
        d.y = kStartY;
        d.facing = c.facing;
        std::unique_ptr<CEvent> e = Start(c.number, 0);
        ASSERT_NE(e, nullptr);
        int result = EVENT_CONTINUE;
        for (int frame = 0; frame < 5000 && e->step < EVENT_STEP_ENDING; ++frame)
            result = Update(*e);
        ASSERT_EQ(result, EVENT_CONTINUE);
        ASSERT_GE(e->step, EVENT_STEP_ENDING);
        while (e->frame < 59)
            ASSERT_EQ(Update(*e, false), EVENT_CONTINUE);
        EXPECT_EQ(d.x, kStartX);
        EXPECT_EQ(d.y, kStartY);
        Update(*e, false);
        EXPECT_EQ(d.x, kStartX + c.dx);
        EXPECT_EQ(d.y, kStartY + c.dy);
        while (e->frame < 89)
            ASSERT_EQ(Update(*e, false), EVENT_CONTINUE);
        EXPECT_EQ(Update(*e, false), EVENT_FINISHED);
        EXPECT_EQ(events->flags[c.number], EVENT_FLAG_ARMED);
    }
}

// Character 15 takes the first empty entry on frame 60 of its introduction (unless it already stands in the
// formation or none is empty) and the ending empties every entry that holds it, leaving the others in place.
TEST_F(FirstDungeonStoryTest, CharacterFifteenFillsTheFirstEmptyEntryForTheSecondBattleAndLeavesAtTheEnding) {
    using Formation = std::array<int, 12>;
    struct Case {
        const char* name;
        Formation before;
        Formation duringSecondBattle;
        Formation after;
    };
    const Case cases[] = {
        {"front row gap",
         {1, 2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0},
         {1, 2, 15, 3, 0, 0, 0, 0, 0, 0, 0, 0},
         {1, 2, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"full without it",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"already there",
         {1, 0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0},
         {1, 0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0},
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CParty& party = *world.party;
        std::copy(c.before.begin(), c.before.end(), party.formation);
        std::unique_ptr<CEvent> e = Start(1215, 14);
        ASSERT_NE(e, nullptr);
        for (int frame = 0; frame < 20000 && !(e->step == 651 && e->frame == 59); ++frame) {
            Update(*e);
            if (sys->scene == SCENE_BATTLE) sys->scene = SCENE_DUNGEON;
        }
        ASSERT_EQ(e->step, 651);
        EXPECT_TRUE(std::equal(c.before.begin(), c.before.end(), party.formation));
        Update(*e);
        EXPECT_TRUE(std::equal(c.duringSecondBattle.begin(), c.duringSecondBattle.end(), party.formation));
        const Run run = Play(*e);
        ASSERT_EQ(run.result, EVENT_FINISHED);
        ASSERT_EQ(run.battles.size(), 1u);
        // The battle was set up with the formation that character 15 joined.
        EXPECT_TRUE(std::equal(c.duringSecondBattle.begin(), c.duringSecondBattle.end(), world.battle->savedFormation));
        EXPECT_TRUE(std::equal(c.after.begin(), c.after.end(), party.formation));
    }
}

// Character 15 stands in the formation for the second battle without joining, so the defeat screen's menu can put
// sub-equipment on it. The ending only takes it out of the formation: it keeps what it wears, nothing goes to stock,
// and 09111, which makes it join again, brings it back wearing the same.
TEST_F(FirstDungeonStoryTest, CharacterFifteenKeepsWhatTheMenuPutOnItUntilItJoinsAgain) {
    using Slots = std::array<int, 3>;
    struct Case {
        const char* name;
        Slots worn;
        int joined;
    };
    const Case cases[] = {
        {"two items", {3, 0, 7}, 0},
        {"the same item twice", {3, 3, 0}, 0},
        {"nothing worn", {0, 0, 0}, 0},
        {"a member", {3, 0, 7}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CParty& party = *world.party;
        const int before[12] = {1, 2, 0, 3};
        std::copy(std::begin(before), std::end(before), party.formation);
        party.joined[15] = c.joined;
        CCharacter& guest = *party.Character(15);
        std::fill(std::begin(guest.subEquip), std::end(guest.subEquip), 0);
        itemCount[3] = itemCount[7] = 1;
        std::unique_ptr<CEvent> e = Start(1215, 14);
        ASSERT_NE(e, nullptr);
        for (int frame = 0; frame < 20000 && !(e->step == 652); ++frame) {
            Update(*e);
            if (sys->scene == SCENE_BATTLE) sys->scene = SCENE_DUNGEON;
        }
        ASSERT_EQ(e->step, 652);
        ASSERT_EQ(party.FindFormationSlot(15), 2);
        std::copy(c.worn.begin(), c.worn.end(), guest.subEquip);
        ASSERT_EQ(Play(*e).result, EVENT_FINISHED);
        EXPECT_EQ(party.FindFormationSlot(15), -1);
        EXPECT_TRUE(std::equal(c.worn.begin(), c.worn.end(), guest.subEquip));
        EXPECT_EQ(itemCount[3], 1);
        EXPECT_EQ(itemCount[7], 1);
        std::unique_ptr<CEvent> join = Start(9111, 0);
        ASSERT_NE(join, nullptr);
        ASSERT_EQ(Play(*join).result, EVENT_FINISHED);
        EXPECT_EQ(party.joined[15], 1);
        EXPECT_TRUE(std::equal(c.worn.begin(), c.worn.end(), guest.subEquip));
        EXPECT_EQ(itemCount[3], 1);
        EXPECT_EQ(itemCount[7], 1);
    }
    itemCount[3] = itemCount[7] = 0;
}

// 01213 makes character 14 join at level 1 with the party's experience and no skill points of its own; a
// character that has joined already is left as it is.
TEST_F(FirstDungeonStoryTest, CharacterFourteenJoinsAtLevelOneUnlessAlreadyJoined) {
    struct Case {
        bool joinedBefore;
        int levelBefore;
        int levelAfter;
    };
    for (const Case& c : {Case{false, 7, 1}, Case{true, 20, 20}}) {
        SCOPED_TRACE(c.joinedBefore);
        CParty& party = *world.party;
        CCharacter& ferna = *party.characters[14];
        party.joined[14] = c.joinedBefore ? 1 : 0;
        ferna.level = c.levelBefore;
        ferna.rewardedLevel = c.levelBefore;
        const int pointsBefore = ferna.treeMPoints;
        const std::array<int, 12> formationBefore = [&] {
            std::array<int, 12> f{};
            std::copy(std::begin(party.formation), std::end(party.formation), f.begin());
            return f;
        }();
        std::unique_ptr<CEvent> e = Start(1213, 0);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(Play(*e).result, EVENT_FINISHED);
        EXPECT_NE(party.joined[14], 0);
        EXPECT_EQ(ferna.level, c.levelAfter);
        EXPECT_EQ(ferna.rewardedLevel, c.levelAfter);
        EXPECT_EQ(ferna.treeMPoints, pointsBefore);
        EXPECT_TRUE(std::equal(formationBefore.begin(), formationBefore.end(), party.formation));
        EXPECT_EQ(events->flags[122], EVENT_FLAG_ARMED);
    }
}

// The introduction of 01213 cannot be left before its 120th frame, however often OK is pressed.
TEST_F(FirstDungeonStoryTest, CharacterFourteenIntroductionLastsAtLeast120Frames) {
    std::unique_ptr<CEvent> e = Start(1213, 0);
    ASSERT_NE(e, nullptr);
    int introFrames = 0;
    for (int frame = 0; frame < 20000 && e->step < EVENT_STEP_ENDING; ++frame) {
        Update(*e);
        if (e->step == 661) introFrames = e->frame;
    }
    // OK on frame 120 left it at once.
    EXPECT_EQ(introFrames, 119);
    EXPECT_EQ(e->step, EVENT_STEP_ENDING);
}

// 01036's storm lasts 24 frames with two sparks on each and a shake weakening from 19 to 1, then still; the music
// fades to silence by frame 50 of the curtain and the talk's music starts at full volume on frame 60.
TEST_F(FirstDungeonStoryTest, FirstBossStormShakesForNineteenFramesAndTheMusicChangesUnderTheCurtain) {
    std::unique_ptr<CEvent> e = Start(1036, 3);
    ASSERT_NE(e, nullptr);
    sys->bgmPercent = 100;
    std::vector<int> shakes;
    int percentAt50 = -1, percentAt59 = -1, musicAt60 = 0, percentAt60 = -1, stormFrames = 0;
    for (int frame = 0; frame < 5000 && e->step <= 42; ++frame) {
        Update(*e);
        if (e->step == 41 && e->frame == 50) percentAt50 = sys->bgmPercent;
        if (e->step == 41 && e->frame == 59) percentAt59 = sys->bgmPercent;
        if (e->step == 41 && e->frame == 60) {
            musicAt60 = sys->bgmId;
            percentAt60 = sys->bgmPercent;
        }
        if (e->step == 42 && e->frame >= 1) {
            shakes.push_back(sys->shakeRequest);
            stormFrames = e->frame;
        }
    }
    EXPECT_EQ(e->step, 110);
    EXPECT_EQ(stormFrames, 23);
    EXPECT_EQ(percentAt50, 0);
    EXPECT_EQ(percentAt59, 0);
    EXPECT_EQ(musicAt60, 206);
    EXPECT_EQ(percentAt60, 100);
    // The 24th frame moved the scene on, so 23 frames were seen in step 42, and the last one's shake with them.
    const std::vector<int> expected = {19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0};
    EXPECT_EQ(shakes, expected);
    EXPECT_EQ(sys->shakeRequest, 0);
}

// 01037 fades the floor's music out by two a frame in its opening (silent from frame 50) and starts the talk's music
// at full volume on frame 90; its ending fades by three a frame and starts the floor's music at full volume on
// frame 30.
TEST_F(FirstDungeonStoryTest, SecondBossFadesTheMusicInItsOpeningAndItsEnding) {
    CheckMusicTimeline(1037, 0, 10, 201, {{1, 201, 98}, {49, 201, 2}, {50, 201, 0}, {89, 201, 0}, {90, 206, 100}});
    CheckMusicTimeline(1037, EVENT_STEP_ENDING, EVENT_STEP_ENDING, 206, {{1, 206, 97}, {29, 206, 13}, {30, 201, 100}});
}

// 01114's two flashes, whatever is pressed: the white box rises and falls on its own frames (10 x f, from 30 on
// 450 - 5 x f; 8 x f, from 100 on 580 - 3 x f), two rising sparks a frame up to frame 99 of the first and 199 of the
// second, the sound on each first frame, the new form at once under the first, slot 11 emptied in the second; the
// talk's music from line 3 and the ending's fade into the floor's music.
TEST_F(FirstDungeonStoryTest, SecondFloorBossFlashesSparksAndFormsByFrame) {
    struct Case {
        int step, frame, flash, sparks;
    };
    const Case cases[] = {
        {61, 1, 10, 2},     {61, 29, 255, 2},  {61, 45, 225, 2},  {61, 89, 5, 2},
        {61, 90, 0, 2},     {61, 99, 0, 2},    {61, 100, 0, 0},   {61, 120, 0, 0},
        {221, 1, 8, 2},     {221, 31, 248, 2}, {221, 99, 255, 2}, {221, 100, 255, 2},
        {221, 150, 130, 2}, {221, 193, 1, 2},  {221, 199, 0, 2},  {221, 200, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " frame " << c.frame);
        const EffectFrame got = PlayEffect(1114, c.step, c.frame);
        ExpectBoxes(got.boxes, {kVeil, {kWhiteColour, plat::kBlendAdd, c.flash}});
        EXPECT_EQ(static_cast<int>(got.sparks.size()), c.sparks);
        for (const SystemParticle& p : got.sparks)
            EXPECT_EQ((std::array<int, 3>{p.haloRed, p.haloGreen, p.haloBlue}), (std::array<int, 3>{150, 0, 255}));
    }

    const PortraitCase portraits[] = {
        {1114, 61, 29, {}},
        {1114, 61, 30, {{2, 204, 0}}},
        {1114, 221, 99, {}},
        {1114, 221, 100, {{11, 0, 112}}},
        {1114, 221, 250, {{11, 0, 112}}, kPresetLine, kAllSlots, 230},
    };
    for (const PortraitCase& c : portraits)
        CheckPortraitCase(c);

    for (const auto& [step, frame, sounds] :
         {std::tuple{61, 1, std::vector<int>{0}}, std::tuple{61, 2, std::vector<int>{}},
          std::tuple{221, 1, std::vector<int>{0}}, std::tuple{221, 100, std::vector<int>{}}})
        EXPECT_EQ(SoundsOfFrame(1114, step, frame), sounds) << "step " << step << " frame " << frame;

    CheckMusicTimeline(1114, 30, 30, 201, {{1, 206, 100}});
    CheckMusicTimeline(1114, EVENT_STEP_ENDING, EVENT_STEP_ENDING, 206, {{1, 206, 97}, {29, 206, 13}, {30, 201, 100}});
}

// 01036's sparks draw their numbers in the particle's order, then the pool its own two: the column on the right (x,
// speed, turn, scale, scale divisor) on every frame of steps 171 to 421 before the step's own work, none before and
// none from the hand-over on; the storm's two from the left edge (y, speed, turn, scale, scale divisor) on each frame
// of step 42; the rising pairs of step 171 and the build-up's five (RandomSigned(n) draws R(2n)).
TEST_F(FirstDungeonStoryTest, FirstBossSparksDrawTheirFieldsInOrder) {
    using Bounds = std::vector<int>;
    const Bounds column = {480, 10000, 66, 2400, 2, 35999, 400};
    const Bounds storm = {1080, 32000, 66, 4000, 2, 35999, 400};
    const Bounds rising = {1920, 500, 66, 2400, 2, 35999, 400}; // on the step's first frame
    const Bounds buildUp = {1920, 20000, 66, 2400, 2, 35999, 400};
    struct Case {
        int step, frame;
        std::vector<const Bounds*> sparks;
    };
    const Case cases[] = {
        {41, 30, {}},
        {42, 3, {&storm, &storm}},
        {170, 2, {}},
        {171, 1, {&column, &rising, &rising}},
        {171, 100, {&column}},
        {300, 2, {&column}},
        {421, 5, {&column, &buildUp, &buildUp, &buildUp, &buildUp, &buildUp}},
        {423, 2, {}},
    };
    std::unique_ptr<CEvent> e = Start(1036, 3);
    ASSERT_NE(e, nullptr);
    Update(*e, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " frame " << c.frame);
        e->step = c.step;
        e->frame = c.frame - 1;
        plat::ArmRandLog(200);
        Update(*e, false);
        plat::DisarmRandLog();
        Bounds expected, bounds;
        for (const Bounds* spark : c.sparks)
            expected.insert(expected.end(), spark->begin(), spark->end());
        for (const plat::RandDraw& d : plat::GetRandLog())
            bounds.push_back(d.bound);
        EXPECT_EQ(bounds, expected);
    }
}

// 01029's cyan burst by the frame: the additive glow rising 3 a frame to frame 40 and holding 120 to frame 160, the
// black rising from frame 100 (5 x f - 500, clamped) to cover it, the shake of 10 and two falling sparks a frame from
// frame 41 (to 160 and 140), the sound on frame 41. The falls and, over steps 252 to 500, the drifting sparks draw
// their numbers in the particle's order (RandomSigned(n) draws R(2n)), then the pool its own two.
TEST_F(FirstDungeonStoryTest, FirstPartyBurstGlowsRainsAndShakesByFrame) {
    constexpr uint32_t kCyan = 0x00C8FF;
    const auto cyan = [](int param) { return Box{kCyan, plat::kBlendAdd, param}; };
    const auto black = [](int param) { return Box{0x000000, plat::kBlendAlpha, param}; };
    struct Case {
        int frame;
        std::vector<Box> boxes;
        int shake, falls;
    };
    const Case cases[] = {
        {1, {kVeil, cyan(3)}, 0, 0},
        {40, {kVeil, cyan(120)}, 0, 0},
        {41, {kVeil, cyan(120)}, 10, 2},
        {99, {kVeil, cyan(120)}, 10, 2},
        {100, {kVeil, cyan(120), black(0)}, 10, 2},
        {140, {kVeil, cyan(120), black(200)}, 10, 2},
        {141, {kVeil, cyan(120), black(205)}, 10, 0},
        {160, {kVeil, cyan(120), black(255)}, 10, 0},
        {161, {kVeil, black(255)}, 0, 0},
        {259, {kVeil, black(255)}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        const EffectFrame got = PlayEffect(1029, 251, c.frame);
        ExpectBoxes(got.boxes, c.boxes);
        EXPECT_EQ(got.shake, c.shake);
        EXPECT_EQ(got.overlaySparks, c.falls);
        for (const SystemParticle& p : sys->overlayParticles) {
            if (p.age == 0) continue;
            EXPECT_EQ((std::array<int, 6>{p.bodyRed, p.bodyGreen, p.bodyBlue, p.speedDivisor, p.direction, p.alpha}),
                      (std::array<int, 6>{0, 200, 255, 115, 9000, 1200}));
            EXPECT_EQ(p.alphaStep, -40);
        }
    }
    for (const auto& [frame, sounds] : {std::pair{40, std::vector<int>{}}, std::pair{41, std::vector<int>{0}}})
        EXPECT_EQ(SoundsOfFrame(1029, 251, frame), sounds) << "frame " << frame;

    using Bounds = std::vector<int>;
    const Bounds fall = {1920, 108, 40000, 66, 10000, 2, 35999, 400};
    const Bounds drift = {3840, 2160, 2000, 5, 6000, 240, 2000, 2, 2000, 20, 35999, 400};
    struct Draws {
        int step, frame;
        std::vector<const Bounds*> sparks;
    };
    const Draws draws[] = {
        {251, 40, {}},  {251, 41, {&fall, &fall}}, {251, 140, {&fall, &fall}},
        {251, 141, {}}, {252, 1, {&drift}},        {500, 2, {&drift}},
        {501, 2, {}},
    };
    std::unique_ptr<CEvent> e = Start(1029, 0);
    ASSERT_NE(e, nullptr);
    for (const Draws& c : draws) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " frame " << c.frame);
        Bounds expected;
        for (const Bounds* spark : c.sparks)
            expected.insert(expected.end(), spark->begin(), spark->end());
        EXPECT_EQ(DrawBoundsOfFrame(*e, c.step, c.frame), expected);
    }
}

// The flashes rise up to their pivot and fall from it, clamped to what the platform draws; a curtain clears the
// scene on its change frame only and moves on on its end frame.
TEST_F(FirstDungeonStoryTest, FlashesAndCurtainsFollowTheirFrames) {
    struct FlashCase {
        storyframe::Flash flash;
        int frame;
        int strength;
    };
    const storyframe::Flash vanishing = {.rise = 8, .pivot = 100, .base = 580, .fall = 3};
    const storyframe::Flash fading = {.base = 160, .fall = 4};
    const FlashCase flashes[] = {
        {vanishing, 1, 8},     {vanishing, 31, 248},  {vanishing, 32, 255}, {vanishing, 99, 255},
        {vanishing, 100, 255}, {vanishing, 150, 130}, {vanishing, 193, 1},  {vanishing, 194, 0},
        {fading, 1, 156},      {fading, 39, 4},       {fading, 40, 0},      {fading, 60, 0},
    };
    for (const FlashCase& c : flashes)
        EXPECT_EQ(storyframe::FlashStrength(c.flash, c.frame), c.strength) << c.frame;
    // 01111's white flash: 6 a frame, then 400 - 10 x frame from frame 20.
    const struct { int frame, strength; } whiteFlash[] = {{10, 60}, {19, 114}, {20, 200}, {30, 100}};
    for (const auto& c : whiteFlash) {
        SCOPED_TRACE(testing::Message() << "01111 frame " << c.frame);
        ExpectBoxes(PlayEffect(1111, 201, c.frame).boxes, {kVeil, {kWhiteColour, plat::kBlendAdd, c.strength}});
    }

    std::unique_ptr<CEvent> e = Start(1213, 0);
    ASSERT_NE(e, nullptr);
    const storyframe::Curtain curtain = {.rate = 15, .pivot = 60, .change = 60, .end = 120, .next = 110};
    e->step = 41;
    e->currentLine = 4;
    e->SetPortrait(11, 1);
    for (int f = 1; f <= 120; ++f) {
        e->frame = f;
        storyframe::RunCurtain(*e, curtain);
        const bool cleared = f >= 60;
        ASSERT_EQ(e->currentLine == 0, cleared) << f;
        ASSERT_EQ(e->portraits[11].id == 0, cleared) << f;
        ASSERT_EQ(e->step, f < 120 ? 41 : 110) << f;
    }
    EXPECT_EQ(e->frame, 0);
}

// 01111's pause empties slots 7 to 11 ten frames apart and lasts 110 frames; 01213's curtains rise 15 a frame to
// frame 60 and fall from 300 after it.
TEST_F(FirstDungeonStoryTest, ShortScenesEmptyTheirSlotsAndDrawTheirCurtainsByFrame) {
    const PortraitCase portraits[] = {
        {1111, 381, 9, {}},
        {1111, 381, 10, {{7, 0, 21}}},
        {1111, 381, 20, {{7, 0, 21}, {8, 0, 109}}},
        {1111, 381, 50, {{7, 0, 21}, {8, 0, 109}, {9, 0, 110}, {10, 0, 111}, {11, 0, 112}}},
        {1111,
         381,
         110,
         {{7, 0, 21}, {8, 0, 109}, {9, 0, 110}, {10, 0, 111}, {11, 0, 112}},
         kPresetLine,
         kAllSlots,
         410},
    };
    for (const PortraitCase& c : portraits)
        CheckPortraitCase(c);

    const struct {
        int step, frame, opacity;
    } curtains[] = {{41, 10, 150}, {41, 60, 255}, {351, 70, 150}, {511, 79, 15}, {511, 80, 0}};
    for (const auto& c : curtains) {
        SCOPED_TRACE(testing::Message() << "01213 step " << c.step << " frame " << c.frame);
        ExpectBoxes(PlayEffect(1213, c.step, c.frame).boxes, {kVeil, {0x000000, plat::kBlendAlpha, c.opacity}});
    }
}

// 01214's picture fades in at 5 x frame - 5, holds, fades out at 900 - 5 x frame from frame 120, drawn at (0, 0) in
// alpha blend; the interlude still lasts to frame 210.
TEST_F(FirstDungeonStoryTest, StoryEvent01214PictureFadesOnItsFrames) {
    const struct {
        int frame, alpha;
    } cases[] = {{1, 0}, {20, 95}, {52, 255}, {119, 255}, {120, 255}, {130, 250}, {179, 5}, {180, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        std::unique_ptr<CEvent> e = Start(1214, 0);
        ASSERT_NE(e, nullptr);
        Update(*e, false);
        plat::DeleteImage(e->images[0]);
        e->images[0] = plat::MakeScreen(64, 64, true);
        e->step = 21;
        e->frame = 0;
        for (int f = 1; f < c.frame; ++f)
            Update(*e, false);
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        Update(*e, false);
        plat::EnableDrawLog(false);
        int drawn = 0;
        for (const plat::DrawLogEntry& d : plat::GetDrawLog()) {
            if (d.op != "DrawGraph" || d.image != e->images[0]) continue;
            ++drawn;
            EXPECT_EQ(d.blendMode, plat::kBlendAlpha);
            EXPECT_EQ(d.blendParam, c.alpha);
            ASSERT_GE(d.ints.size(), 2u);
            EXPECT_EQ(d.ints[0], 0);
            EXPECT_EQ(d.ints[1], 0);
        }
        plat::ClearDrawLog();
        EXPECT_EQ(drawn, 1);
        EXPECT_EQ(e->step, 21);
    }
    std::unique_ptr<CEvent> e = Start(1214, 0);
    ASSERT_NE(e, nullptr);
    Update(*e, false);
    e->step = 21;
    e->frame = 0;
    for (int f = 1; f < 210; ++f)
        Update(*e, false);
    EXPECT_EQ(e->step, 21);
    Update(*e, false);
    EXPECT_EQ(e->step, 30);
}

// 01027's vision: the first picture descends at the right, stays, leaves upwards and comes back larger at the centre;
// the second closes in over it; the light swells, pulses and whitens the screen, while the sparks around the
// picture rise in the overlay pool.
TEST_F(FirstDungeonStoryTest, PrologueVisionLayersFollowTheirStepsAndFrames) {
    struct Picture {
        int image, x, y;
        double scale;
        int blend, param; // param -1: not looked at
    };
    const auto white = [](int blend, int param) { return Box{kWhiteColour, blend, param}; };
    const Box pulse = {0xC800FF, plat::kBlendAdd, 90};
    struct Case {
        int step, frame;
        std::vector<Picture> pictures;
        std::vector<Box> boxes;
        int overlaySparks;
    };
    constexpr int kAlpha = plat::kBlendAlpha, kNone = plat::kBlendNone;
    const Case cases[] = {
        {181, 40, {{0, 1536, 405, 0.7, kAlpha, 160}}, {kVeil}, 1},
        {200, 1, {{0, 1536, 540, 0.7, kNone, -1}}, {kVeil}, 1},
        {251, 30, {{0, 1536, 405, 0.7, kAlpha, 75}}, {kVeil}, 1},
        {251, 150, {{0, 960, 329, 1.0, kAlpha, 90}}, {kVeil}, 0},
        {252, 16, {{0, 960, 540, 1.0, kNone, -1}}, {kVeil, pulse}, 0},
        {252, 100, {{0, 960, 540, 1.0, kNone, -1}}, {kVeil, white(plat::kBlendAdd, 120)}, 0},
        {253, 60, {{0, 960, 540, 1.0, kNone, -1}, {1, 960, 540, 2.6, kAlpha, 60}}, {kVeil, white(kNone, 255)}, 1},
        {253, 200, {{0, 960, 540, 1.0, kNone, -1}, {1, 960, 540, 2.0, kNone, -1}}, {kVeil, white(kNone, 255)}, 1},
        {254,
         100,
         {{0, 960, 540, 1.0, kNone, -1}, {1, 960, 540, 2.0, kNone, -1}},
         {kVeil, white(kNone, 255), {0x000000, kAlpha, 100}},
         2},
        {254, 241, {}, {kVeil, {0x000000, kAlpha, 241}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " frame " << c.frame);
        const EffectFrame got = PlayEffect(1027, c.step, c.frame);
        ExpectBoxes(got.boxes, c.boxes);
        EXPECT_EQ(got.overlaySparks, c.overlaySparks);
        std::vector<plat::DrawLogEntry> pictures;
        for (const plat::DrawLogEntry& d : got.pictures)
            if (d.image >= 0) pictures.push_back(d);
        ASSERT_EQ(pictures.size(), c.pictures.size());
        for (size_t i = 0; i < pictures.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "picture " << i);
            const Picture& w = c.pictures[i];
            const plat::DrawLogEntry& d = pictures[i];
            EXPECT_EQ(d.image, w.image);
            ASSERT_GE(d.ints.size(), 2u);
            ASSERT_GE(d.reals.size(), 2u);
            EXPECT_EQ(d.ints[0], w.x);
            EXPECT_EQ(d.ints[1], w.y);
            EXPECT_NEAR(d.reals[0], w.scale, 1e-9);
            EXPECT_EQ(d.reals[1], 0.0);
            EXPECT_EQ(d.blendMode, w.blend);
            if (w.param >= 0) {
                EXPECT_EQ(d.blendParam, w.param);
            }
        }
    }

    // A spark around the picture takes its random parts in its fields' order and adds them to its bases.
    std::unique_ptr<CEvent> e = Start(1027, 0);
    ASSERT_NE(e, nullptr);
    Update(*e, false);
    e->step = 200;
    e->frame = 0;
    for (SystemParticle& p : sys->overlayParticles)
        p.age = 0;
    plat::ArmRandLog(64);
    Update(*e, false);
    plat::DisarmRandLog();
    const std::vector<plat::RandDraw>& log = plat::GetRandLog();
    std::vector<int> bounds;
    for (const plat::RandDraw& d : log)
        bounds.push_back(d.bound);
    ASSERT_EQ(bounds, (std::vector<int>{640, 640, 5000, 7, 120, 2000, 2, 2000, 20, 35999, 400}));
    const SystemParticle* spark = nullptr;
    for (const SystemParticle& p : sys->overlayParticles)
        if (p.age > 0) spark = &p;
    ASSERT_NE(spark, nullptr);
    const auto r = [&](size_t i) { return log[i].result; };
    EXPECT_EQ(
        (std::array<int, 10>{spark->x, spark->y, spark->speed, spark->speedDivisor, spark->direction,
                             spark->directionStep, spark->scale, spark->scaleDivisor, spark->alpha, spark->alphaStep}),
        (std::array<int, 10>{(1536 + 320 - r(0)) * 100, (540 + 320 - r(1)) * 100, 500 + r(2), 108 + r(3), -9000,
                             60 - r(4), 50 + r(5), 102 + r(6), 1000 + r(7), -(20 + r(8))}));
    EXPECT_EQ((std::array<int, 3>{spark->bodyRed, spark->bodyGreen, spark->bodyBlue}),
              (std::array<int, 3>{150, 0, 255}));
}

// A rising spark of a burst draws x, speed, turn, scale and scale divisor in this order, whichever ranges it uses,
// then the pool its own two; the white box and the peak draw nothing.
TEST_F(FirstDungeonStoryTest, BurstSparksDrawTheirFieldsInOrder) {
    using Bounds = std::vector<int>;
    struct BurstCase {
        storyframe::LightBurst burst;
        int frame;
        Bounds spark;
    };
    const BurstCase cases[] = {
        {{.colour = storyframe::kViolet, .end = 160, .next = 20}, 7, {1920, 3500, 66, 2400, 2}},
        {{.colour = storyframe::kViolet, .speedB = true, .scaleB = true, .end = 160, .next = 20},
         7,
         {1920, 20000, 66, 2400, 2}},
        {{.colour = storyframe::kViolet, .sparksPerFrame = 3, .end = 160, .next = 20}, 1, {1920, 500, 66, 2400, 2}},
        {{.colour = storyframe::kViolet,
          .scaleRange =
              [](int) {
                  return storyframe::SparkScale{900, 5000};
              },
          .end = 160,
          .next = 20},
         2,
         {1920, 1000, 66, 5000, 2}},
    };
    std::unique_ptr<CEvent> e = Start(1213, 0);
    ASSERT_NE(e, nullptr);
    for (const BurstCase& c : cases) {
        Bounds expected;
        for (int i = 0; i < c.burst.sparksPerFrame; ++i) {
            expected.insert(expected.end(), c.spark.begin(), c.spark.end());
            expected.insert(expected.end(), {35999, 400});
        }
        e->step = 11;
        e->frame = c.frame;
        plat::ArmRandLog(expected.size() + 1);
        storyframe::RunLightBurst(*e, c.burst);
        plat::DisarmRandLog();
        Bounds bounds;
        for (const plat::RandDraw& d : plat::GetRandLog())
            bounds.push_back(d.bound);
        EXPECT_EQ(bounds, expected) << c.frame;
    }
}

// Town scene 131 is due once the floor's light is lit, whether or not 01110 has run; when the party lit the light
// first, the scene has played by the time 01110 ends, and arming it again would replay it and everything it arms.
TEST_F(FirstDungeonStoryTest, StoryEvent01110ArmsTownScene131OnlyWhileItHasNotPlayed) {
    struct Case {
        int before;
        int after;
        int hubScene;
    };
    for (const Case& c : {Case{EVENT_FLAG_LOCKED, EVENT_FLAG_ARMED, 131}, Case{EVENT_FLAG_ARMED, EVENT_FLAG_ARMED, 131},
                          Case{EVENT_FLAG_DONE, EVENT_FLAG_DONE, 0}, Case{100, 100, 0}}) {
        SCOPED_TRACE(testing::Message() << "flag 131 at " << c.before);
        std::fill(std::begin(events->flags), std::end(events->flags), 0);
        events->flags[1100] = EVENT_FLAG_DONE;
        events->flags[131] = c.before;
        std::unique_ptr<CEvent> e = Start(1110, 0);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(Play(*e).result, EVENT_FINISHED);
        EXPECT_EQ(events->flags[131], c.after);
        EXPECT_EQ(events->flags[1111], EVENT_FLAG_ARMED);
        EXPECT_EQ(events->flags[1215], EVENT_FLAG_ARMED);
        EXPECT_EQ(events->DueTownEvent(FACILITY_HUB), c.hubScene);
    }
}

// The barrier 01115 is opened by town scene 131 and town event 118 closed by the floor's boss; a party that got there
// before 01111 would otherwise find the barrier shut for good and see 118 after the boss.
TEST_F(FirstDungeonStoryTest, StoryEvent01111ArmsOnlyWhatHasNotBeenClosed) {
    struct Case {
        int flag;
        int before;
        int after;
        int gateScene;
    };
    for (const Case& c :
         {Case{1115, EVENT_FLAG_LOCKED, EVENT_FLAG_ARMED, 118}, Case{1115, EVENT_FLAG_DONE, EVENT_FLAG_DONE, 118},
          Case{118, EVENT_FLAG_LOCKED, EVENT_FLAG_ARMED, 118}, Case{118, EVENT_FLAG_DONE, EVENT_FLAG_DONE, 0}}) {
        SCOPED_TRACE(testing::Message() << "flag " << c.flag << " at " << c.before);
        std::fill(std::begin(events->flags), std::end(events->flags), 0);
        events->flags[1101] = EVENT_FLAG_DONE;
        events->flags[c.flag] = c.before;
        std::unique_ptr<CEvent> e = Start(1111, 0);
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(Play(*e).result, EVENT_FINISHED);
        EXPECT_EQ(events->flags[1111], EVENT_FLAG_DONE);
        EXPECT_EQ(events->flags[c.flag], c.after);
        EXPECT_EQ(events->DueTownEvent(FACILITY_GATE), c.gateScene);
    }
}

} // namespace first_dungeon_story_test
