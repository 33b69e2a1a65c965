// Character 42's spell classes as the battle builds them: impact and end frames, hit stops, silent sounds, shakes, the
// records of the shared blocks (mandalas, strike and blade, emblems).
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include "platform/plat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00000.ogg", "00523.ogg", "00841.ogg", "00842.ogg", "00844.ogg",
                                       "00845.ogg", "00846.ogg", "00847.ogg", "00848.ogg", "00849.ogg",
                                       "00850.ogg", "00851.ogg", "00853.ogg", "00854.ogg", "00859.ogg"};

constexpr int kCharacter = 42;

class Character42SpellTest : public spelltest::SpellGroupTest {
protected:
    Character42SpellTest() : SpellGroupTest("character42_spells", kSoundNames) {}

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
    {841, 30, 64, {{32, 35, 50}}},
    {842, 20, 88, {{12, 15, 18}, {24, 27, 50}}},
    {843, 20, 56, {{25, 28, 50}}},
    {844, 22, 60, {{25, 29, 67}}},
    {845, 20, 92, {{12, 15, 18}, {24, 27, 50}}},
    {846, 12, 56, {{18, 22, 50}}},
    {847, 12, 64, {{15, 18, 50}}},
    {848, 70, 96, {{32, 36, 50}, {70, 73, 75}}},
    {849, 20, 60, {{22, 25, 50}}},
    {850, 12, 48, {{4, 8, 35}}},
    {851, 30, 70, {}},
    {852, 30, 80, {}},
    {853, 10, 44, {{8, 11, 35}}},
    {854, 14, 54, {{17, 20, 50}}},
    {859, 20, 48, {{22, 25, 50}}},
};

TEST_F(Character42SpellTest, ImpactEndHitStopsAndNoSound) {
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

TEST_F(Character42SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    constexpr int kUntouched = -7;
    struct Case {
        int id;
        std::map<int, int> shakes; // frame, request
    };
    const Case cases[] = {
        {841, {{26, kUntouched}, {27, 46}, {49, 2}, {50, kUntouched}}},
        {842, {{1, 2}, {11, 22}, {12, 46}, {59, 30}, {60, 20}, {69, 2}, {70, kUntouched}}},
        {843, {{1, 0}, {29, 14}, {30, 10}, {49, 0}, {50, 0}}},
        {844, {{2, 1}, {29, 14}, {48, 1}, {60, 0}}},
        {845, {{11, 22}, {12, 49}, {69, 30}, {70, 20}, {79, 2}, {80, kUntouched}}},
        {846, {{8, kUntouched}, {9, 45}, {47, 7}, {48, kUntouched}}},
        {847, {{1, 5}, {5, 25}, {6, 40}, {35, 40}, {36, 28}, {49, 2}, {50, kUntouched}}},
        {848, {{29, kUntouched}, {30, 32}, {55, 32}, {56, kUntouched}, {67, 46}, {89, 2}, {90, kUntouched}}},
        {849, {{19, 0}, {20, 40}, {39, 2}, {40, 0}}},
        {850, {{3, 0}, {4, 21}, {19, 6}, {20, 0}}},
        {851, {{29, 0}, {30, 8}, {37, 1}, {38, 0}}},
        {852, {{29, 0}, {30, 8}, {37, 1}, {38, 0}}},
        {853, {{9, 0}, {10, 10}, {28, 1}, {29, 0}, {30, 0}}},
        {854, {{11, kUntouched}, {12, 24}, {35, 1}, {36, kUntouched}}},
        {859, {{19, kUntouched}, {20, 20}, {39, 1}, {40, kUntouched}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        EXPECT_EQ(ShakesByFrame(s, c.shakes, kUntouched), c.shakes);
    }
}

// The records the blocks keep: how many live after a frame, and the mandalas' alpha.
TEST_F(Character42SpellTest, BlockRecordsLiveAndFade) {
    system->skipHitStop = 1;
    struct Case {
        int id, frames, first, end, live;
    };
    const Case cases[] = {
        // Mandalas: 849's from 500 fade from frame 40 and are gone after frame 52; 853's fade from 30, gone after 42.
        {849, 51, 500, 600, 3},
        {849, 52, 500, 600, 0},
        {853, 41, 0, 10, 3},
        {853, 42, 0, 10, 0},
        {854, 52, 0, 10, 0},
        // The strike and its blade are never freed; the blade's afterimages fade.
        {854, 9, 10, 100, 0},
        {854, 200, 10, 100, 1},
        {854, 200, 100, 200, 1},
        {854, 200, 200, 1000, 0},
        {859, 15, 0, 100, 0},
        {859, 300, 0, 100, 1},
        {859, 300, 100, 200, 1},
        // Emblems: four for the stance by frame 12, six for 852 by frame 25; the stance's are gone by frame 60.
        {850, 12, 0, 100, 4},
        {850, 60, 0, 100, 0},
        // The stance's first emblem rises by 40 through its age 15 and falls from 16: gone after frame 29.
        {850, 28, 0, 1, 1},
        {850, 29, 0, 1, 0},
        {852, 25, 0, 100, 6},
        {851, 18, 0, 100, 4},
        // 851's emblems rise until age 24 and fall from there: the first, of frame 1, is gone after frame 45.
        {851, 44, 0, 100, 4},
        {851, 45, 0, 100, 3},
        // 853's slash columns are drawn 19 frames each: the last of the second column until frame 37.
        {853, 36, 1000, 1100, 1},
        {853, 37, 1000, 1100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " after frame " << c.frames);
        const CSpell& s = MakeThrough(c.id, c.frames);
        EXPECT_EQ(Live(s, c.first, c.end), c.live);
    }
    const CSpell& s = MakeThrough(849, 17);
    for (int r = 500; r < 503; ++r)
        EXPECT_EQ(Field(s, r, 11), 255) << "mandala " << r;
    // The stance's emblems of frames 1, 4, 8 and 12 in records 0..3: the second pair on the wider orbit, each pair
    // half a turn apart and the second 45 degrees back, the odd ones mirrored; 30 degrees a frame, 8 % less each.
    const CSpell& stance = MakeThrough(850, 12);
    const struct {
        int radius, orbit, mirrored;
    } emblems[] = {{16000, 41693, 0}, {16000, 55783, 1}, {24000, 26282, 0}, {24000, 34500, 1}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(testing::Message() << "emblem " << k);
        EXPECT_EQ(Field(stance, k, 3), emblems[k].radius);
        EXPECT_EQ(Field(stance, k, 5), emblems[k].orbit);
        EXPECT_EQ(Field(stance, k, 12), emblems[k].mirrored);
    }
    // 853's slash columns after frame 15: the first (from frame 8, 30 px apart) grows by 12 a frame, the second (from
    // frame 14, 45 px apart) shrinks from 2200 by 8; both stand 60 px over the target's foot.
    const CSpell& slashes = MakeThrough(853, 15);
    const struct {
        int record, size, rise;
    } columns[] = {{10, 1000 + 12 * 8, 0}, {17, 1000 + 12, 30 * 7}, {1000, 2200 - 8 * 2, 0}, {1001, 2200 - 8, 45}};
    for (const auto& c : columns) {
        SCOPED_TRACE(testing::Message() << "slash " << c.record);
        EXPECT_EQ(Field(slashes, c.record, 5), c.size);
        EXPECT_EQ(Field(slashes, c.record, 2), (slashes.TargetY() - 60 - c.rise) * 100);
    }
}

// The rays that burst from a centre, each spell with its own length growth: 841's flares (frames 24 to 43, three a
// frame, from record 700) grow by 115 + R(10) percent, 859's cracks (frames 1 to 19, four a frame, from record 1000) by
// 116 + R(10). Each record of the first frame is read after its first update, its numbers from the frame's draws:
// distance (20 + R(200)) x 100 growing by 120 + R((f - 1) / 2 + 20) percent, length half of it, width
// distance / 100 + R(distance / 5) + R(30 (f - 1)) growing by 100 + R(60), angle R(3599) in tenths of a degree.
TEST_F(Character42SpellTest, RaysGrowByTheirSpellsLengthFactor) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, first, count, imageBase, lengthFactor;
    };
    for (const Case c : {Case{841, 24, 700, 3, 30, 115}, Case{859, 1, 1000, 4, 10, 116}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, c.frame);
        size_t at = 0;
        for (int k = 0; k < c.count; ++k) {
            SCOPED_TRACE(k);
            // The next run R(200), R(distance / 5), R(30 (f - 1)), R(3599), R((f - 1) / 2 + 20), R(10), R(60).
            while (at + 7 <= log.size() &&
                   !(log[at].bound == 200 && log[at + 1].bound == (20 + log[at].result) * 20 &&
                     log[at + 2].bound == 30 * (c.frame - 1) && log[at + 3].bound == 3599 &&
                     log[at + 4].bound == (c.frame - 1) / 2 + 20 && log[at + 5].bound == 10 && log[at + 6].bound == 60))
                ++at;
            ASSERT_LE(at + 7, log.size());
            const auto r = [&](size_t i) { return log[at + i].result; };
            const int record = c.first + k;
            const int distance = (20 + r(0)) * 100;
            const int distanceFactor = 120 + r(4), lengthFactor = c.lengthFactor + r(5), widthFactor = 100 + r(6);
            EXPECT_EQ(Field(s, record, PARTICLE_AGE), 2);
            EXPECT_EQ(Field(s, record, 3), distance * distanceFactor / 100);
            EXPECT_EQ(Field(s, record, 4), distance / 2 * lengthFactor / 100);
            EXPECT_EQ(Field(s, record, 5), (distance / 100 + r(1) + r(2)) * widthFactor / 100);
            EXPECT_EQ(Field(s, record, 6), r(3));
            EXPECT_EQ(Field(s, record, 7), distanceFactor);
            EXPECT_EQ(Field(s, record, 8), lengthFactor);
            EXPECT_EQ(Field(s, record, 9), widthFactor);
            EXPECT_EQ(Field(s, record, 10), 1);
            EXPECT_EQ(Field(s, record, 11), c.imageBase);
            at += 7;
        }
        EXPECT_EQ(Field(s, c.first + c.count, PARTICLE_AGE), 0);
    }
}

// The mandala block of 849, 853 and 854 spawns its three records on frame 1, each anchor drawing its zero-width
// offsets (x, then y) when it is filled, then sheds four glows per record. 849 spawns them after its two rising
// lines have drawn theirs; 853's streak comes after them. Frame 1, draw by draw.
TEST_F(Character42SpellTest, MandalaBlockDrawsItsZeroOffsetsOnFrameOne) {
    const std::initializer_list<int> mandalaGlow = {2000, 2000, 720, 10, 72000, 200, 35999, 400, 2400, 5};
    struct Case {
        int id;
        bool risingLines, streak, wholeFrame;
    };
    for (const Case c : {Case{849, true, false, true}, Case{853, false, true, true}, Case{854, false, false, false}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        plat::ArmRandLog(4000);
        s.Animate(1);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        if (c.risingLines) {
            for (int i = 0; i < 2; ++i)
                w.Each({320, 24800, 4, 5, 300});
            for (int i = 0; i < 4; ++i)
                w.Each({400, 400, -1, 10, 1600, 200, 35999, 400, -1, 5});
        }
        for (int i = 0; i < 6; ++i)
            w.Next(0);
        for (int i = 0; i < 12; ++i)
            w.Each(mandalaGlow);
        if (c.streak) w.Each({400, 360, 240, 200, 15});
        if (c.wholeFrame) w.ExpectEnd();
        EXPECT_TRUE(w.ok());
    }
}

// 847's own mandalas take their centre as it is: no zero-width draws before their glows on frame 1.
TEST_F(Character42SpellTest, SpiralMandalasDrawNoZeroOffsets) {
    CSpell& s = Make(847);
    plat::ArmRandLog(4000);
    s.Animate(1);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    for (int i = 0; i < 12; ++i)
        w.Each({2000, 2000, 720, 10, 72000, 200, 35999, 400, 2400, 5});
    EXPECT_TRUE(w.ok());
}

// The strike of 854 (frame 10, after the mandalas' glows) and of 859 (frame 16, first of the frame) takes a zero-width
// term on each of x, y, the blade's direction, its speed and the size; then its blade, launched and moved in the same
// frame (new age 2), sheds 10 fine and 4 large sparks.
TEST_F(Character42SpellTest, StrikeDrawsItsZeroTermsInFieldOrder) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, mandalaGlows;
    };
    for (const Case c : {Case{854, 10, 12}, Case{859, 16, 0}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        plat::ArmRandLog(4000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        for (int i = 0; i < c.mandalaGlows; ++i)
            w.Each({2000, 2000, 180, 10, 72000, 200, 35999, 400, 2400, 5});
        for (int i = 0; i < 5; ++i)
            w.Next(0);
        for (int i = 0; i < 10; ++i)
            w.Each({4800, 4800, 6400, 15, 200, 200, 35999, 400, 640, 10});
        for (int i = 0; i < 4; ++i)
            w.Each({9600, 9600, 25600, 15, 200, 200, 35999, 400, 7200, 10});
        EXPECT_TRUE(w.ok());
    }
}

// The comets: 842's one from frame 4, 845's six on frames 4, 12, ..., 44 in records 0-5, each turning 3 degrees a
// frame, those in even records one way and those in odd records the other; a comet's first trail takes its height
// from the comet's age (842: 40 a + 120 + 30 (24 - a)^2; 845: 10 a + 200 + 20 (12 - a)^2, at age 2).
TEST_F(Character42SpellTest, CometsTurnByTheirRecordAndTrailByTheirAge) {
    system->skipHitStop = 1;
    struct Case {
        int id, trailHeight, comets;
        std::vector<std::pair<int, int>> directions; // record, direction after frame 44
    };
    const Case cases[] = {
        {842, 2 * 40 + 120 + 22 * 22 * 30, 1, {{0, 9000 + 41 * 300}}},
        {845, 2 * 10 + 200 + 10 * 10 * 20, 6, {{0, 9000 + 41 * 300}, {1, 9000 - 33 * 300}, {5, 9000 - 300}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CSpell& first = MakeThrough(c.id, 4);
        EXPECT_EQ(Live(first, 0, 10), 1);
        EXPECT_EQ(Live(first, 10, 500), 1);
        EXPECT_EQ(Field(first, 10, 5), c.trailHeight);
        const CSpell& s = MakeThrough(c.id, 44);
        EXPECT_EQ(Live(s, 0, 10), c.comets);
        for (const auto& [record, direction] : c.directions)
            EXPECT_EQ(Field(s, record, 4), direction) << "record " << record;
    }
}

// What 845 and 844 change in the comets of 842 and the bolt of 843. 845's comets start at random points and speeds
// (x, y, speed, then the aim point), speed up from their own age 24 (842's from frame 55), and throw their twenty
// sparks on ages 4..27 (842's on 4..63): the first comet, made on frame 4, is of age f - 2 on frame f. 844's bolt is
// half as large again and sheds three feathers a frame of scale 100 + R(1200) (843: one of R(2000)).
TEST_F(Character42SpellTest, CometAndBoltVariantsByFrame) {
    using spelltest::kAnyBound;
    using spelltest::RandDrawsOn;
    using spelltest::RunsOf;
    system->skipHitStop = 1;
    EXPECT_EQ(RunsOf(RandDrawsOn(Make(845), 4), {768, 320, 8000, 16000, 16000}), 1);
    EXPECT_EQ(RunsOf(RandDrawsOn(Make(842), 4), {16000, 16000}), 1);
    const auto twenty = [](int age) {
        const int reach = 2 * (age * 500 + 3200);
        return spelltest::Bounds{reach, reach, 60000, 15, 35999, 400, 3000, 8};
    };
    for (const auto& [id, frame, runs] : {std::tuple{845, 29, 20}, std::tuple{845, 30, 0}, std::tuple{842, 30, 20}}) {
        SCOPED_TRACE(testing::Message() << id << " frame " << frame);
        EXPECT_EQ(RunsOf(RandDrawsOn(Make(id), frame), twenty(frame - 2)), runs);
    }
    for (const auto& [id, frame, faster] : {std::tuple{845, 25, false}, std::tuple{845, 26, true},
                                            std::tuple{842, 26, false}, std::tuple{842, 55, true}}) {
        SCOPED_TRACE(testing::Message() << id << " frame " << frame);
        CSpell& s = MakeThrough(id, frame - 1);
        const int64_t speed = Field(s, 0, 3);
        s.Animate(frame);
        EXPECT_EQ(Field(s, 0, 3), faster ? speed * 107 / 100 + 240 : speed * 95 / 100);
    }
    for (const auto& [id, size, feathers, scale] : {std::tuple{843, 1000, 1, 2000}, std::tuple{844, 1500, 3, 1200}}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Field(MakeThrough(id, 1), 0, 8), size);
        EXPECT_EQ(RunsOf(RandDrawsOn(Make(id), 2), {20000, 20000, kAnyBound, 10, 2400, 240, 35999, 1200, scale, 5, 20}),
                  feathers);
    }
}

// 852's six emblems circle the screen's middle column on three radii (the outer pair further out), each advanced once
// on its own spawn frame, the odd ones mirrored; the first sheds its three sparks with its new alpha, along its
// advanced orbit turned a quarter.
TEST_F(Character42SpellTest, GuardRingEmblemsTakeSixOrbitsAndShedSparksOfTheirAlpha) {
    system->skipHitStop = 1;
    struct Case {
        int record, frame, radius, orbit;
    };
    const Case cases[] = {{0, 1, 16000, 18000},  {1, 5, 16000, 36000},  {2, 10, 24000, 15000},
                          {3, 15, 24000, 33000}, {4, 20, 44000, 12000}, {5, 25, 44000, 30000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const CSpell& s = MakeThrough(852, c.frame);
        EXPECT_EQ((std::vector<int>{Field(s, c.record, 0), Field(s, c.record, 1), Field(s, c.record, 3),
                                    Field(s, c.record, 5), Field(s, c.record, 8), Field(s, c.record, 12),
                                    Field(s, c.record, 13)}),
                  (std::vector<int>{2, 96000, c.radius, c.orbit + 3000, 4000 * 85 / 100, c.record % 2, 40}));
    }
    const CSpell& s = MakeThrough(852, 1);
    ASSERT_EQ(Live(s, 8000, 10000), 3);
    for (int r = 8000; r < 8003; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Field(s, r, 11), 40);
        EXPECT_GE(Field(s, r, 5), 18000 + 3000 + 9000 - 2000);
        EXPECT_LE(Field(s, r, 5), 18000 + 3000 + 9000 + 2000);
        EXPECT_GE(Field(s, r, 7), 240);
        EXPECT_LE(Field(s, r, 7), 240 + 1200);
    }
}

// The stance's emblems circle the target on an ellipse a third as high as wide, 851's on a full circle: the first
// emblem, 16000 out at 237.6 degrees on frame 3, sheds its three sparks (drawn from the next frame on, so still of age
// 1) within 3600 of that point, heading 90 degrees on from it.
TEST_F(Character42SpellTest, EmblemsShedSparksOnTheirOrbit) {
    system->skipHitStop = 1;
    struct Case {
        int id, heightDivisor;
    };
    for (const Case c : {Case{850, 3}, Case{851, 1}}) {
        SCOPED_TRACE(c.id);
        const CSpell& s = MakeThrough(c.id, 3);
        const double orbit = 23760 * 0.0001745329;
        const int x = s.TargetCenterX() * 100 + static_cast<int>(16000 * std::cos(orbit));
        const int y = s.TargetCenterY() * 100 + static_cast<int>(16000 * std::sin(orbit)) / c.heightDivisor;
        int sparks = 0;
        for (int r = 8000; r < 10000; ++r) {
            if (Field(s, r, PARTICLE_AGE) != 1) continue;
            SCOPED_TRACE(r);
            ++sparks;
            EXPECT_LE(std::abs(Field(s, r, 1) - x), 3600);
            EXPECT_LE(std::abs(Field(s, r, 2) - y), 3600);
            EXPECT_LE(std::abs(Field(s, r, 5) - (23760 + 9000)), 2000);
        }
        EXPECT_EQ(sparks, 3);
    }
}

// 853's hit frame on an emptied area, draw by draw: the streak rising from below the screen, five glow balls (the
// first spread three times as wide, five times as fast and large), each ball's glow on its first (even) age, then the
// four glows at the target and the one from the bottom edge.
TEST_F(Character42SpellTest, GlowBallsAndSparksOf853AtTheHit) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(853, 9);
    for (int record = 0; record < 10000; ++record)
        s.particles.Record(record)[0] = 0;
    plat::ArmRandLog(4000);
    s.Animate(10);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    w.Each({400, 360, 240, 200, 15});
    std::vector<int> sizes;
    for (int i = 0; i < 5; ++i) {
        w.Each({i == 0 ? 600 : 200, i == 0 ? 500 : 400, 400});
        const int size = (10 + w.Next(160)) * (i == 0 ? 5 : 1);
        w.Each({3599, 10});
        sizes.push_back(size * 85 / 100 - 5);
    }
    for (int size : sizes)
        w.Each({1600, 1600, 300, 10, 1200, 200, 35999, 400, 10 * size, 10});
    for (int i = 0; i < 4; ++i)
        w.Each({120, 80, 15000, 10, 400, 200, 35999, 400, 1200, 10});
    w.Each({960, 50000, 15, 400, 200, 35999, 400, 10000, 10});
    w.ExpectEnd();
    EXPECT_EQ(Live(s, 200, 300), 5);
    EXPECT_EQ(Field(s, 200, 4), sizes[0]);
}

// 848's draws in step order. Frame 2: two rising mandalas, then eight background glows, each drawing its glow set
// after its numbers. Frame 28: the first blast, the glows of the slash it throws (launched and moved on the same
// frame), then five background glows.
TEST_F(Character42SpellTest, BlastFramesDrawInStepOrder) {
    system->skipHitStop = 1;
    const auto background = [](spelltest::RandWalk& w, int count) {
        for (int i = 0; i < count; ++i)
            w.Each({1920, 50000, 15, 1000, 200, 35999, 400, 10000, 10, 3});
    };
    {
        CSpell& s = MakeThrough(848, 1);
        plat::ArmRandLog(4000);
        s.Animate(2);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        for (int i = 0; i < 2; ++i)
            w.Each({192000, 1800, 240, 3000, 12, 720, 4, 2});
        background(w, 8);
        w.ExpectEnd();
    }
    CSpell& s = MakeThrough(848, 27);
    plat::ArmRandLog(4000);
    s.Animate(28);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    w.Each({96000, 48000, 35999});
    for (int i = 0; i < 10; ++i)
        w.Each({4800, 4800, 6400, 15, 200, 200, 35999, 400, 640, 10});
    for (int i = 0; i < 4; ++i)
        w.Each({9600, 9600, 25600, 15, 200, 200, 35999, 400, 7200, 10});
    background(w, 5);
    w.ExpectEnd();
}

// 848's six blasts take the colour sets 0, 20, 40, 0, 20, 40 with their mandala angles; the final one takes set 60.
TEST_F(Character42SpellTest, BlastsOf848TakeTheirSetsInTurn) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(848, 64);
    const int sets[] = {0, 20, 40, 0, 20, 40};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Field(s, k, 18), sets[k]);
        EXPECT_EQ(Field(s, k, 17), sets[k] == 20 ? 4500 : sets[k] == 40 ? 9000 : 0);
        EXPECT_EQ(Field(s, k, 19), 1);
        EXPECT_EQ(Field(s, k, 5), 2500);
        EXPECT_EQ(Field(s, k, 4), 36000);
    }
    EXPECT_EQ(Field(s, 6, 18), 60);
    EXPECT_EQ(Field(s, 6, 19), 2);
    EXPECT_EQ(Field(s, 6, 5), 6600);
    EXPECT_EQ(Field(s, 6, 3), 30000);
    EXPECT_EQ(Field(s, 6, PARTICLE_X), s.TargetCenterX() * 100);
    EXPECT_EQ(Live(s, 0, 100), 7);
}

// The layers 849 draws whole every frame at the target's centre, each parameter clamped to 0..255 by the platform: the
// flat ring (4) opening out, from the impact the two wide flat rings (5), from frame 10 the large waves (1, flat twice
// and round once) and glows (2), and the orb (3) twice. The wave records draw slot 1 too: they are spawned on frames
// 20 to 24, and with `cleared` every record is emptied first.
TEST_F(Character42SpellTest, WholeLayersOf849DrawByFrame) {
    system->skipHitStop = 1;
    using spelltest::kQuad, spelltest::kRotated, spelltest::LayerRow;
    constexpr int kSize = 300;
    constexpr int A = plat::kBlendAdd;
    const auto p = spelltest::ClampedParam;
    const auto rows = [&](int f, const CSpell& s) {
        const double x = s.TargetCenterX(), y = s.TargetCenterY();
        std::vector<LayerRow> r;
        r.push_back({4, false, A, p(f < 20 ? 12 * f : 640 - 20 * f), kQuad, x, y, 0.12 * f, 0.04 * f, 0});
        if (f >= 20)
            for (double scale : {3.6 + 0.15 * (f - 20), 7.4 + 0.25 * (f - 20)})
                r.push_back({5, false, A, p(1000 - 30 * f), kQuad, x, y, scale, scale / 3, 0});
        if (f < 10) return r;
        const bool rising = f <= 24;
        const int waves = p(rising ? 20 * f - 200 : 500 - 8 * f), orb = p(rising ? 20 * f - 200 : 675 - 15 * f);
        for (int i = 0; i < 2; ++i)
            r.push_back({1, false, A, waves, kQuad, x, y, 8, 8.0 / 3, 0});
        r.push_back({1, false, A, waves, kRotated, x, y, 8, 0, 0});
        r.push_back({2, false, A, waves, kRotated, x, y, 4, 0, 0});
        r.push_back({2, false, A, waves, kRotated, x, y, 2, 0, 0});
        for (int i = 0; i < 2; ++i)
            r.push_back({3, false, A, orb, kRotated, x, y, 0.3 + 0.012 * f, 0, 0});
        return r;
    };
    struct Case {
        std::set<int> slots;
        std::vector<int> frames;
        bool cleared;
    };
    const Case cases[] = {{{1, 2, 3, 4, 5}, {2, 9, 10, 15, 19}, false},
                          {{2, 3, 4, 5}, {20, 22, 24}, false},
                          {{1, 2, 3, 4, 5}, {25, 30, 45, 60}, true}};
    for (const Case& c : cases)
        for (int f : c.frames) {
            SCOPED_TRACE(testing::Message() << "frame " << f);
            CSpell& s = MakeThrough(849, f - 1);
            spelltest::StandInEverySlot(s, kSize, kSize);
            if (c.cleared)
                for (int record = 0; record < 10000; ++record)
                    s.particles.Record(record)[0] = 0;
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
                if (c.slots.count(d.slot) > 0) got.push_back(d);
            std::vector<LayerRow> want;
            for (const LayerRow& row : rows(f, s))
                if (c.slots.count(row.slot) > 0) want.push_back(row);
            spelltest::ExpectLayerDraws(got, want, kSize, kSize);
        }
}

// 848's final mandala (slot 77) over the target from the impact: additive 600 - 33 x (frame - 70), full through frame
// 80 and gone from frame 89, at scale 3.0 growing by 0.033 a frame, 160 pixels above the target's centre.
TEST_F(Character42SpellTest, FinalMandalaOf848FromTheImpact) {
    system->skipHitStop = 1;
    constexpr int kSize = 300;
    for (int f : {69, 70, 80, 81, 85, 88, 89, 96}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(848, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 77) got.push_back(d);
        if (f < 70) {
            EXPECT_TRUE(got.empty());
            continue;
        }
        ASSERT_EQ(got.size(), 1u);
        spelltest::ExpectLayerDraw(got[0],
                                   {77, false, plat::kBlendAdd, std::clamp(600 - 33 * (f - 70), 0, 255),
                                    spelltest::kRotated, double(s.TargetCenterX()), double(s.TargetCenterY() - 160),
                                    3.0 + 0.033 * (f - 70), 0, 0},
                                   kSize, kSize);
    }
}

// 850's layers at the target's centre, each parameter clamped to 0..255 by the platform: the mandala (slot 80) and its
// glow (81) at twice its scale, fading from frame 22; the rings closing in on frames 10 to 29 (40 twice, 41) and the
// burst of frames 30 to 59 (40, 42).
TEST_F(Character42SpellTest, LayersOf850ByFrame) {
    system->skipHitStop = 1;
    using spelltest::kRotated, spelltest::LayerRow;
    constexpr int kSize = 300;
    constexpr int D = plat::kBlendAdd;
    const auto p = spelltest::ClampedParam;
    for (int f : {2, 9, 10, 11, 22, 29, 30, 31, 35, 36, 59, 60}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(850, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        const double x = s.TargetCenterX(), y = s.TargetCenterY(), mandala = 0.66 + 0.005 * f;
        std::vector<LayerRow> want = {{80, false, D, p(700 - 20 * f), kRotated, x, y, mandala, 0, 0},
                                      {81, false, D, p(700 - 20 * f), kRotated, x, y, 2 * mandala, 0, 0}};
        const double t = f - 10;
        if (f >= 10 && f <= 29) {
            want.push_back({40, false, D, p(12 * f - 120), kRotated, x, y, 10 - t * 0.5, 0, 0});
            want.push_back({40, false, D, p(12 * f - 120), kRotated, x, y, t * 0.1, 0, 0});
            want.push_back({41, false, D, p(450 - 15 * f), kRotated, x, y, 13.3 - t * 0.66, 0, 0});
        }
        if (f >= 30 && f <= 59) {
            want.push_back({40, false, D, p(495 - 8 * f), kRotated, x, y, 2.5, 0, 0});
            want.push_back({42, false, D, p(1800 - 50 * f), kRotated, x, y, 3 + (f - 30) * 0.1, 0, 0});
        }
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 40 || d.slot == 41 || d.slot == 42 || d.slot == 80 || d.slot == 81) got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
}

// The layers 844 and 847 draw whole every frame at the target's centre, each parameter clamped to 0..255 by the
// platform. 844: the ring (51) flattened to a third, closing in mirrored and unblended until frame 24, then opening
// out as it fades. 847: the back glow (1) at scale 6, the two circles (20) turning apart by an eased 1200 degrees
// inside a screen blend, and the front glow (1) at scale 4; they are the frame's first draws of slots 1 and 20.
TEST_F(Character42SpellTest, WholeLayersOf844And847ByFrame) {
    system->skipHitStop = 1;
    using spelltest::kQuad, spelltest::kRotated, spelltest::LayerRow;
    constexpr int kSize = 300;
    constexpr double kDeg = 0.01745329;
    constexpr int A = plat::kBlendAdd;
    const auto p = spelltest::ClampedParam;
    const auto rows = [&](int id, int f, const CSpell& s) {
        const double x = s.TargetCenterX(), y = s.TargetCenterY();
        std::vector<LayerRow> r;
        if (id == 844) {
            const double scale = 4.0 * (f - 24);
            const int blend = f >= 24 ? A : plat::kBlendNone, param = f >= 24 ? p(1168 - 32 * f) : 255;
            r.push_back({51, false, blend, param, kQuad, x, y, scale, scale / 3, -0.5235987});
            return r;
        }
        const double eased = 1200 - 1200 / std::pow(60.0, 4) * std::pow(std::max(0, 60 - f), 4);
        r.push_back({1, false, A, p(f < 10 ? 12 * f : 180 - 6 * f), kRotated, x, y, 6.0, 0, 0});
        r.push_back({20, true, A, p(f < 10 ? 30 * f : 360 - 6 * f), kRotated, x, y, 0.9 + 0.02 * f, 0, -eased * kDeg});
        r.push_back({20, true, A, p(f < 10 ? 30 * f : 360 - 6 * f), kRotated, x, y, 1.0 + 0.04 * f, 0, eased * kDeg});
        r.push_back({1, false, A, p(f < 10 ? 25 * f : 315 - 6 * f), kRotated, x, y, 4.0, 0, 0});
        return r;
    };
    const struct {
        int id;
        std::set<int> slots;
        std::vector<int> frames;
    } cases[] = {{844, {51}, {2, 12, 23, 24, 25, 36, 37}}, {847, {1, 20}, {2, 9, 10, 30, 52, 53, 60}}};
    for (const auto& c : cases)
        for (int f : c.frames) {
            SCOPED_TRACE(testing::Message() << c.id << " frame " << f);
            CSpell& s = MakeThrough(c.id, f - 1);
            spelltest::StandInEverySlot(s, kSize, kSize);
            const std::vector<LayerRow> want = rows(c.id, f, s);
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
                if (c.slots.count(d.slot) > 0 && got.size() < want.size()) got.push_back(d);
            spelltest::ExpectLayerDraws(got, want, kSize, kSize);
        }
}

// The whole-screen boxes of a frame: the dim (alpha blended) and the white flash (additive), as blend and parameter.
TEST_F(Character42SpellTest, DimAndFlashByFrame) {
    system->skipHitStop = 1;
    constexpr int A = plat::kBlendAlpha, D = plat::kBlendAdd;
    const spelltest::ScreenBoxesCase cases[] = {
        {844, 17, {{A, 220}}},           {844, 18, {{A, 220}, {D, 80}}}, {844, 25, {{A, 220}, {D, 10}}},
        {844, 26, {{A, 220}}},           {847, 12, {{A, 220}}},          {854, 11, {{A, 220}}},
        {854, 12, {{A, 220}, {D, 120}}}, {854, 19, {{A, 220}, {D, 15}}}, {854, 20, {{A, 220}}},
    };
    spelltest::ExpectScreenBoxesByFrame([&](int id) -> CSpell& { return Make(id); }, cases);
}

} // namespace
