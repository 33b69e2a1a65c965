// Character 18's spell classes as the battle builds them: their timelines (impact, end, sounds, hit stops, shakes), a
// few counts and places of the records their animations keep.
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {
    "blast001.mp3",   "light007.mp3",   "wind003.mp3",   "ice003.mp3",   "ice002_1.ogg",   "buff004a.ogg",
    "buff002.ogg",    "buff003.ogg",    "hl002.ogg",     "hl001.ogg",    "00022.ogg",      "00023.ogg",
    "00021_2.ogg",    "00021_1.ogg",    "00023_1.ogg",   "00026_4.ogg",  "zp_hol_001.mp3", "zp_hol_001_1.mp3",
    "zp_hol_002.mp3", "light009.ogg",   "impact005.mp3", "bash007.ogg",  "light001_2.mp3", "bubble02.mp3",
    "water004.mp3",   "water001_1.mp3", "charge002.mp3", "water002.mp3", "magic002.ogg",
};

constexpr int kHealer = 18;

class Character18SpellTest : public spelltest::SpellGroupTest {
protected:
    Character18SpellTest() : SpellGroupTest("character18_spells", kSoundNames) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kHealer);
        Member(0, kHealer);
        Member(1, 1);
        Enemy(12);
        Act(0, kHealer, 12);
    }
};

struct Timeline {
    int id, hit, end;
    std::map<int, std::vector<int>> sounds;       // frame: slots played
    std::vector<std::tuple<int, int, int>> stops; // first..last frames of 1 wait each, of ms
};

const Timeline kTimelines[] = {
    {361, 16, 60, {{1, {0}}}, {}},
    // Each wedge of 362 waits once, on its 11th update.
    {362,
     20,
     64,
     {{1, {0}}},
     {{20, 23, 50},
      {26, 26, 18},
      {28, 28, 18},
      {30, 30, 18},
      {32, 32, 18},
      {34, 34, 18},
      {36, 36, 18},
      {38, 38, 18},
      {40, 40, 18}}},
    {363, 33, 76, {{1, {0}}}, {{40, 45, 50}}},
    {364, 32, 80, {{1, {1, 2, 3}}, {30, {11, 12, 13}}}, {{23, 28, 35}, {32, 36, 50}}},
    {365, 50, 92, {{1, {1, 2, 3, 4}}, {50, {11, 12, 13, 14}}}, {{40, 44, 35}, {54, 58, 50}}},
    {366,
     48,
     110,
     {{1, {2, 3}}, {12, {3, 5}}, {16, {3, 5}}, {20, {3, 5}}, {24, {3, 5}}, {28, {3, 5, 6}}, {50, {1}}},
     {{12, 16, 35}, {56, 60, 50}}},
    {367, 10, 44, {{1, {1, 2, 3}}}, {{8, 11, 35}}},
    {368, 10, 44, {{1, {0, 1, 2, 3, 4}}}, {{8, 11, 35}}},
    {369, 20, 58, {{1, {0, 2, 3}}, {6, {1}}, {15, {2}}, {24, {4}}}, {}},
    {379, 12, 54, {{1, {0, 1, 2, 3}}}, {{12, 16, 35}}},
};

TEST_F(Character18SpellTest, ImpactEndSoundsAndHitStopsByFrame) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        const spelltest::FrameLog log = spelltest::RunFrames(s, t.hit, t.end, t.end + 10);
        EXPECT_EQ(log.sounds, t.sounds);
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (const auto& [first, last, ms] : t.stops)
            for (int f = first; f <= last; ++f)
                stops[f] = {1, ms};
        EXPECT_EQ(log.waits, stops);
    }
}

// The images each animation loads on frame 1, in slot order: 362 takes 361's files with the two line images of
// slots 10 and 11 swapped.
TEST_F(Character18SpellTest, AnimationsLoadTheirImagesOnFrame1) {
    struct Case {
        int id;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {361,
         {"CLine01_PH", "Blur01_PH", "Spark01_PU", "Spark02_WH", "CLine02_PH", "CLine02_PU", "SRing01_PH", "Blur01_PH",
          "SRing01B_PH", "Shine01_PH"}},
        {362,
         {"CLine01_PH", "Blur01_PH", "Spark01_PU", "Spark02_WH", "CLine02_PU", "CLine02_PH", "SRing01_PH", "Blur01_PH",
          "SRing01B_PH", "Shine01_PH"}},
        {363,
         {"Blur01_YE", "Spark01_OR", "Spark02_WH", "Fog01C_YE", "Blur01_PI", "Spark01_PU", "Spark02_WH", "Fog01C_PI"}},
        // Slots 1, 2, 10-12, 20, 21, 30, 32, 33, 40-42, 50 and 51.
        {369,
         {"Blur01_PI", "Blur01_RE", "Blur01_RE", "Spark01_RE", "Spark02_WH", "Ze_MagicCircle01_01", "Blur01_RE",
          "CLine01_RE", "MagicCircle03_RE", "Ball02_RE", "Blur01_RE", "Ball02_RE", "Blur01_PI", "Blur01_RE",
          "CLight01_RE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::vector<std::string> loaded =
            spelltest::FailedLoads("Content/img1/Spell/", [&] { MakeThrough(c.id, 1); });
        std::vector<std::string> expected;
        for (const std::string& name : c.names)
            expected.push_back("Content/img1/Spell/" + name + ".png");
        EXPECT_EQ(loaded, expected);
    }
}

TEST_F(Character18SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    constexpr int kUntouched = 12345;
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {361, {{7, 0}, {8, 30}, {37, 30}, {38, 30}, {47, 3}, {48, 0}}},
        {362, {{7, 0}, {8, 50}, {38, 50}, {51, 11}, {52, 0}}},
        {363, {{13, 0}, {14, 20}, {39, 20}, {40, 40}, {59, 2}, {60, 0}}},
        {364, {{1, 0}, {2, 0}, {3, 1}, {29, 14}, {30, 90}, {59, 3}, {60, 0}}},
        {365, {{19, kUntouched}, {20, 0}, {49, 14}, {50, 45}, {79, 1}, {80, kUntouched}}},
        {366, {{9, kUntouched}, {10, 24}, {27, 24}, {28, 20}, {46, 2}, {47, 63}, {109, 1}, {110, kUntouched}}},
        {367, {{9, 0}, {10, 5}, {11, 4}, {18, 1}, {19, 0}, {20, 0}}},
        {368, {{9, 0}, {10, 10}, {11, 9}, {28, 1}, {29, 0}, {30, 0}}},
        {369, {{15, 0}, {16, 48}, {23, 6}, {24, 0}}},
        {379, {{1, 8}, {23, 8}, {24, 8}, {31, 1}, {32, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, kUntouched), want);
    }
}

// Live records after a frame: 366's blasts (never freed) and shock waves, the crescents of 367 and 368 (freed at
// age 20), 379's circling sparkles.
TEST_F(Character18SpellTest, RecordCountsOfTheSpawns) {
    system->skipHitStop = 1;
    struct Case {
        int id, first, end;
        std::map<int, int> live; // frame: live records of [first, end) after it
    };
    const Case cases[] = {
        // 361's wedges never land (no sparks or debris, never freed); 362's are freed on their 16th update.
        {361, 1, 100, {{17, 0}, {18, 1}, {42, 9}, {200, 9}}},
        {361, 3000, 5000, {{60, 0}}},
        {362, 1, 100, {{16, 1}, {30, 8}, {31, 7}, {45, 0}}},
        {362, 3000, 3100, {{22, 0}, {23, 80}}},
        {363, 1000, 1050, {{7, 0}, {8, 1}, {20, 4}}},
        {363, 1050, 1100, {{9, 0}, {10, 1}, {22, 4}}},
        // 364's falling emblem and blast are never freed; 365's orbs are freed at age 65.
        {364, 0, 100, {{11, 0}, {12, 1}, {200, 1}}},
        {364, 1000, 1100, {{25, 0}, {26, 1}, {200, 1}}},
        {365, 0, 10, {{1, 3}, {63, 3}, {64, 0}}},
        {366, 0, 100, {{11, 0}, {12, 1}, {28, 5}, {49, 5}, {50, 6}, {200, 6}}},
        {366, 100, 200, {{12, 1}, {50, 6}}},
        {367, 1, 100, {{3, 0}, {4, 1}, {11, 8}, {21, 8}, {22, 7}, {28, 1}, {29, 0}}},
        {367, 1000, 1100, {{9, 0}, {10, 1}, {15, 6}, {33, 0}}},
        {368, 1, 100, {{7, 0}, {8, 1}, {15, 8}}},
        {368, 1000, 1100, {{13, 0}, {14, 1}, {19, 6}}},
        {379, 500, 1000, {{1, 3}, {2, 6}, {3, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        for (int f = 1; f <= c.live.rbegin()->first; ++f) {
            s.Animate(f);
            if (c.live.count(f)) {
                EXPECT_EQ(Live(s, c.first, c.end), c.live.at(f)) << "frame " << f;
            }
        }
    }
    // The blasts stand at the five points in order, then at the centre; the crescents stack up the column.
    CSpell& blasts = MakeThrough(366, 50);
    const std::vector<std::pair<int, int>> points = {{96000, 40000}, {162000, 56000}, {150000, 84400},
                                                     {40000, 84400}, {26000, 56000},  {96000, 54000}};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(std::make_pair(Field(blasts, r, 1), Field(blasts, r, 2)), points[r]) << r;
    // 364's emblem reaches (960, 756) on its 20th update, frame 31, and stays there.
    CSpell& emblem = MakeThrough(364, 30);
    EXPECT_EQ(Field(emblem, 0, 3), 16000);
    emblem.Animate(31);
    EXPECT_EQ(Field(emblem, 0, 3), 0);
    emblem.Animate(40);
    EXPECT_EQ(Field(emblem, 0, 3), 0);
    // 365's three orbs circle the target's base point from 32, 152 and 272 degrees, 48 degrees on their first frame.
    CSpell& orbs = MakeThrough(365, 1);
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(testing::Message() << "orb " << r);
        EXPECT_EQ(std::make_pair(Field(orbs, r, 1), Field(orbs, r, 2)),
                  std::make_pair(orbs.TargetX() * 100, orbs.TargetY() * 100));
        EXPECT_EQ(Field(orbs, r, 5), 3200 + 12000 * r + 4800);
        EXPECT_EQ(Field(orbs, r, 6), 4320);
        EXPECT_EQ(Field(orbs, r, 8), 404);
    }
    // 363's first beam from the left starts 200 pixels above the target's centre, its fourth 100 below; each has
    // taken its first step of 10 pixels at 45 degrees.
    CSpell& beams = MakeThrough(363, 8);
    EXPECT_EQ(Field(beams, 1000, 2), (beams.TargetCenterY() - 200) * 100 + 707);
    for (int f = 9; f <= 20; ++f)
        beams.Animate(f);
    EXPECT_EQ(Field(beams, 1003, 2), (beams.TargetCenterY() + 100) * 100 + 707);
    CSpell& column = MakeThrough(367, 11);
    for (int r = 1; r <= 8; ++r)
        EXPECT_EQ(Field(column, r, 2), (column.TargetY() - 60 - 30 * (r - 1)) * 100) << r;
    // Small crescents grow by 12 a frame and large ones shrink by 8, all turning 30 degrees a frame; the large ones
    // stand 45 pixels apart.
    const std::tuple<int, int, int> crescents[] = {
        {1, 1096, 2400}, {8, 1012, 300}, {1000, 2184, 600}, {1001, 2192, 300}};
    for (const auto& [r, size, rotation] : crescents)
        EXPECT_EQ(std::pair(Field(column, r, 5), Field(column, r, 6)), std::pair(size, rotation)) << r;
    EXPECT_EQ(Field(column, 1001, 2), (column.TargetY() - 60 - 45) * 100);
}

// One frame's step of a record of 364 against the frame before: the first petal (record 600) keeps its alpha until
// frame 31 and loses 12 a frame from 32, where its orbit speed is halved once; the falling emblem (record 0, age
// frame - 10 after the frame) fades by 8 from its new age 24 and falls 160 px a frame while it has distance left.
TEST_F(Character18SpellTest, Spell364RecordsStepByFrame) {
    system->skipHitStop = 1;
    struct Case {
        const char* what;
        int record, field, frame;
        int num, den, add; // after the frame: before x num / den + add
    };
    const Case cases[] = {
        {"petal alpha kept", 600, 12, 31, 1, 1, 0},    {"petal alpha from 32", 600, 12, 32, 1, 1, -12},
        {"petal alpha on", 600, 12, 36, 1, 1, -12},    {"petal speed halved", 600, 6, 32, 1, 2, 0},
        {"petal speed kept", 600, 6, 33, 1, 1, 0},     {"emblem alpha kept", 0, 12, 33, 1, 1, 0},
        {"emblem alpha from 24", 0, 12, 34, 1, 1, -8}, {"emblem falls", 0, 3, 20, 1, 1, -16000},
        {"emblem width kept", 0, 8, 20, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = MakeThrough(364, c.frame - 1);
        const int64_t before = Field(s, c.record, c.field);
        s.Animate(c.frame);
        EXPECT_EQ(Field(s, c.record, c.field), before * c.num / c.den + c.add);
    }
}

// Each wedge of 361 and 362 is aimed and lands by its own spell's numbers: its direction turns 3.1 (6) degrees a frame
// from 135 degrees, +-8; its landing point moves 70 (128) px a frame from the left edge, +-120 (60) px, at 80 (0) px
// below the target's base line, +-120 (60) px; 362 lands it within a radius of 480 to 540 px, behind which it aims.
// The record of the frame's wedge after its first update, against the frame's draws (RandomSigned(n) draws R(2n));
// and the ten rays of the frame, 362's reaching wider and brighter.
TEST_F(Character18SpellTest, WedgesAimAndLandByTheirSpell) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, record; // the record the frame's wedge takes
        int slope, landStep, landSpread, drop, landYSpread;
        bool lands;
        int rayScaleRange, rayPeakRange; // of the ten rays a frame
    };
    for (const Case& c : {Case{361, 18, 1, 310, 7000, 12000, 8000, 12000, false, 1200, 100},
                          Case{362, 18, 2, 600, 12800, 6000, 0, 6000, true, 2400, 120}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, c.frame);
        EXPECT_EQ(spelltest::RunsOf(draws, {c.rayScaleRange, 200, 35999, 16, c.rayPeakRange, 2, 40}), 10);
        spelltest::Bounds wanted = {1600, 2 * c.landSpread, 2 * c.landYSpread};
        if (c.lands) wanted.push_back(6000);
        ASSERT_EQ(spelltest::RunsOf(draws, wanted), 1);
        size_t at = 0;
        while (spelltest::BoundsOf({draws.begin() + static_cast<std::ptrdiff_t>(at),
                                    draws.begin() + static_cast<std::ptrdiff_t>(at + wanted.size())}) != wanted)
            ++at;
        const int t = c.frame - 16;
        const int direction = 13500 - c.slope * t + 800 - draws[at].result;
        const int landX = c.landStep * t + c.landSpread - draws[at + 1].result;
        const int landY = s.TargetY() * 100 + c.drop + c.landYSpread - draws[at + 2].result;
        const int radius = c.lands ? 48000 + draws[at + 3].result : 0;
        const double radians = direction * 0.0001745329;
        EXPECT_EQ(Live(s, 1, 100), c.record);
        EXPECT_EQ(Field(s, c.record, 1), direction);
        EXPECT_EQ(Field(s, c.record, 9), landX);
        EXPECT_EQ(Field(s, c.record, 10), landY);
        EXPECT_EQ(Field(s, c.record, 14), radius);
        EXPECT_EQ(Field(s, c.record, 3), landX + static_cast<int>(std::trunc(radius * std::cos(radians))));
        EXPECT_EQ(Field(s, c.record, 4), landY + static_cast<int>(std::trunc(radius * std::sin(radians))));
    }
}

// One frame's step of an own record against the frame before, by its kind's rule: 363's first streak lengthens by
// 166 % and fades by 30; 366's first splash relaxes its growth by 2 a frame down to 100; the first debris of 362's
// first landing thins by its decay, less 15 a frame, and fades by 30.
TEST_F(Character18SpellTest, OwnRecordsStepByTheirRules) {
    system->skipHitStop = 1;
    using B = std::vector<int64_t>;
    ExpectRecordSteps({
        {"363 streak length", 363, 9, 1100, 4, [](const B& b) { return b[4] * 166 / 100; }},
        {"363 streak alpha", 363, 9, 1100, 8, [](const B& b) { return b[8] - 30; }},
        {"366 splash growth", 366, 7, 1000, 9, [](const B& b) { return b[9] - 2; }},
        {"366 splash growth at 100", 366, 11, 1000, 9, [](const B&) { return 100; }},
        {"362 debris height", 362, 24, 4000, 5, [](const B& b) { return b[5] * b[7] / 100 - 15; }},
        {"362 debris alpha", 362, 24, 4000, 8, [](const B& b) { return b[8] - 30; }},
    });
}

// 368's sparks and glows by frame against 367's: five sparks a frame until frame 31 where 367 throws four until 23,
// the first of them within 300 px (240) and up to 500 px (400) above the line 40 px below the target's base, the
// others within 100 px and up to 400 px; and on frames 10-19 four glows about the target and one from below the
// screen, which 367 does not make. The runs of each part's draws on one frame (RandomSigned(n) draws R(2n)).
TEST_F(Character18SpellTest, CrescentHealsThrowTheirOwnSparks) {
    system->skipHitStop = 1;
    const spelltest::Bounds first367 = {480, 400, 400, 160, 3599, 10}, first368 = {600, 500, 400, 160, 3599, 10};
    const spelltest::Bounds other = {200, 400, 400, 160, 3599, 10};
    const spelltest::Bounds near = {120, 80, 15000, 10, 400, 200, 35999, 400, 1200, 10};
    const spelltest::Bounds below = {960, 50000, 15, 400, 200, 35999, 400, 10000, 10};
    struct Row {
        int id, frame;
        int first367, first368, others, nearGlows, belowGlows;
    };
    const Row rows[] = {
        {367, 12, 1, 0, 3, 0, 0}, {368, 12, 0, 1, 4, 4, 1}, {368, 19, 0, 1, 4, 4, 1}, {368, 20, 0, 1, 4, 0, 0},
        {367, 24, 0, 0, 0, 0, 0}, {368, 31, 0, 1, 4, 0, 0}, {368, 32, 0, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " frame " << r.frame);
        CSpell& s = Make(r.id);
        const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, r.frame);
        EXPECT_EQ(spelltest::RunsOf(draws, first367), r.first367);
        EXPECT_EQ(spelltest::RunsOf(draws, first368), r.first368);
        EXPECT_EQ(spelltest::RunsOf(draws, other), r.others);
        EXPECT_EQ(spelltest::RunsOf(draws, near), r.nearGlows);
        EXPECT_EQ(spelltest::RunsOf(draws, below), r.belowGlows);
    }
}

// 368's glow from below the screen on frame 10 (the last glow spawned that frame, so the highest new record) rebuilt
// from its random draws, after its first step: fast, slowing by 110 to 125 percent, aimed within 2 degrees of straight
// up, spinning and shrinking. RandomSigned(n) is n less R(2n).
TEST_F(Character18SpellTest, RestoreGlowFromBelowTakesItsSpawnNumbers) {
    system->skipHitStop = 1;
    CSpell& s = Make(368);
    const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, 10);
    const spelltest::Bounds below = {960, 50000, 15, 400, 200, 35999, 400, 10000, 10};
    const std::vector<size_t> starts = spelltest::RunStarts(draws, below);
    ASSERT_EQ(starts.size(), 1u);
    std::vector<int> r;
    for (size_t i = 0; i < 9; ++i)
        r.push_back(draws[starts[0] + i].result);
    int record = -1;
    for (int i = 8000; i < 10000; ++i)
        if (Field(s, i, PARTICLE_AGE) == 2) record = i;
    ASSERT_GE(record, 8000);
    // Speed, speed divisor, direction, rotation, scale, rotation step, scale divisor, direction step, alpha, alpha
    // step, image.
    const std::vector<int> want = {(4000 + r[1]) * 100 / (110 + r[2]),
                                   110 + r[2],
                                   -9000 + 200 - r[3] + 100 - r[4],
                                   r[5] + 100 + r[6],
                                   (100 + r[7]) * 100 / (110 + r[8]) - 2,
                                   100 + r[6],
                                   110 + r[8],
                                   100 - r[4],
                                   255,
                                   0,
                                   10};
    for (int field = 3; field <= 13; ++field)
        EXPECT_EQ(Field(s, record, field), want[static_cast<size_t>(field - 3)]) << "glow field " << field;
}

} // namespace
