// Character 41's spell classes as the battle builds them: impact and end frames, hit stops, silent sounds, the dim and
// flash boxes, shakes, what the emitters leave in their records.
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00821.ogg", "00822.ogg", "00823.ogg", "00824.ogg", "00825.ogg",
                                       "00826.ogg", "00827.ogg", "00828.ogg", "00829.ogg", "00830.ogg",
                                       "00831.ogg", "00832.ogg", "00833.ogg"};

constexpr int kCharacter = 41;

class Character41SpellTest : public spelltest::SpellGroupTest {
protected:
    Character41SpellTest() : SpellGroupTest("character41_spells", kSoundNames) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        Member(0, kCharacter);
        Enemy(12);
        Act(0, kCharacter, 12);
    }
    CSpell& Through(int id, int last) {
        system->skipHitStop = 1;
        return MakeThrough(id, last);
    }
};

struct Timeline {
    int id, hit, end;
    std::vector<std::tuple<int, int, int>> stops; // first..last frames of 1 wait each, of ms
};

const Timeline kTimelines[] = {
    {821, 26, 50, {{26, 30, 35}}},
    {822, 26, 56, {{26, 29, 50}}},
    {823, 40, 70, {{42, 46, 50}}},
    {824, 30, 66, {{26, 30, 50}}},
    {825, 32, 88, {{33, 38, 35}}},
    {826, 58, 104, {{40, 44, 35}, {54, 60, 50}}},
    {827, 24, 60, {{26, 30, 50}}},
    {828, 36, 66, {{38, 42, 50}}},
    {829, 20, 58, {}},
    {830, 58, 104, {{40, 44, 35}, {54, 60, 50}}},
    {831, 40, 106, {{46, 50, 67}}},
    {832, 10, 44, {{8, 11, 35}}},
    {833, 10, 44, {{8, 11, 35}}},
};

TEST_F(Character41SpellTest, ImpactEndHitStopsAndNoSound) {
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
    system->skipHitStop = 1;
    EXPECT_TRUE(spelltest::RunFrames(Make(832), 10, 44, 20).waits.empty());
}

TEST_F(Character41SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    constexpr int U = 12345; // not written on that frame
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {821, {{1, 0}, {25, 0}, {26, 30}, {27, 28}, {45, 1}, {46, 0}, {50, 0}}},
        {822, {{25, 0}, {26, 30}, {27, 28}, {45, 1}, {46, 0}}},
        {823, {{25, 0}, {26, 20}, {41, 20}, {42, 40}, {61, 2}, {62, 0}}},
        {824, {{23, 0}, {24, 24}, {47, 1}, {48, 0}}},
        {825, {{29, U}, {30, 0}, {33, 1}, {79, 16}, {80, U}}},
        {826, {{19, U}, {20, 0}, {22, 1}, {44, 12}, {45, 73}, {93, 1}, {94, U}}},
        {830, {{20, 0}, {45, 73}, {94, U}}},
        {829, {{15, 0}, {16, 48}, {23, 6}, {24, 0}}},
        {831, {{39, U}, {40, 50}, {69, 50}, {70, 30}, {99, 1}, {100, U}}},
        {827, {{5, 0}, {6, 18}, {11, 3}, {12, 18}, {17, 3}, {18, 0}, {24, 32}, {39, 2}, {40, 0}}},
        {828,
         {{5, 0}, {6, 8}, {7, 7}, {9, 5}, {10, 8}, {17, 5}, {18, 10}, {27, 1}, {28, 0}, {36, 40}, {55, 2}, {56, 0}}},
        {832, {{9, 0}, {10, 10}, {11, 9}, {21, 4}, {22, 0}, {44, 0}}},
        {833, {{10, 10}, {21, 4}, {22, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, U), want);
    }
}

// The full-screen boxes of one frame: the dim (alpha) and the white flash (additive), as mode and parameter.
TEST_F(Character41SpellTest, DimAndFlashByFrame) {
    system->skipHitStop = 1;
    using Box = std::pair<int, int>;
    constexpr int A = 1, D = 2; // alpha, additive
    struct Case {
        int id, frame;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {821, 5, {{A, 105}}},
        {821, 25, {{A, 210}}},
        {821, 26, {{A, 210}, {D, 80}}},
        {821, 33, {{A, 210}, {D, 10}}},
        {821, 34, {{A, 210}}},
        {821, 45, {{A, 105}}},
        {827, 6, {{A, 126}, {D, 60}}},
        {827, 13, {{A, 210}, {D, 4}}},
        {827, 14, {{A, 210}}},
        {827, 24, {{A, 210}, {D, 90}}},
        {827, 33, {{A, 210}, {D, 9}}},
        {827, 34, {{A, 210}}},
        {828, 8, {{A, 168}}},
        {828, 9, {{A, 189}, {D, 50}}},
        {828, 13, {{A, 210}, {D, 10}, {D, 50}}},
        {828, 36, {{A, 210}, {D, 100}}},
        {828, 45, {{A, 210}, {D, 10}}},
        {828, 46, {{A, 210}}},
        {822, 26, {{A, 210}, {D, 80}}},
        {822, 33, {{A, 210}, {D, 10}}},
        {822, 34, {{A, 210}}},
        {823, 25, {{A, 210}}},
        {823, 31, {{A, 210}, {D, 30}}},
        {823, 32, {{A, 210}, {D, 80}}},
        {823, 39, {{A, 210}, {D, 10}}},
        {823, 40, {{A, 210}}},
        {823, 41, {{A, 210}}},
        {823, 42, {{A, 210}, {D, 120}}},
        {823, 53, {{A, 210}, {D, 10}}},
        {823, 54, {{A, 210}}},
        {824, 23, {{A, 210}}},
        {824, 24, {{A, 210}, {D, 100}}},
        {824, 33, {{A, 210}, {D, 10}}},
        {824, 34, {{A, 210}}},
        {825, 29, {{A, 220}}},
        {825, 30, {{A, 220}, {D, 36}}},
        {825, 35, {{A, 220}, {D, 6}}},
        {825, 36, {{A, 220}}},
        {826, 49, {{A, 220}}},
        {826, 50, {{A, 220}, {D, 150}}},
        {826, 59, {{A, 220}, {D, 15}}},
        {830, 60, {{A, 220}}},
        {829, 15, {{A, 210}}},
        {829, 16, {{A, 210}, {D, 50}}},
        {829, 25, {{A, 210}, {D, 5}}},
        {829, 26, {{A, 210}}},
        {831, 40, {{A, 220}}},
        {832, 1, {{A, 20}}},
        {832, 9, {{A, 180}}},
        {832, 10, {{A, 200}, {D, 60}}},
        {832, 17, {{A, 200}, {D, 4}}},
        {832, 18, {{A, 200}}},
        {832, 33, {{A, 200}}},
        {832, 34, {{A, 200}}},
        {832, 35, {{A, 180}}},
        {833, 43, {{A, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = Make(c.id);
        for (int f = 1; f < c.frame; ++f)
            s.Animate(f);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        s.Animate(c.frame);
        std::vector<Box> boxes;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.op == "DrawBox" && e.ints.size() >= 4 && e.ints[2] == 1920 && e.blendMode != plat::kBlendNone)
                boxes.emplace_back(e.blendMode, e.blendParam);
        plat::EnableDrawLog(false);
        EXPECT_EQ(boxes, c.boxes);
    }
}

// 821's mandala: its age is the frame; it sinks while its speed falls by 5.6 pixels a frame, turns on frame 13, and
// grows by 3 percent a frame; the burst and the glow balls start on the hit frame.
TEST_F(Character41SpellTest, MandalaOf821) {
    struct Case {
        int frame, speed, scale, alpha;
        bool burst;
        int balls;
    };
    const Case cases[] = {
        {1, 5840, 515, 15, false, 0},     {11, 240, 685, 165, false, 0},   {12, -320, 705, 180, false, 0},
        {25, -7600, 1028, 375, false, 0}, {26, -8160, 1058, 390, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        CSpell& s = Through(821, c.frame);
        EXPECT_EQ(Field(s, 0, PARTICLE_AGE), c.frame + 1);
        EXPECT_EQ(Field(s, 0, 3), c.speed);
        EXPECT_EQ(Field(s, 0, 7), c.scale);
        EXPECT_EQ(Field(s, 0, 10), c.alpha);
        EXPECT_EQ(Live(s, 5000, 6000) > 0, c.burst);
        EXPECT_EQ(Live(s, 200, 300), c.balls);
        EXPECT_GT(Live(s, 6000, 10000), 0);
    }
    // The mandala is freed after its 99th frame.
    CSpell& s = Through(821, 99);
    EXPECT_EQ(Live(s, 0, 100), 0);
}

// The crescents of the switches stand one above the other by their record number: 30 pixels apart in the first row
// (frames 8-15), 45 in the second (frames 14-19); the first row grows, the second shrinks, both turn 30 degrees.
TEST_F(Character41SpellTest, CrescentRowsOfTheSwitches) {
    CSpell& s = Through(833, 19);
    const int ty = s.TargetY();
    EXPECT_EQ(Live(s, 1, 100), 8);
    EXPECT_EQ(Live(s, 1000, 1100), 6);
    struct Case {
        int record, y, age, size, angle;
    };
    const Case cases[] = {
        {1, ty - 60, 13, 1000 + 12 * 12, 3600},
        {8, ty - 60 - 7 * 30, 6, 1000 + 12 * 5, 1500},
        {1000, ty - 60, 7, 2200 - 8 * 6, 1800},
        {1005, ty - 60 - 5 * 45, 2, 2200 - 8, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(Field(s, c.record, PARTICLE_Y), c.y * 100);
        EXPECT_EQ(Field(s, c.record, PARTICLE_AGE), c.age);
        EXPECT_EQ(Field(s, c.record, 5), c.size);
        EXPECT_EQ(Field(s, c.record, 6), c.angle);
    }
    EXPECT_EQ(Field(s, 0, PARTICLE_AGE), 0);
    // Each crescent is freed on reaching age 20.
    CSpell& later = Through(832, 34);
    EXPECT_EQ(Live(later, 1, 100), 0);
    EXPECT_EQ(Live(later, 1000, 1100), 3);
}

// The rising lines come one a frame on frames 1-19, and the pellets five a frame on frames 10-31.
TEST_F(Character41SpellTest, LinesAndPelletsOfTheSwitches) {
    CSpell& early = Through(832, 9);
    EXPECT_EQ(Live(early, 200, 300), 0);
    EXPECT_EQ(Live(early, 8000, 10000), 0);
    CSpell& s = Through(832, 1);
    EXPECT_EQ(Live(s, 100, 200), 1);
    EXPECT_EQ(Field(s, 100, PARTICLE_Y), 118800 - 2000);
    EXPECT_EQ(Field(s, 100, 3), -2000);
    CSpell& hit = Through(832, 10);
    EXPECT_EQ(Live(hit, 200, 300), 5);
    EXPECT_GE(Live(hit, 8000, 10000), 4);
    CSpell& late = Through(832, 80);
    EXPECT_EQ(Live(late, 100, 200), 0);
}

// A switch's pellet sheds one spark when its age after the pass is even: 800 either side of it, speed 10 + 0..300,
// divisor 115 + 0..10, heading up within 12 degrees (R(1200) - 9000), its step, rotation and step, scale 10 + 0..10 x
// the pellet's new size (size x 85 / 100 - 5), divisor 115 + 0..10. Read on an emptied area after the last spawns.
TEST_F(Character41SpellTest, PelletSparksOfTheSwitches) {
    struct Case {
        int id, age, size;
        bool spark;
    };
    const Case cases[] = {{832, 1, 100, true}, {833, 3, 200, true}, {832, 2, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " age " << c.age);
        CSpell& s = Through(c.id, 31);
        for (int record = 0; record < 10000; ++record)
            s.particles.Record(record)[0] = 0;
        SpellInt* pellet = s.particles.Record(200);
        pellet[0] = c.age;
        pellet[1] = 96000;
        pellet[2] = 54000;
        pellet[3] = -100;
        pellet[4] = c.size;
        pellet[6] = 80;
        pellet[7] = 85;
        plat::ArmRandLog(100);
        s.Animate(32);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        const int size = c.size * 85 / 100 - 5;
        if (c.spark) {
            // The spark has had its first update by the end of the frame: its steps and divisors are as drawn.
            w.Each({1600, 1600, 300});
            const int speedDivisor = w.Next(10);
            w.Next(1200);
            const int turn = w.Next(200);
            w.Next(35999);
            const int rotationStep = w.Next(400);
            w.Next(10 * size);
            const int scaleDivisor = w.Next(10);
            EXPECT_EQ(Field(s, 8000, glow::kSpeedDivisor), 115 + speedDivisor);
            EXPECT_EQ(Field(s, 8000, glow::kDirectionStep), 100 - turn);
            EXPECT_EQ(Field(s, 8000, glow::kRotationStep), 100 + rotationStep);
            EXPECT_EQ(Field(s, 8000, glow::kScaleDivisor), 115 + scaleDivisor);
        }
        w.ExpectEnd();
        EXPECT_EQ(Field(s, 200, 4), size);
        EXPECT_EQ(Live(s, 8000, 10000), c.spark ? 1 : 0);
    }
}

// The claw points keep their records (100 on); the last one of 827 strikes at 105 degrees with size 6600. Its three
// lines start 15 sizes behind it, one size apart across the stroke, and sweep 5 sizes through it on their first pass.
TEST_F(Character41SpellTest, ClawPointsAndTheirLines) {
    CSpell& s = Through(827, 24);
    EXPECT_EQ(Live(s, 100, 200), 3);
    EXPECT_EQ(Field(s, 102, 3), 10500);
    EXPECT_EQ(Field(s, 102, 4), 6600);
    EXPECT_EQ(Field(s, 102, PARTICLE_AGE), 2);
    EXPECT_EQ(Live(s, 200, 300), 9);
    const double d = 105 * 3.14159265 / 180, s6600 = 6600;
    const double px = Field(s, 102, PARTICLE_X), py = Field(s, 102, PARTICLE_Y);
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        const int line = 206 + j;
        const double along = -10 * s6600, across = (j - 1) * s6600;
        EXPECT_NEAR(Field(s, line, PARTICLE_X), px + along * std::cos(d) - across * std::sin(d), 4);
        EXPECT_NEAR(Field(s, line, PARTICLE_Y), py + along * std::sin(d) + across * std::cos(d), 4);
        EXPECT_EQ(Field(s, line, 3), 5 * 6600 * 90 / 100);
        EXPECT_EQ(Field(s, line, 11), 36);
    }
    // Each strike bursts on its point's fifth frame.
    EXPECT_EQ(Live(Through(827, 8), 6000, 8000), 0);
    EXPECT_GT(Live(Through(827, 9), 6000, 8000), 0);
}

// 827's streaks stand still: each pass lengthens a bar by a third (133 / 100, truncated) and thins it by 4, and frees
// it once its width is below 0.
TEST_F(Character41SpellTest, StreaksOf827GrowAndThin) {
    struct Case {
        int scaleX, scaleY;
        int wantX, wantY, wantAge;
    };
    const Case cases[] = {
        {1000, 100, 1330, 96, 3},
        {121, 4, 160, 0, 3},
        {1000, 3, 1330, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scaleX << " x " << c.scaleY);
        CSpell& s = Through(827, 2);
        ASSERT_EQ(Field(s, 0, 0), 2);
        const int x = Field(s, 0, 1), y = Field(s, 0, 2);
        s.particles.Record(0)[4] = c.scaleX;
        s.particles.Record(0)[5] = c.scaleY;
        s.Animate(3);
        EXPECT_EQ(Field(s, 0, 4), c.wantX);
        EXPECT_EQ(Field(s, 0, 5), c.wantY);
        EXPECT_EQ(Field(s, 0, 0), c.wantAge);
        EXPECT_EQ(Field(s, 0, 1), x); // it does not move
        EXPECT_EQ(Field(s, 0, 2), y);
    }
}

// 828's finale: a fifth point at 105 degrees with size 8000 throws 33 dark and 33 light shards on its sixth frame;
// two flame lines fall on each of frames 32 to 40.
TEST_F(Character41SpellTest, FinaleOf828) {
    CSpell& s = Through(828, 32);
    EXPECT_EQ(Live(s, 100, 200), 4);
    EXPECT_EQ(Live(s, 2000, 2100), 2);
    EXPECT_EQ(Field(s, 2000, PARTICLE_AGE), 2);
    CSpell& finale = Through(828, 39);
    EXPECT_EQ(Field(finale, 104, 3), 10500);
    EXPECT_EQ(Field(finale, 104, 4), 8000);
    EXPECT_EQ(Live(finale, 1000, 2000), 0);
    CSpell& shards = Through(828, 40);
    EXPECT_EQ(Live(shards, 1500, 1566), 66);
    int dark = 0;
    for (int i = 1500; i < 1566; ++i)
        dark += Field(shards, i, 17);
    EXPECT_EQ(dark, 33);
    EXPECT_EQ(Field(shards, 1500, 17), 1);
    EXPECT_EQ(Field(shards, 1565, 17), 0);
}

// 825's four rings start on frame 30 a quarter turn apart on a flattened orbit and shed 25 sparks each at once and 3
// a frame after; ten motes a frame swirl out from frame 30.
TEST_F(Character41SpellTest, RingsOf825) {
    EXPECT_EQ(Live(Through(825, 29), 200, 300), 0);
    CSpell& s = Through(825, 30);
    EXPECT_EQ(Live(s, 200, 300), 4);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Field(s, 200 + k, PARTICLE_AGE), 2);
        EXPECT_EQ(Field(s, 200 + k, 4), 900 * k - 750 + 2);
        EXPECT_EQ(Field(s, 200 + k, 3), 30600);
        EXPECT_EQ(Field(s, 200 + k, 6), 510);
        EXPECT_EQ(Field(s, 200 + k, 7), 1020);
    }
    EXPECT_EQ(Live(s, 6000, 10000), 4 * (25 + 3));
    EXPECT_EQ(Live(s, 300, 1000), 10);
}

// 822 and 823 shoot light trails up from below the bottom edge, two a frame (822: frames 22-32; 823: 26-42); 823's
// mandala moves by a twelfth of its speed on frames 25-41 and by all of it on frames 24 and 42.
TEST_F(Character41SpellTest, TrailsAndTheCreepingMandala) {
    EXPECT_EQ(Live(Through(822, 21), 300, 1000), 0);
    EXPECT_EQ(Live(Through(822, 22), 300, 1000), 2);
    EXPECT_EQ(Live(Through(823, 25), 300, 1000), 0);
    EXPECT_EQ(Live(Through(823, 26), 300, 1000), 2);
    struct Case {
        int frame;
        bool creeping;
    };
    for (const Case& c : {Case{24, false}, Case{25, true}, Case{41, true}, Case{42, false}}) {
        SCOPED_TRACE(c.frame);
        CSpell& before = Through(823, c.frame - 1);
        const int y = Field(before, 0, PARTICLE_Y), speed = Field(before, 0, 3);
        CSpell& after = Through(823, c.frame);
        const int step = Field(after, 0, PARTICLE_Y) - y;
        // sin(90 degrees) truncates a speed by at most one hundredth.
        const int full = speed;
        EXPECT_NEAR(step, c.creeping ? full / 12 : full, 1);
    }
}

// The mandala of 822 and 823 on an emptied area, draw by draw: wide sparks along it (822: 15 with scale up to 2000,
// shrinking by 115 + 0..10; 823: 12 up to 3200, by 110 + 0..10), narrow ones (822: 4; 823: 6; 80 pixels either
// side), then the sparks round the target (822: 15 a frame at ages 26-31; 823: 8 at ages 26-40, 16 at
// 41-45), then the frame's pillar (822: frames 1-21; 823: 1-41) and the frame's glow balls (822: three a frame on
// frames 26-34, 400 pixels either side of the target and scale up to 3000; 823: one on frames 38-50, 480 and 3600),
// and the frame's trails (822: frames 22-32, spread 12 F + 100 pixels; 823: 26-42, 16 F + 100), two sparks each.
TEST_F(Character41SpellTest, MandalaSparksAndBallsOf822And823) {
    struct Style {
        int wide, wideScale, wideDivisor, narrow, narrowSpread, lastPillar, ballSpread, ballScale, lastTrail,
            trailSpread;
    };
    constexpr Style k822{15, 2000, 115, 4, 8000, 21, 400, 3000, 32, 12};
    constexpr Style k823{12, 3200, 110, 6, 8000, 41, 480, 3600, 42, 16};
    struct Case {
        int id, frame, targetSparks, balls;
        Style style;
    };
    const Case cases[] = {{823, 40, 8, 1, k823},  {823, 43, 16, 1, k823}, {823, 46, 0, 1, k823}, {823, 51, 0, 0, k823},
                          {822, 27, 15, 3, k822}, {822, 31, 15, 3, k822}, {822, 32, 0, 3, k822}, {822, 35, 0, 0, k822}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        const Style& k = c.style;
        CSpell& s = Through(c.id, c.frame - 1);
        for (int record = 1; record < 10000; ++record)
            s.particles.Record(record)[0] = 0;
        const int speed = Field(s, 0, 3);
        plat::ArmRandLog(4000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        int divisor = 0;
        for (int i = 0; i < k.wide; ++i) {
            w.Each({38400, 10800, speed / 2, 10, 1500, 200, 35999, 400, k.wideScale});
            const int d = w.Next(10);
            if (i == 0) divisor = d + k.wideDivisor;
        }
        for (int i = 0; i < k.narrow; ++i)
            w.Each({k.narrowSpread * 2, 10800, speed / 2, 10, 1500, 200, 35999, 400, 4000, 10});
        for (int i = 0; i < c.targetSparks; ++i)
            w.Each({9600, 10800, 2 * speed, 15, 35999, 200, 35999, 400, 6600, 10});
        if (c.frame <= k.lastPillar) w.Each({400, 360, 240, 200, 15}); // the pillar of the frame
        for (int i = 0; i < c.balls; ++i)
            w.Each({2 * k.ballSpread, 2 * k.ballSpread, 200, 15, 3599, 3599, k.ballScale, 4, 20});
        const int trails = c.frame <= k.lastTrail ? 2 : 0; // then two sparks each
        for (int i = 0; i < trails; ++i)
            w.Each({2 * (k.trailSpread * c.frame + 100), 800 * c.frame + 24000, 4, 400, 180, 5, 300});
        for (int i = 0; i < 2 * trails; ++i)
            w.Each({400, 400, -1, 10, 1600, 200, 35999, 400, -1, 5});
        w.ExpectEnd();
        EXPECT_EQ(Field(s, 6000, 9), divisor);
        // The trails' first spark, at alpha 3000 and 100 less after the frame's update.
        if (trails > 0) EXPECT_EQ(Field(s, 8000, 11), 2900);
    }
}

// 824's rays fill records 200-259 six a frame on frames 24-33, each 6 degrees on from the last; the lines fill their
// hundred records from frame 17 on; eight beams come on the even frames 24-38.
TEST_F(Character41SpellTest, RaysLinesAndBeamsOf824) {
    CSpell& s = Through(824, 33);
    EXPECT_EQ(Live(s, 200, 500), 60);
    for (int i : {200, 230, 259}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Field(s, i, 4), 600 * i - 3000);
        EXPECT_EQ(Field(s, i, 3), 12000 + 100 * (Field(s, i, PARTICLE_AGE) - 1));
    }
    EXPECT_EQ(Field(s, 200, 7), 400 - 10 * 10);
    EXPECT_EQ(Live(Through(824, 17), 0, 100), 100);
    EXPECT_EQ(Live(Through(824, 23), 500, 600), 0);
    EXPECT_EQ(Field(Through(824, 24), 500, PARTICLE_AGE), 2);
    // A beam keeps 72 percent of its width (less 2) and all of its 24000 length each frame.
    const CSpell& beam = Through(824, 24);
    EXPECT_EQ(Field(beam, 500, 7), 72);
    EXPECT_EQ(Field(beam, 500, 8), 24000);
    EXPECT_EQ(Field(beam, 500, 9), 100);
    EXPECT_GE(Field(beam, 500, 6), 800 * 72 / 100 - 2);
    EXPECT_LE(Field(beam, 500, 6), 2000 * 72 / 100 - 2);
}

// 824's ball of frame 1 after its first update: radius R(1920) x 100 + 40000 shrinking by 88 - R(8) percent and 400,
// scales from (100000 - radius) / 6 (y by 50 + R(50) percent of x) shrinking by the same percent, the orbit turning by
// RandomSigned(2000) and the image by RandomSigned(1600), alpha rising from 0 by 16 + R(8); then its two sparks, of
// the ball's new alpha and image 10.
TEST_F(Character41SpellTest, BallOf824) {
    system->skipHitStop = 1;
    CSpell& s = Make(824);
    const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, 1);
    // Six lines of four draws each come first.
    ASSERT_GE(log.size(), 32u);
    const spelltest::Bounds ball = {1920, 8, 35999, 4000, 50, 35999, 3200, 8};
    const auto r = [&](size_t k) { return log[24 + k].result; };
    for (size_t k = 0; k < ball.size(); ++k)
        EXPECT_EQ(log[24 + k].bound, ball[k]) << k;
    const int radius = r(0) * 100 + 40000, factor = 88 - r(1), scaleX = (100000 - radius) / 6;
    EXPECT_EQ(Field(s, 100, PARTICLE_AGE), 2);
    EXPECT_EQ(Field(s, 100, 3), radius * factor / 100 - 400);
    EXPECT_EQ(Field(s, 100, 4), factor);
    EXPECT_EQ(Field(s, 100, 5), r(2) + 2000 - r(3));
    EXPECT_EQ(Field(s, 100, 6), 2000 - r(3));
    EXPECT_EQ(Field(s, 100, 7), scaleX * factor / 100);
    EXPECT_EQ(Field(s, 100, 8), factor);
    EXPECT_EQ(Field(s, 100, 9), scaleX * (r(4) + 50) / 100 * factor / 100);
    EXPECT_EQ(Field(s, 100, 10), factor);
    EXPECT_EQ(Field(s, 100, 11), r(5) + 1600 - r(6));
    EXPECT_EQ(Field(s, 100, 12), 1600 - r(6));
    EXPECT_EQ(Field(s, 100, 13), 16 + r(7));
    EXPECT_EQ(Field(s, 100, 14), 16 + r(7));
    EXPECT_EQ(Live(s, 101, 200), 0);
    // Sparks of a ball with a scale of 0 or more start at 1000 or more and outlive the frame's glow update.
    if (scaleX * factor / 100 < 0) return;
    ASSERT_EQ(Live(s, 6000, 10000), 2);
    for (int g = 6000; g < 6002; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(Field(s, g, 11), 16 + r(7));
        EXPECT_EQ(Field(s, g, 13), 10);
    }
}

// 826 and 830 share their wheel: 826 adds mist from frame 1 and gear shadows from frame 50; 830 throws fireballs only
// on frames divisible by 4 (826 on the even frames from 30) and spawns orbs on until frame 80.
TEST_F(Character41SpellTest, WheelOf826And830) {
    struct Case {
        int id, frame, mist, gears, fireballs;
    };
    const Case cases[] = {
        {826, 1, 1, 0, 0},  {830, 1, 0, 0, 0},    {826, 30, -1, 0, 1}, {830, 8, 0, 0, 1},
        {830, 11, 0, 0, 1}, {826, 50, -1, 2, -1}, {830, 60, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = Through(c.id, c.frame);
        if (c.mist >= 0) {
            EXPECT_EQ(Live(s, 500, 1000), c.mist);
        }
        EXPECT_EQ(Live(s, 1000, 1200), c.gears);
        if (c.fireballs >= 0) {
            EXPECT_EQ(Live(s, 1200, 1500), c.fireballs);
        }
    }
    EXPECT_EQ(Live(Through(826, 1), 10, 200), 0);
    EXPECT_EQ(Live(Through(826, 2), 10, 200), 1);
    CSpell& low = Through(830, 80);
    EXPECT_GT(Live(low, 10, 200), 0);
}

// 830 moves 826's wheel down to y 756 and changes what its emitters spawn: below frame 50 both ripples start at half
// scale (emitter A 10 f + R(1200) + 300 wide, B R(600) + 8 f + 200), from frame 50 at full scale with their growth
// raised by 4; orbs are doubled from frame 50; fireballs head up into the upper half (-R(1800) tenths of a degree) at
// scale R(36) + 12. Each record is read after its first update, its numbers from the frame's draws.
TEST_F(Character41SpellTest, RipplesOrbsAndFireballsOf830) {
    system->skipHitStop = 1;
    // Where a run of draws of these bounds starts in the log, -1 when nowhere.
    const auto find = [](const std::vector<plat::RandDraw>& log, const spelltest::Bounds& bounds) {
        for (size_t i = 0; i + bounds.size() <= log.size(); ++i) {
            size_t k = 0;
            while (k < bounds.size() && log[i + k].bound == bounds[k])
                ++k;
            if (k == bounds.size()) return static_cast<int>(i);
        }
        return -1;
    };
    // The record of [first, end) spawned on the frame just run (age 2 after its first update), -1 when none.
    const auto newest = [](const CSpell& s, int first, int end, int skip) {
        for (int i = first; i < end; ++i)
            if (Field(s, i, PARTICLE_AGE) == 2 && skip-- == 0) return i;
        return -1;
    };
    for (const int f : {8, 48, 50}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = Make(830);
        const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, f);
        const bool late = f >= 50;
        // The two ripples come first in the frame: A, then B.
        const int ripples = find(log, {35999, 1200, 4, 1200, 10, 1200, 10, 32, 35999, 1200, 2, 600, 24, 32});
        ASSERT_EQ(ripples, 0);
        const auto r = [&](int k) { return log[static_cast<size_t>(ripples + k)].result; };
        const int a = newest(s, 200, 500, 0), b = newest(s, 200, 500, 1);
        ASSERT_GE(a, 0);
        ASSERT_GT(b, a);
        EXPECT_EQ(Field(s, a, PARTICLE_Y), 75600);
        const int growA = 105 - r(4) + (late ? 4 : 0), growAy = 105 - r(6) + (late ? 4 : 0);
        const int scaleA = 10 * f + r(3) + 300, scaleAy = r(5) + 300;
        EXPECT_EQ(Field(s, a, 9), growA);
        EXPECT_EQ(Field(s, a, 11), growAy);
        EXPECT_EQ(Field(s, a, 8), (late ? scaleA : scaleA / 2) * growA / 100);
        EXPECT_EQ(Field(s, a, 10), (late ? scaleAy : scaleAy / 2) * growAy / 100);
        const int growB = 120 - r(12) + (late ? 4 : 0), scaleB = r(11) + 8 * f + 200;
        EXPECT_EQ(Field(s, b, 9), growB);
        EXPECT_EQ(Field(s, b, 11), growB);
        EXPECT_EQ(Field(s, b, 8), (late ? scaleB : scaleB / 2) * growB / 100);
        EXPECT_EQ(Field(s, b, 10), Field(s, b, 8));
        // The orb of the frame: size 10 f + R(20 f + 600) + 100, doubled from frame 50, then x 100 / divisor - 33.
        const int orbs = find(log, {2 * (20 * f + 120), 2 * (10 * f + 80), 400, 15, 3599, 3599, 20 * f + 600, 4, 18});
        ASSERT_GE(orbs, 0);
        const int orb = newest(s, 10, 200, 0);
        ASSERT_GE(orb, 0);
        const int size = (10 * f + log[static_cast<size_t>(orbs + 6)].result + 100) * (late ? 2 : 1);
        EXPECT_EQ(Field(s, orb, 7), size * 100 / (112 + log[static_cast<size_t>(orbs + 8)].result) - 33);
        if (f % 4 != 0) continue;
        // The fireball of the frame, in the upper half of the circle.
        const int balls = find(log, {2000, 1800, 36, 3599, 48, 15, 30, 35999});
        ASSERT_GE(balls, 0);
        const auto fb = [&](int k) { return log[static_cast<size_t>(balls + k)].result; };
        const int ball = newest(s, 1200, 1500, 0);
        ASSERT_GE(ball, 0);
        EXPECT_EQ(Field(s, ball, PARTICLE_Y), 75600);
        EXPECT_EQ(Field(s, ball, 4), -fb(1));
        EXPECT_EQ(Field(s, ball, 5), (fb(2) + 12) * (110 + fb(5)) / 100);
    }
}

// Numbers a record is spawned with, read back after its first update and worked out from the frame's draws: 821's
// narrow trail sparks shrink by 105 + R(10) percent a frame; 825's motes start R(36000) + 1000 (f - 30) + 3000 from
// the centre and move out by 2 percent.
TEST_F(Character41SpellTest, SpawnNumbersFromTheDraws) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame;
        spelltest::Bounds bounds; // the draws of one record, in field order
        int first, end, skip;     // the records of the frame, past the first `skip` of them
        int count, field;
        int (*expected)(const std::vector<int>& draws, int frame);
    };
    // clang-format off
    const Case cases[] = {
        {821, 1, {12800, 10800, 3200, 10, 1500, 200, 35999, 400, 4000, 10}, 6000, 10000, 12, 4, glow::kScaleDivisor,
         [](const std::vector<int>& r, int) { return 105 + r[9]; }},
        {825, 40, {3599, 36000, 33, 4000, 240}, 300, 1000, 0, 10, 4,
         [](const std::vector<int>& r, int f) { return (r[1] + 1000 * (f - 30) + 3000) * 102 / 100; }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, c.frame);
        const std::vector<size_t> runs = spelltest::RunStarts(log, c.bounds);
        ASSERT_EQ(static_cast<int>(runs.size()), c.count);
        std::vector<int> fresh;
        for (int i = c.first; i < c.end; ++i)
            if (Field(s, i, PARTICLE_AGE) == 2) fresh.push_back(i);
        ASSERT_EQ(static_cast<int>(fresh.size()), c.skip + c.count);
        for (int k = 0; k < c.count; ++k) {
            std::vector<int> draws;
            for (size_t j = 0; j < c.bounds.size(); ++j)
                draws.push_back(log[runs[static_cast<size_t>(k)] + j].result);
            EXPECT_EQ(Field(s, fresh[static_cast<size_t>(c.skip + k)], c.field), c.expected(draws, c.frame));
        }
    }
}

// 829's orbit lines come six a frame on frames 16-39, odd records half a turn round the orbit from even ones; five
// blood splashes a frame on frames 16-19 stay live once faded.
TEST_F(Character41SpellTest, OrbitLinesAndSplashesOf829) {
    CSpell& s = Through(829, 16);
    EXPECT_EQ(Live(s, 7800, 8000), 6);
    for (int i = 7800; i < 7806; ++i) {
        SCOPED_TRACE(i);
        const int angle = Field(s, i, 4) - (i % 2 == 1 ? 18000 : 0);
        EXPECT_GE(angle, -2000);
        EXPECT_LE(angle, 2000);
        EXPECT_EQ(Field(s, i, 11), 1600 - 40 * 16 - 16);
    }
    EXPECT_EQ(Live(s, 200, 300), 5);
    EXPECT_EQ(Live(Through(829, 60), 200, 300), 20);
}

// 831's streaks converge 7 a frame at first; at the hit 15 + 3 light lines and 13 glows rise from below the screen.
TEST_F(Character41SpellTest, StreaksLinesAndGlowsOf831) {
    EXPECT_EQ(Live(Through(831, 1), 500, 1000), 7);
    EXPECT_EQ(Live(Through(831, 4), 500, 1000), 28);
    CSpell& s = Through(831, 40);
    EXPECT_EQ(Live(s, 5000, 6000), 18);
    EXPECT_EQ(Live(s, 4000, 5000), 13);
    EXPECT_EQ(Live(Through(831, 39), 5000, 6000), 0);
}

// 831's fixed layers by frame, the first image draws of each frame: the two wide orange glows below the bottom edge,
// then before the hit the red glow (0) and the mandala (50) gliding down, and from the hit the mandala at the top in
// two blends, growing, and the flat ring (7) opening low on the screen. Parameters clamped to 0..255.
TEST_F(Character41SpellTest, FixedLayersOf831DrawByFrame) {
    using spelltest::kQuad, spelltest::kRotated, spelltest::LayerRow;
    constexpr int kSize = 100;
    constexpr int D = plat::kBlendAdd, A = plat::kBlendAlpha;
    const auto p = spelltest::ClampedParam;
    const auto rows = [&](int f) {
        const int glow = p(f < 40 ? 6 * f : 340 - 4 * f);
        std::vector<LayerRow> want = {{12, false, D, glow, kRotated, 960, 1296, 10, 0, 0},
                                      {12, false, D, glow, kRotated, 960, 1512, 15, 0, 0}};
        if (f < 40) {
            const double y = 324 + CGameSystem::Tween(216, 40, TWEEN_EASE_OUT, 3.0, f);
            want.push_back({0, false, D, p(6 * f), kRotated, 960, y, 5, 0, 0});
            want.push_back({50, false, D, p(6 * f), kRotated, 960, y, 1.66, 0, -1.5707961});
        } else {
            const double m = 3 + 0.01 * f, ring = 6 + 1.2 * (f - 40);
            want.push_back({50, false, A, p(640 - 8 * f), kRotated, 960, 324, m, 0, -1.5707961});
            want.push_back({50, false, D, p(1260 - 15 * f), kRotated, 960, 324, m, 0, -1.5707961});
            want.push_back({7, false, D, p(800 - 10 * f), kQuad, 960, 756, ring, ring / 3, 0});
        }
        return want;
    };
    for (int f : {2, 20, 39, 40, 48, 60, 84, 90}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = Through(831, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        const std::vector<spelltest::LayerDraw> got = spelltest::LayerDrawsOfFrame(s, f);
        const std::vector<LayerRow> want = rows(f);
        ASSERT_GE(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "draw " << i);
            spelltest::ExpectLayerDraw(got[i], want[i], kSize, kSize);
        }
    }
}

// 831's converging streaks on a frame that spawns nothing else: one planted streak is drawn at its point on the circle,
// its fog (62) at 1/16 of its scales under its line (61) at 1/100, then shrinks by its divisor and is freed at age 20.
TEST_F(Character41SpellTest, ConvergingStreakOf831DrawsAndShrinks) {
    using spelltest::kQuad, spelltest::LayerRow;
    constexpr int kSize = 100;
    constexpr int D = plat::kBlendAdd;
    struct Row {
        int age, distance, length, width, angle, shrink;
        int ageAfter, distanceAfter, lengthAfter, widthAfter;
    };
    const Row rows[] = {
        {1, 20000, 800, 400, 0, 200, 2, 10000, 400, 200},
        {5, 10000, 1600, 160, 900, 160, 6, 6250, 1000, 100},
        {19, 10000, 1600, 160, 1800, 100, 0, 10000, 1600, 160},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "age " << row.age << " angle " << row.angle);
        CSpell& s = Make(831);
        spelltest::StandInEverySlot(s, kSize, kSize);
        SpellInt* r = s.Particle(500);
        const int fields[] = {row.age, 96000, 64800, row.distance, row.length, row.width, row.angle, row.shrink};
        for (int k = 0; k < 8; ++k)
            r[k] = fields[k];
        r[19] = 61;
        const double a = row.angle * 0.001745329;
        const double x = (96000 + std::trunc(std::cos(a) * row.distance)) / 100;
        const double y = (64800 + std::trunc(std::sin(a) * row.distance)) / 100;
        const double l = row.length, w = row.width;
        const std::vector<LayerRow> want = {
            {62, false, D, 100, kQuad, std::trunc(x), std::trunc(y), l / 16, w / 16, a},
            {61, false, D, 200, kQuad, std::trunc(x), std::trunc(y), l / 100, w / 100, a}};
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, 31))
            if (d.slot == 61 || d.slot == 62) got.push_back(d);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "draw " << i);
            spelltest::ExpectLayerDraw(got[i], want[i], kSize, kSize);
        }
        EXPECT_EQ((std::vector<int>{r[0].Get(), r[3].Get(), r[4].Get(), r[5].Get()}),
                  (std::vector<int>{row.ageAfter, row.distanceAfter, row.lengthAfter, row.widthAfter}));
    }
}

// The first claw strike of 827 and 828 on an emptied area (frame 6), draw by draw: the frame's streaks (827 one within
// 240 pixels of the target, 828 two within 320), the point, then for each of its three lines after their first pass
// two afterimages and nine sparks (827 at fixed ranges of speed and scale, 828 at half the line's speed and width).
// The afterimages are drawn once (827) or twice (828) on their first pass and fade by 30 or 24.
TEST_F(Character41SpellTest, FirstClawStrikeDrawsInOrder) {
    system->skipHitStop = 1;
    struct Case {
        int id, streaks, spread, strikeRange, copies, fade;
        bool fromLine;
    };
    for (const Case& c : {Case{827, 1, 240, 3000, 1, 30, false}, Case{828, 2, 320, 24000, 2, 24, true}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = Through(c.id, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f <= 5; ++f)
            s.Animate(f);
        for (int record = 0; record < 10000; ++record)
            s.particles.Record(record)[0] = 0;
        plat::ArmRandLog(4000);
        const std::vector<spelltest::SlotDraw> draws = spelltest::SlotDrawsOfFrame(s, 6);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        for (int i = 0; i < c.streaks; ++i)
            w.Each({2 * c.spread, 600, 240, 80, 150});
        w.Each({16000, 16000, c.strikeRange});
        const int size = 5000 - w.Next(2000);
        const int speed = 5 * size * 90 / 100, scaleX = size / 10 * 12 * 97 / 100;
        for (int i = 0; i < 3 * 9; ++i)
            w.Each({2000, 8000, c.fromLine ? speed / 2 : 3200, 15, 1000, 200, 35999, 400, c.fromLine ? scaleX / 2 : 480,
                    10});
        w.ExpectEnd();
        int lineDraws = 0;
        for (const spelltest::SlotDraw& d : draws)
            lineDraws += d.slot == 4 ? 1 : 0;
        EXPECT_EQ(lineDraws, 3 + 6 * c.copies);
        EXPECT_EQ(Live(s, 300, 1000), 6);
        EXPECT_EQ(Field(s, 300, 10), 36 - c.fade);
    }
}

// The switches' fixed layers by frame, as (slot, blend parameter) in draw order: the white and coloured glows at the
// target (21, 21, 20, 20) on frames 1-35, then from frame 8 the red glows (31, 31) and the mandala (30), and the wide
// red glow (31) that fades faster. The mandala rises a pixel a frame from 320 pixels above the target and grows.
TEST_F(Character41SpellTest, FixedLayersOfTheSwitches) {
    system->skipHitStop = 1;
    using Layer = std::pair<int, int>;
    struct Case {
        int id, frame;
        std::vector<Layer> layers;
    };
    const Case cases[] = {
        {832, 5, {{21, 250}, {21, 250}, {20, 250}, {20, 250}}},
        {832, 8, {{21, 231}, {21, 231}, {20, 231}, {20, 231}, {31, 0}, {31, 0}, {30, 0}, {31, 0}}},
        {832, 12, {{21, 199}, {21, 199}, {20, 199}, {20, 199}, {31, 80}, {31, 80}, {30, 80}, {31, 80}}},
        {833, 25, {{21, 95}, {21, 95}, {20, 95}, {20, 95}, {31, 216}, {31, 216}, {30, 216}, {31, 130}}},
        {832, 36, {{31, 84}, {31, 84}, {30, 84}, {31, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = Through(c.id, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        std::vector<Layer> layers;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, c.frame)) {
            const plat::DrawLogEntry& e = d.e;
            const int slot = d.slot;
            if (slot != 20 && slot != 21 && slot != 30 && slot != 31) continue;
            layers.emplace_back(slot, e.blendParam);
            if (slot == 30) {
                EXPECT_EQ(e.ints.at(1), s.TargetY() - 320 - c.frame);
                // It grows by half a percent a frame, stood upright.
                EXPECT_NEAR(e.reals.at(0), 0.9 + 0.005 * c.frame, 1e-9);
                EXPECT_NEAR(e.reals.at(1), -1.5707961, 1e-9);
            }
        }
        EXPECT_EQ(layers, c.layers);
    }
}

// 826's whole layers at the screen's centre, each parameter clamped to 0..255 by the platform: the flat magic circle
// (38) opening and the flat mandala (33) in its layer, both turning 6 degrees a frame, and character 41's image (32)
// in a layer of its own, fading in to frame 49 and out from frame 50; past the end frame none of them shows.
TEST_F(Character41SpellTest, WholeLayersOf826DrawByFrame) {
    system->skipHitStop = 1;
    using spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 300;
    constexpr int D = plat::kBlendAdd;
    constexpr double kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    const auto rows = [&](int f) {
        const double c = CGameSystem::TweenReal(4.0, 40, TWEEN_EASE_OUT, 3.0, f) + 0.066 * f, m = 1.33 + 0.01 * f;
        return std::vector<LayerRow>{
            {38, false, D, p(f < 50 ? 33 * f : 605 - 7 * f), kTransformed, 960, 540, c, c / 4, 6 * f * kDeg},
            {33, true, D, p(f < 50 ? 25 * f : 1850 - 25 * f), kTransformed, 960, 540, m, m / 4, 6 * f * kDeg},
            {32, true, D, p(f < 50 ? 5 * f : 1600 - 16 * f), kRotated, 960, 324, 3.33 + 0.01 * (f - 50), 0,
             -1.5707961}};
    };
    for (int f : {2, 7, 20, 49, 50, 60, 73, 74, 86, 87, 100, 104, 110}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(826, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 32 || d.slot == 33 || d.slot == 38) got.push_back(d);
        const std::vector<LayerRow> want = rows(f);
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
}

} // namespace
