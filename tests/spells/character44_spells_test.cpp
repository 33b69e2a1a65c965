// Character 44's spell classes as the battle builds them: impact and end frames, hit stops, silent sounds, shakes,
// the records of the shared blocks, and the animations running on long after the end.
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00881.ogg", "00882.ogg", "00883.ogg", "00885.ogg", "00886.ogg",
                                       "00887.ogg", "00889.ogg", "00890.ogg", "00891.ogg"};

constexpr int kCharacter = 44;

class Character44SpellTest : public spelltest::SpellGroupTest {
protected:
    Character44SpellTest() : SpellGroupTest("character44_spells", kSoundNames) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        Member(0, kCharacter);
        Enemy(12);
        Act(0, kCharacter, 12);
    }
};

struct Timeline {
    int id, hit, end;
    std::vector<std::tuple<int, int, int>> stops; // first..last frames of 1 wait each, of ms
};

const Timeline kTimelines[] = {
    {881, 20, 60, {{22, 25, 35}}},
    {882, 20, 70, {{22, 25, 35}}},
    {883, 32, 84, {{30, 33, 50}}},
    {884, 32, 88, {{30, 33, 50}, {38, 42, 67}}},
    {885, 50, 104, {{50, 55, 50}}},
    {886, 50, 100, {{50, 55, 50}}},
    {887, 50, 100, {{50, 55, 50}}},
    {888, 50, 104, {{50, 55, 50}}},
    {889, 40, 106, {{46, 50, 67}}},
    {890, 20, 60, {{22, 24, 35}}},
    {891, 20, 58, {}},
};

TEST_F(Character44SpellTest, ImpactEndHitStopsAndNoSound) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        EXPECT_EQ(s.spellId, t.id);
        const spelltest::FrameLog log = spelltest::RunFrames(s, t.hit, t.end, t.end + 10);
        EXPECT_TRUE(log.sounds.empty());
        EXPECT_GT(s.sounds[0], 0); // loaded, never played
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (const auto& [first, last, ms] : t.stops)
            for (int f = first; f <= last; ++f)
                stops[f] = {1, ms};
        EXPECT_EQ(log.waits, stops);
    }
}

TEST_F(Character44SpellTest, AnimatingFarPastTheEndStaysDefined) {
    system->skipHitStop = 1;
    plat::SeedRand(44);
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        spelltest::ExpectRunsFarPastTheEnd(s, t.hit, t.end);
    }
}

TEST_F(Character44SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    constexpr int kUntouched = -7;
    struct Case {
        int id;
        std::map<int, int> shakes; // frame, request
    };
    const Case cases[] = {
        {881, {{19, kUntouched}, {20, 24}, {39, 24}, {40, 16}, {47, 2}, {48, kUntouched}}},
        {882, {{19, kUntouched}, {20, 32}, {47, 32}, {48, 24}, {59, 2}, {60, kUntouched}}},
        {883, {{27, 0}, {28, 50}, {59, 50}, {60, 30}, {74, 2}, {75, 0}}},
        {884, {{27, 0}, {28, 50}, {74, 2}, {75, 0}}},
        {885, {{1, 0}, {44, 14}, {45, 55}, {99, 1}, {100, 0}}},
        {886, {{34, kUntouched}, {35, 0}, {45, 10}, {46, 78}, {84, 2}, {85, kUntouched}}},
        {887, {{34, kUntouched}, {35, 0}, {45, 10}, {46, 78}, {84, 2}, {85, kUntouched}}},
        {888, {{3, 1}, {45, 55}, {99, 1}, {100, 0}}},
        {889, {{39, kUntouched}, {40, 50}, {69, 50}, {70, 30}, {99, 1}, {100, kUntouched}}},
        {890, {{19, 0}, {20, 15}, {34, 1}, {35, 0}}},
        {891, {{15, 0}, {16, 48}, {23, 6}, {24, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        EXPECT_EQ(ShakesByFrame(s, c.shakes, kUntouched), c.shakes);
    }
}

// How many records of a block are live after a frame: lines, beams, sparks and orbits start and stop on their frames.
TEST_F(Character44SpellTest, BlockRecordsLive) {
    system->skipHitStop = 1;
    struct Case {
        int id, frames, first, end;
        int least, most;
    };
    const Case cases[] = {
        // 881: six lines a frame from frame 1, none after frame 11 once they have run their 19 frames.
        {881, 1, 0, 100, 6, 6},
        {881, 11, 0, 100, 66, 66},
        {881, 31, 0, 100, 0, 0},
        // No beam, spark or glow before the hit frame; sparks are never freed (881: six a frame on 20..40).
        {881, 19, 100, 10000, 0, 0},
        {881, 20, 100, 500, 1, 1},
        {881, 60, 1000, 1500, 126, 126},
        {882, 70, 1000, 1500, 174, 174},
        // 883: the line range of 100 runs full; orbits only spawn on frames 1..19, two a frame.
        {883, 19, 500, 1000, 38, 38},
        {884, 29, 500, 1000, 116, 116},
        {883, 31, 100, 500, 0, 0},
        {884, 49, 0, 300, 200, 300},
        // 883's sparks are freed once both the spark and its ring are spent.
        {883, 300, 1000, 1500, 0, 0},
        // 885 keeps four comets, 888 sixteen; 888's comets shed blobs every third frame of their lives.
        {885, 25, 0, 100, 4, 4},
        {888, 54, 0, 100, 16, 16},
        {888, 54, 500, 800, 20, 300},
        // 886: two orbs a frame from the start, slashes only from frame 32; 887's blobs from the impact.
        {886, 1, 300, 400, 2, 2},
        {886, 31, 400, 800, 0, 0},
        {886, 32, 400, 800, 4, 4},
        {887, 49, 200, 500, 0, 0},
        {887, 50, 200, 500, 10, 10},
        // 889: fireballs on even frames only, seven speed lines on frame 1, no beam or rising spark before 40.
        {889, 1, 10, 200, 0, 0},
        {889, 2, 10, 200, 1, 1},
        {889, 1, 500, 1000, 7, 7},
        {889, 39, 4000, 6000, 0, 0},
        // 890: glows drawn in from frame 1, embers from the impact; 891: beams from frame 1, streaks from 16.
        {890, 1, 200, 300, 2, 2},
        {890, 19, 10, 200, 0, 0},
        {890, 20, 10, 200, 10, 10},
        {891, 1, 100, 200, 1, 1},
        {891, 15, 7800, 8000, 0, 0},
        {891, 16, 7800, 8000, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " after frame " << c.frames << " in " << c.first);
        const CSpell& s = MakeThrough(c.id, c.frames);
        const int live = Live(s, c.first, c.end);
        EXPECT_GE(live, c.least);
        EXPECT_LE(live, c.most);
    }
}

} // namespace
