// The prologue's last battle and new start (event 01027) and the forming of the first party (event 01029), run frame
// by frame on the real objects: the lines each shows, the battle hand-over with its MP refill, the resets of the new
// start, the party reset, the three joins and the departure with its flags.
#include "app/World.h"
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace prologue_finale_test {

constexpr int kButtonOk = 0;

// A text file of `count` narration lines, each long enough to be shown.
void WriteLines(int number, int count) {
    std::string bytes;
    for (int n = 1; n <= count; ++n)
        for (char c : "Line " + std::to_string(n) + "\t0\t\r\n") {
            bytes += c;
            bytes += '\0';
        }
    char path[64];
    std::snprintf(path, sizeof path, "Content/txt1/JP/Event/%05d.tsv", number);
    testsupport::WriteBytes(path, bytes);
}

// Lines first..last.
std::set<int> Range(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<int> out;
    for (auto [first, last] : ranges)
        for (int n = first; n <= last; ++n)
            out.insert(n);
    return out;
}

std::vector<int> Row(const int (&row)[12]) {
    return {std::begin(row), std::end(row)};
}

// What a run saw: the lines shown, the frames spent in each step, and the hand-over.
struct Playthrough {
    int result = EVENT_CONTINUE;
    int frames = 0;
    std::set<int> lines;
    std::map<int, int> framesInStep;
    int battles = 0;
    int frameCounterAtHandOver = -1;
};

class PrologueFinaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        sys = world.system.get();
        events = world.eventManager.get();
        party = world.party.get();
        dungeon = world.dungeon.get();
        plat::SetNoRaster(true);
        sys->scene = SCENE_DUNGEON;
        dungeon->dungeonNo = 1;
        dungeon->floorNo = 1;
        WriteLines(1027, 110);
        WriteLines(1029, 125);
    }
    void TearDown() override { plat::SetNoRaster(false); }

    // Plays the event to its end with OK on every frame; a battle it hands over to is won at once.
    Playthrough Play(CEvent& event, int limit = 20000) {
        Playthrough run;
        while (run.result == EVENT_CONTINUE && run.frames < limit) {
            if (sys->scene == SCENE_BATTLE) {
                ++run.battles;
                sys->scene = SCENE_DUNGEON;
                sys->frameCounter = 0;
            }
            const int step = event.step;
            sys->triggered[kButtonOk] = 1;
            ++sys->frameCounter;
            run.result = event.Update();
            ++run.frames;
            ++run.framesInStep[step];
            if (event.currentLine != 0) run.lines.insert(event.currentLine);
            if (sys->scene == SCENE_BATTLE) run.frameCounterAtHandOver = sys->frameCounter;
        }
        sys->triggered[kButtonOk] = 0;
        return run;
    }

    // Runs the first frame (the set-up), then puts the event on frame `frame` - 1 of `step`, so that the next
    // update is that frame.
    std::unique_ptr<CEvent> StartAt(int number, int step, int frame) {
        std::unique_ptr<CEvent> event = events->CreateEvent(0, 0, number, 0, -1);
        if (!event) return event;
        event->Update();
        event->step = step;
        event->frame = frame - 1;
        return event;
    }

    testsupport::ScopedWorkDir dir{"prologue_finale"};
    app::World world;
    CGameSystem* sys = nullptr;
    CEventManager* events = nullptr;
    CParty* party = nullptr;
    CDungeon* dungeon = nullptr;
};

// The whole chain from the last battle to the departure: character 15 alone, then character 1 alone, then 1, 2, 3.
TEST_F(PrologueFinaleTest, TheNewStartLeavesCharacterOneAloneAndTheFirstPartyLeavesAsOneTwoThree) {
    const int formation[12] = {15, 0, 4};
    std::copy(std::begin(formation), std::end(formation), party->formation);
    party->joined[15] = 1;
    for (int id : {3, 4, 15})
        party->Character(id)->mp = 0;
    party->Character(7)->exp = 500;
    party->money = party->totalMoney = 9000;
    party->totalExp = 777;
    party->battlesWon = 7;
    dungeon->automap[10][10] = 1;
    events->flags[1027] = events->flags[1029] = EVENT_FLAG_ARMED;

    std::unique_ptr<CEvent> finale = events->CreateEvent(79, 143, 1027, 36, -1);
    ASSERT_NE(finale, nullptr);
    ASSERT_NE(finale->battle, nullptr);
    const Playthrough first = Play(*finale);
    ASSERT_EQ(first.result, EVENT_FINISHED);
    EXPECT_EQ(first.battles, 1);
    EXPECT_EQ(first.frameCounterAtHandOver, 220);
    EXPECT_EQ(first.framesInStep.at(32), 220);
    EXPECT_EQ(finale->battle->battleId, 1027);
    EXPECT_EQ(Row(finale->battle->savedFormation), Row(formation));
    // Only members of the formation entered the battle with full MP.
    EXPECT_EQ(party->Character(15)->mp, party->Character(15)->stats[STAT_MAX_MP]);
    EXPECT_EQ(party->Character(4)->mp, party->Character(4)->stats[STAT_MAX_MP]);
    EXPECT_EQ(party->Character(3)->mp, 0);
    EXPECT_EQ(first.lines, Range({{1, 3},
                                  {7, 8},
                                  {9, 18},
                                  {19, 22},
                                  {23, 25},
                                  {31, 39},
                                  {42, 51},
                                  {52, 68},
                                  {69, 70},
                                  {71, 74},
                                  {75, 98},
                                  {104, 106}}));

    EXPECT_EQ(events->flags[1027], EVENT_FLAG_DONE);
    EXPECT_EQ(events->flags[1030], EVENT_FLAG_LOCKED);
    EXPECT_EQ(party->money, 100);
    EXPECT_EQ(party->totalMoney, 100);
    EXPECT_EQ(party->totalExp, 0);
    EXPECT_EQ(party->Character(7)->exp, 0);
    EXPECT_EQ((std::array{dungeon->x, dungeon->y, dungeon->facing}), (std::array{76, 74, FACING_UP}));
    EXPECT_EQ(dungeon->automap[10][10], 0);
    EXPECT_EQ(party->joined[15], 0);
    EXPECT_EQ(party->joined[1], 1);
    const std::vector<int> alone = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Row(party->formation), alone);
    EXPECT_EQ(Row(party->formationBackup), alone);
    EXPECT_EQ(sys->shakeRequest, 0);
    finale.reset();

    // The first party forms: no battle, each introduction waits 120 frames for OK, then the departure.
    const int levelOfOne = party->Character(1)->level;
    std::unique_ptr<CEvent> forming = events->CreateEvent(76, 48, 1029, 0, -1);
    ASSERT_NE(forming, nullptr);
    const Playthrough second = Play(*forming);
    ASSERT_EQ(second.result, EVENT_FINISHED_LEAVE_DUNGEON);
    EXPECT_EQ(second.battles, 0);
    for (int step : {1221, 1222, 1223})
        EXPECT_EQ(second.framesInStep.at(step), 120) << step;
    // The steps that wait no key: the opening, the pauses, the dark passages, the burst and the fade after it.
    for (auto [step, frames] : {std::pair{0, 90},
                                {1, 40},
                                {21, 120},
                                {22, 131},
                                {201, 40},
                                {251, 260},
                                {252, 241},
                                {341, 91},
                                {501, 240},
                                {502, 41},
                                {731, 90},
                                {732, 41}})
        EXPECT_EQ(second.framesInStep.at(step), frames) << step;
    EXPECT_EQ(second.framesInStep.at(11223), 61);
    EXPECT_EQ(second.lines, Range({{1, 2}, {6, 20}, {21, 25}, {33, 34}, {35, 50}, {56, 73}, {79, 122}}));
    EXPECT_EQ(Row(party->formation), (std::vector<int>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Row(party->formationBackup), Row(party->formation));
    EXPECT_EQ((std::array{party->joined[1], party->joined[2], party->joined[3], party->joined[15]}),
              (std::array{1, 1, 1, 0}));
    // Character 1 had already joined: the join leaves it as it was.
    EXPECT_EQ(party->Character(1)->level, levelOfOne);
    EXPECT_EQ(party->battlesWon, 0);
    struct Flag {
        int number, value;
    };
    for (Flag f : {Flag{1029, EVENT_FLAG_DONE}, Flag{1030, EVENT_FLAG_ARMED}, Flag{101, EVENT_FLAG_ARMED},
                   Flag{106, EVENT_FLAG_ARMED}, Flag{107, EVENT_FLAG_LOCKED}, Flag{1031, EVENT_FLAG_LOCKED},
                   Flag{1032, EVENT_FLAG_ARMED}, Flag{1038, EVENT_FLAG_ARMED}, Flag{1039, EVENT_FLAG_DONE}})
        EXPECT_EQ(events->flags[f.number], f.value) << f.number;
}

// The new start on frame 360 of the white-out: kill counts taken back but never below 0, money and experience
// from nothing.
TEST_F(PrologueFinaleTest, TheNewStartTakesKillCountsBackWithoutGoingBelowZero) {
    struct Case {
        int before112, before206, after112, after206;
    };
    for (const Case& c : {Case{10, 20, 4, 12}, Case{3, 7, 0, 0}, Case{6, 8, 0, 0}, Case{INT_MIN, INT_MIN, 0, 0}}) {
        SCOPED_TRACE(c.before112);
        party->killCounts[112] = c.before112;
        party->killCounts[206] = c.before206;
        party->money = 5;
        std::unique_ptr<CEvent> event = StartAt(1027, 254, 359);
        ASSERT_NE(event, nullptr);
        event->Update();
        EXPECT_EQ(party->killCounts[112], c.before112);
        event->Update();
        EXPECT_EQ(party->killCounts[112], c.after112);
        EXPECT_EQ(party->killCounts[206], c.after206);
        EXPECT_EQ(party->money, 100);
        EXPECT_EQ(sys->bgmPercent, 100);
    }
}

// The music fades of 01027: on even frames of the white-out down to 0 on frame 200, on every frame of the return to
// the dungeon down to 0 on frame 100; both back at 100 when the new music starts.
TEST_F(PrologueFinaleTest, TheMusicFadesReachZeroOnTheirFramesAndComeBackWithTheNewMusic) {
    struct Case {
        int step, frames, zeroFrame, restartFrame;
    };
    for (const Case& c : {Case{254, 360, 200, 360}, Case{981, 120, 100, 120}}) {
        SCOPED_TRACE(c.step);
        sys->bgmPercent = 100;
        std::unique_ptr<CEvent> event = StartAt(1027, c.step, 1);
        ASSERT_NE(event, nullptr);
        for (int f = 1; f <= c.frames; ++f) {
            event->Update();
            if (f == c.zeroFrame - 1) {
                EXPECT_EQ(sys->bgmPercent, 1);
            }
            if (f >= c.zeroFrame && f < c.restartFrame) {
                ASSERT_EQ(sys->bgmPercent, 0) << f;
            }
        }
        EXPECT_EQ(sys->bgmPercent, 100);
    }
}

// The screen shake is written on every frame: its rule on the steps that have one, 0 everywhere else.
TEST_F(PrologueFinaleTest, TheShakeFollowsItsStepAndFrame) {
    struct Case {
        int step, frame, shake;
    };
    for (const Case& c :
         {Case{221, 1, 0}, Case{221, 59, 5}, Case{230, 5, 6}, Case{251, 200, 6}, Case{252, 60, 0}, Case{252, 120, 12},
          Case{253, 1, 18}, Case{253, 120, 1}, Case{253, 121, 0}, Case{254, 10, 0}, Case{190, 5, 0}}) {
        std::unique_ptr<CEvent> event = StartAt(1027, c.step, c.frame);
        ASSERT_NE(event, nullptr);
        sys->shakeRequest = 99;
        event->Update();
        EXPECT_EQ(sys->shakeRequest, c.shake) << c.step << " frame " << c.frame;
    }
}

// The forming of the first party: each portrait placed or taken away on its frame and not on the one before, and
// each part's music started at full volume on its frame.
TEST_F(PrologueFinaleTest, TheFirstPartyPlacesItsPortraitsAndStartsItsMusicOnTheirFrames) {
    struct Place {
        int step, frame, slot, before, id;
    };
    for (const Place& c :
         {Place{1, 1, 11, 0, 1}, Place{22, 1, 10, 0, 9}, Place{22, 51, 9, 0, 2}, Place{22, 61, 8, 0, 3},
          Place{22, 71, 7, 0, 203}, Place{201, 1, 7, 5, 0}, Place{201, 1, 11, 0, 203}, Place{252, 181, 11, 0, 1},
          Place{341, 1, 9, 0, 2}, Place{341, 31, 8, 0, 3}, Place{502, 1, 11, 0, 1}, Place{732, 1, 11, 0, 100}}) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " frame " << c.frame << " slot " << c.slot);
        for (int frame : {c.frame - 1, c.frame}) {
            if (frame < 1) continue;
            std::unique_ptr<CEvent> event = StartAt(1029, c.step, frame);
            ASSERT_NE(event, nullptr);
            event->SetPortrait(c.slot, c.before);
            event->Update();
            EXPECT_EQ(event->portraits[c.slot].id, frame == c.frame ? c.id : c.before) << frame;
        }
    }
    struct Music {
        int step, frame, music;
    };
    for (const Music& c : {Music{21, 60, 206}, Music{252, 121, 201}, Music{501, 120, 101}}) {
        SCOPED_TRACE(c.step);
        for (int frame : {c.frame - 1, c.frame}) {
            std::unique_ptr<CEvent> event = StartAt(1029, c.step, frame);
            ASSERT_NE(event, nullptr);
            sys->bgmId = 0;
            sys->bgmPercent = 50;
            event->Update();
            EXPECT_EQ(sys->bgmId, frame == c.frame ? c.music : 0) << frame;
            if (frame == c.frame) EXPECT_EQ(sys->bgmPercent, 100);
        }
    }
}

// A party that has won 10 battles or more keeps its count when it leaves with the first party.
TEST_F(PrologueFinaleTest, TheDepartureKeepsTenOrMoreWins) {
    for (auto [before, after] : {std::pair{9, 0}, std::pair{10, 10}, std::pair{25, 25}}) {
        party->battlesWon = before;
        std::unique_ptr<CEvent> event = StartAt(1029, 11223, 1);
        ASSERT_NE(event, nullptr);
        int result = EVENT_CONTINUE;
        for (int f = 1; f <= 61 && result == EVENT_CONTINUE; ++f)
            result = event->Update();
        EXPECT_EQ(result, EVENT_FINISHED_LEAVE_DUNGEON);
        EXPECT_EQ(party->battlesWon, after) << before;
    }
}

} // namespace prologue_finale_test
