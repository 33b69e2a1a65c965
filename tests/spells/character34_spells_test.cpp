// The classes of character 34's spells and of character 33's 667, 668 and 679 as the battle builds them: impact and end
// frames, hit stops, silent sounds, the dim and the flashes, the shakes, where the orbs of 667 and 684 start, when
// 668 sheds its trails, the image file of each slot.
#include "system/CGameSystem.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SlotFiles.h"
#include "tests/spells/SpellGroupTest.h"
#include "tests/spells/StandInImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00667.ogg", "00668.ogg", "00679.ogg", "00681.ogg", "00682.ogg",
                                       "00683.ogg", "00684.ogg", "00685.ogg", "00000.ogg", "00699.ogg"};

constexpr int kCharacter = 34;

class Character34SpellTest : public spelltest::SpellGroupTest {
protected:
    Character34SpellTest() : SpellGroupTest("character34_spells", kSoundNames) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        Member(0, kCharacter);
        Member(1, 33);
        Enemy(12);
        Enemy(13);
        Act(0, kCharacter, 12);
    }
};

struct Timeline {
    int id, hit, end;
    std::vector<std::tuple<int, int, int>> stops; // first..last frames of 1 wait each, of ms
};

const Timeline kTimelines[] = {
    {667, 75, 100, {{34, 37, 35}, {54, 57, 35}, {74, 79, 35}}},
    {668, 18, 56, {}},
    {679, 8, 52, {}},
    {681, 12, 40, {{17, 20, 67}}},
    {682, 8, 56, {{10, 14, 35}}},
    {683, 44, 80, {{34, 38, 35}}},
    {684, 44, 88, {{34, 38, 35}}},
    {685, 8, 56, {{10, 14, 35}}},
    {686, 20, 58, {{16, 18, 35}}},
    {699, 16, 50, {{19, 22, 35}}},
};

TEST_F(Character34SpellTest, ImpactEndHitStopsAndNoSound) {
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

TEST_F(Character34SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    constexpr int U = -7; // a request the frame leaves alone
    struct Case {
        int id;
        std::map<int, int> shakes; // frame, request
    };
    const Case cases[] = {
        {667, {{30, 0}, {31, 1}, {49, 19}, {50, 0}, {69, 19}, {70, 0}, {89, 57}, {90, 20}, {99, 2}, {100, 0}}},
        {668, {{1, 19}, {38, 1}, {39, 0}, {40, 0}}},
        {679, {{15, 0}, {16, 48}, {23, 6}, {24, 0}}},
        {681, {{14, U}, {15, 28}, {16, 24}, {22, 0}, {23, U}}},
        {682, {{1, 1}, {9, 9}, {10, 15}, {38, 1}, {39, 0}, {40, 0}}},
        {683, {{29, 0}, {30, 0}, {31, 1}, {59, 29}, {60, 15}, {74, 1}, {75, 0}}},
        {684, {{9, 0}, {10, 0}, {11, 2}, {23, 26}, {24, 0}, {74, 44}, {75, 13}, {87, 1}, {88, 0}}},
        {685, {{1, U}, {12, U}, {30, U}}},
        {686, {{15, 0}, {16, 16}, {23, 2}, {24, 0}}},
        {699, {{15, 0}, {16, 64}, {23, 8}, {24, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ShakesByFrame(Make(c.id), c.shakes, U), c.shakes);
    }
}

// The full-screen boxes of one frame: the dim (alpha) and the white flash (additive), as mode and parameter.
TEST_F(Character34SpellTest, DimAndFlashByFrame) {
    system->skipHitStop = 1;
    constexpr int A = 1, D = 2; // alpha, additive
    const spelltest::ScreenBoxesCase cases[] = {
        {667, 30, {{A, 220}, {D, 80}}}, {667, 52, {{A, 220}, {D, 64}}},  {667, 70, {{A, 220}, {D, 120}}},
        {667, 81, {{A, 220}, {D, 10}}}, {667, 82, {{A, 220}}},           {668, 20, {{A, 220}}},
        {679, 16, {{A, 220}, {D, 50}}}, {679, 26, {{A, 220}}},           {681, 14, {{A, 210}}},
        {681, 15, {{A, 210}, {D, 72}}}, {682, 12, {{A, 190}, {D, 64}}},  {683, 29, {{A, 250}}},
        {683, 30, {{A, 210}, {D, 80}}}, {684, 30, {{A, 220}, {D, 120}}}, {685, 19, {{A, 220}, {D, 8}}},
        {686, 16, {{A, 210}, {D, 50}}}, {699, 12, {{A, 200}}},           {699, 16, {{A, 200}, {D, 70}}},
    };
    spelltest::ExpectScreenBoxesByFrame([&](int id) -> CSpell& { return Make(id); }, cases);
}

// The image file of every slot 679, 682 and 683 fill on frame 1, and no other slot: the slots their steps draw
// with, those only the framework's glows, bursts and motes read, and the few loaded for no step.
TEST_F(Character34SpellTest, SpellsLoadEachSlotsOwnImageFile) {
    using spelltest::SlotFile;
    struct Case {
        int id;
        std::vector<SlotFile> files;
    };
    const Case cases[] = {
        {679, {{0, "SRing01_PH"},   {1, "Blur01_PH"},    {2, "CLine01_PU"},  {3, "CLine02_PU"}, {4, "SRing02_PH"},
               {5, "Ball01_PH"},    {6, "CLine02_PU"},   {7, "Blur01_PU"},   {8, "Spark01_PH"}, {9, "Spark02_WH"},
               {10, "SRing01B_PU"}, {20, "CLine01_PH"},  {21, "CLine01_PU"}, {22, "Blur01_PU"}, {23, "Spark01_PH"},
               {24, "Spark02_WH"},  {30, "Bubble01_DA"}, {31, "Blur01_PI"},  {32, "Ball01_PU"}, {33, "Blur01_PU"},
               {34, "Spark01_PI"},  {35, "Spark02_WH"}}},
        {682, {{0, "Wave02_YE"},    {1, "Blur01_OL"},         {2, "Spark01_YE"},        {3, "Spark02_WH"},
               {4, "Ball02_OL"},    {5, "RhythmW01_OL"},      {6, "RhythmW02_OL"},      {7, "RhythmW03_OL"},
               {8, "RhythmW04_OL"}, {9, "MagicCircle02_OL"},  {10, "Wave01B_YE"},       {20, "CLine02_RE"},
               {21, "CLine02_PI"},  {22, "Blur01_PI"},        {30, "Blur01_YE"},        {31, "Spark01_OR"},
               {32, "Spark02_WH"},  {40, "MagicCircle02_YE"}, {41, "MagicCircle03_YE"}, {42, "Screen01_BL"}}},
        {683,
         {{0, "MagicCircle02_PU"},
          {1, "MagicCircle03_PU"},
          {2, "SRing01B_PU"},
          {3, "SRing04_WH"},
          {4, "LINE03_PU"},
          {5, "LINE03_WH"},
          {6, "Ball02_PU"},
          {7, "CLine01_WH"},
          {10, "Ball02_PU"},
          {11, "Blur01_PU"},
          {20, "Blur01_PU"},
          {21, "Spark01_PI"},
          {22, "Spark02_WH"},
          {30, "CLine02_YE"},
          {31, "CLine02_OR"},
          {32, "Blur01_OR"},
          {40, "Blur01_PU"},
          {41, "Spark01_PU"},
          {42, "RhythmW04_PU"}}},
    };
    std::vector<std::vector<SlotFile>> lists;
    for (const Case& c : cases)
        lists.push_back(c.files);
    const std::map<std::string, int> widths = spelltest::WriteWidthCodedImages(spelltest::Stems(lists));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        spelltest::ExpectOnlySlotFiles(MakeThrough(c.id, 1), c.files, widths);
    }
}

// 667's large orb takes record 1, the hexagon orbs 2-7 and the pentagon orbs 8-12, each glowing at its start point;
// all twelve vanish together at the end of frame 82. 684's ten orbs take records 0-9, alternating sides, and the
// central orb record 10, larger and with its own image and spin; they rise straight up.
TEST_F(Character34SpellTest, OrbsStartWhereTheirRecordsPlaceThem) {
    system->skipHitStop = 1;
    CSpell& s = Make(667);
    for (int f = 1; f <= 38; ++f)
        s.Animate(f);
    const std::vector<std::pair<int, int>> homes667 = {{960, 648},  {677, 697},  {482, 551},  {764, 421},
                                                       {1242, 438}, {1437, 584}, {1155, 714}, {600, 360},
                                                       {1441, 389}, {1617, 665}, {884, 806},  {255, 617}};
    for (int r = 1; r <= 12; ++r)
        EXPECT_EQ((std::pair{Field(s, r, 11) / 100, Field(s, r, 12) / 100}), homes667[r - 1]) << "record " << r;
    EXPECT_EQ(Live(s, 1, 100), 12);
    for (int f = 39; f <= 81; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 1, 100), 12);
    s.Animate(82);
    EXPECT_EQ(Live(s, 1, 100), 0);

    CSpell& arc = Make(684);
    for (int f = 1; f <= 20; ++f)
        arc.Animate(f);
    const std::vector<int> xs = {860, 1060, 720, 1200, 580, 1340, 440, 1480, 300, 1620, 960};
    for (int r = 0; r <= 10; ++r) {
        EXPECT_EQ(Field(arc, r, 1) / 100, xs[r]) << "record " << r;
        EXPECT_EQ(Field(arc, r, 7), r < 10 ? 600 : 1600) << "record " << r; // the scale, kept at 100 %
    }
    EXPECT_EQ((std::vector<int>{Field(arc, 10, 11), Field(arc, 10, 12), Field(arc, 10, 13)}),
              (std::vector<int>{0, 1200, 1200})); // image, rotation after one step, step
    EXPECT_EQ(Live(arc, 0, 100), 11);
}

// 668's sparks come from frame 4, three small and one large a frame (records 10..99), its motes two a frame from frame
// 5 (records 1000..1499); each spark younger than 20 sheds a trail (records 100..999) on the frames that are
// multiples of 3, at 20 times its age: on frame 6 the sparks of frames 4, 5 and 6 shed at 80, 60 and 40.
TEST_F(Character34SpellTest, SurgeSparksShedTrailsOnEveryThirdFrame) {
    system->skipHitStop = 1;
    struct Case {
        int frames, sparks, trails, motes;
    };
    const Case cases[] = {{3, 0, 0, 0}, {4, 4, 0, 0}, {5, 8, 0, 2}, {6, 12, 12, 4}, {8, 20, 12, 8}, {9, 24, 36, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        CSpell& s = MakeThrough(668, c.frames);
        EXPECT_EQ(Live(s, 10, 100), c.sparks);
        EXPECT_EQ(Live(s, 100, 1000), c.trails);
        EXPECT_EQ(Live(s, 1000, 1500), c.motes);
    }
    CSpell& s = MakeThrough(668, 6);
    std::map<int, int> alphas;
    for (int r = 100; r < 1000; ++r)
        if (Field(s, r, 0) > 0) ++alphas[Field(s, r, 11)];
    EXPECT_EQ(alphas, (std::map<int, int>{{40, 4}, {60, 4}, {80, 4}}));
}

// A wave ellipse draws its numbers in the order of its fields: angle, its step and factor, the mark's orbit radius
// and its factor, the x size and factor, the y size and factor (form P only), the alpha step, then the mark; each
// then sheds its sparks (RandomSigned(n) draws with bound 2n; -1: a bound that varies). 686's ellipses have no mark
// and shed nothing; its motes come first and its rising line last.
TEST_F(Character34SpellTest, WaveEllipsesDrawInFieldOrder) {
    system->skipHitStop = 1;
    const std::initializer_list<int> spark = {6400, 6400, -1, 15, 7198, 3599, 520, 30, 10, 72};
    struct Case {
        int id, frame, sparks;
    };
    for (const Case& c : {Case{682, 4, 4}, Case{685, 4, 2}, Case{686, 16, 0}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        plat::ArmRandLog(4000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        if (c.id == 686) {
            for (int i = 0; i < 3; ++i)
                w.Each({600, 600, 400, 15, 3599, 3599, 2000, 4, 18});
            w.Each({35999, 1200, 4, 800, 10, 800, 10, 32});
            w.Each({35999, 1200, 2, 800, 10, 24});
            w.Each({400, 360, 240, 200, 15});
        } else {
            w.Each({35999, 1200, 4, 30000, 4, 800, 10, 800, 10, 30, 3, 35999, 2400});
            w.Each({35999, 1200, 2, 30000, 4, 800, 10, 16, 3, 35999, 2400});
            for (int i = 0; i < 2 * c.sparks; ++i)
                w.Each(spark);
        }
        w.ExpectEnd();
    }
}

// Frame 5 of 682: two more ellipses, four sparks from each of the four live ones (the older pair a frame older), then
// the first two sparkles anywhere on the screen, each drawing its place, speed, divisor, direction, rotation, size,
// spin, size divisor and turn in that order.
TEST_F(Character34SpellTest, SparklesOf682FollowTheEllipses) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(682, 4);
    plat::ArmRandLog(4000);
    s.Animate(5);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    w.Each({35999, 1200, 4, 30000, 4, 800, 10, 800, 10, 30, 3, 35999, 2400});
    w.Each({35999, 1200, 2, 30000, 4, 800, 10, 16, 3, 35999, 2400});
    for (int size : {540, 540, 520, 520})
        for (int i = 0; i < 4; ++i)
            w.Each({6400, 6400, -1, 15, 7198, 3599, size, 30, 10, 72});
    for (int i = 0; i < 2; ++i)
        w.Each({1920, 1080, 800, 3, 3599, 3599, 2000, 50, 4, 40});
    w.ExpectEnd();
}

// The sparks an ellipse sheds start at its alpha and fade by 15 a frame: on their first frame 682's and 685's spark
// cores (slot 2) draw at the alpha of the ellipse that shed them, never at 0.
TEST_F(Character34SpellTest, WaveSparksStartAtTheirEllipsesAlpha) {
    system->skipHitStop = 1;
    for (int id : {682, 685}) {
        SCOPED_TRACE(id);
        CSpell& s = MakeThrough(id, 3);
        spelltest::StandInImage core(s, 2);
        const std::vector<plat::DrawLogEntry> draws = core.Draws(4);
        ASSERT_FALSE(draws.empty());
        for (const plat::DrawLogEntry& e : draws)
            EXPECT_GE(e.blendParam, 16);
        for (int record = 200; record < 1000; ++record)
            if (Field(s, record, 0) > 0) {
                EXPECT_EQ(Field(s, record, 12), 15);
            }
    }
}

// 679's streak sparks start about the streak (within 20 px across and 40 px up or down) and move by their own speed.
TEST_F(Character34SpellTest, StreakSparksOf679StartAtTheStreak) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(679, 9);
    spelltest::StandInImage halo(s, 22);
    const std::vector<plat::DrawLogEntry> halos = halo.Draws(10);
    const int64_t sx = s.particles.Peek(0), sy = s.particles.Peek(1);
    ASSERT_EQ(halos.size(), 15u);
    for (const plat::DrawLogEntry& e : halos) {
        EXPECT_NEAR(e.ints[0], static_cast<double>(sx) / 100, 21);
        EXPECT_NEAR(e.ints[1], static_cast<double>(sy) / 100, 41);
    }
    for (int record = 5100; record < 5200; ++record)
        if (Field(s, record, 0) > 0) {
            EXPECT_GE(Field(s, record, 3), 100);
            EXPECT_LE(Field(s, record, 3), 1700);
        }
}

// 679's streak state: set on frame 1 640 px from the target's centre at -75 degrees, still until frame 10, then each
// frame it moves along 105 degrees, keeps its speed and scales by their factors and lowers them by 3, 3 and 2.
TEST_F(Character34SpellTest, StreakOf679SlowsAndNarrowsByItsFactors) {
    system->skipHitStop = 1;
    struct Case {
        int frames;
        int64_t speed, xScale, yScale, speedFactor, xFactor, yFactor;
    };
    const Case cases[] = {
        {1, 20000, 3600, 10000, 90, 90, 100},
        {9, 20000, 3600, 10000, 90, 90, 100},
        {10, 18000, 3240, 10000, 87, 87, 98},
        {11, 15660, 2818, 9800, 84, 84, 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        CSpell& s = MakeThrough(679, c.frames);
        const double up = -75 * 0.01745329, heading = 105 * 0.01745329;
        int64_t x = int64_t{s.TargetCenterX()} * 100 + static_cast<int64_t>(std::trunc(64000 * std::cos(up)));
        int64_t y = int64_t{s.TargetCenterY()} * 100 + static_cast<int64_t>(std::trunc(64000 * std::sin(up)));
        int64_t speed = 20000, speedFactor = 90;
        for (int f = 10; f <= c.frames; ++f) {
            x += static_cast<int64_t>(std::trunc(static_cast<double>(speed) * std::cos(heading)));
            y += static_cast<int64_t>(std::trunc(static_cast<double>(speed) * std::sin(heading)));
            speed = speed * speedFactor / 100;
            speedFactor -= 3;
        }
        std::vector<int64_t> state;
        for (int k = 0; k < 8; ++k)
            state.push_back(s.particles.Peek(k));
        EXPECT_EQ(state,
                  (std::vector<int64_t>{x, y, c.speed, c.xScale, c.yScale, c.speedFactor, c.xFactor, c.yFactor}));
    }
}

// 679 draws its numbers in step order: on frame 1 five converging lines; on frame 14 four bubbles, then 25 - 14
// streak sparks; on frame 18 seven streak sparks, twenty groups of eight burst rays, eight groups of three fan rays and
// eight sparks.
TEST_F(Character34SpellTest, CounterFramesDrawInStepOrder) {
    system->skipHitStop = 1;
    struct Case {
        int frame;
        std::function<void(spelltest::RandWalk&)> walk;
    };
    const auto streakSparks = [](spelltest::RandWalk& w, int n) {
        for (int i = 0; i < n; ++i)
            w.Each({4000, 8000, 1600, 15, 200, 3599, 480, 30, 10, 48});
    };
    const Case cases[] = {
        {1,
         [](spelltest::RandWalk& w) {
             for (int i = 0; i < 5; ++i)
                 w.Each({2000, 1200, 3599, 20});
         }},
        {14,
         [&](spelltest::RandWalk& w) {
             for (int i = 0; i < 4; ++i)
                 w.Each({280, 80, 20, 6, 400, 660, 20});
             streakSparks(w, 11);
         }},
        {18,
         [&](spelltest::RandWalk& w) {
             streakSparks(w, 7);
             for (int g = 0; g < 20; ++g) {
                 w.Each({40, 4, 3599});
                 for (int i = 0; i < 8; ++i)
                     w.Each({20, 24, 120, 60, 10, 300, 1200, 12});
             }
             for (int g = 0; g < 8; ++g) {
                 w.Each({50, 6, 3599});
                 for (int i = 0; i < 3; ++i)
                     w.Each({20, 44, 1500, 60, 20, 300, 2400, 12});
             }
             for (int i = 0; i < 8; ++i)
                 w.Each({40, 40, 4500, 15, 3599, 3599, 1500, 100, 8, 40});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        CSpell& s = MakeThrough(679, c.frame - 1);
        plat::ArmRandLog(8000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        c.walk(w);
        w.ExpectEnd();
    }
}

// The sparks of the strike (679 at its target, 699 at its actor) fly off in every direction: some of them end up
// well left of and above the point they burst from.
TEST_F(Character34SpellTest, StrikeSparksFlyEveryWay) {
    system->skipHitStop = 1;
    plat::SeedRand(34);
    for (int id : {679, 699}) {
        SCOPED_TRACE(id);
        CSpell& s = MakeThrough(id, 21);
        const int cx = id == 679 ? s.TargetCenterX() : s.UnitCenterX(0);
        const int cy = id == 679 ? s.TargetCenterY() : s.UnitCenterY(0);
        spelltest::StandInImage core(s, 9);
        int left = 0, above = 0, drawn = 0;
        for (const plat::DrawLogEntry& e : core.Draws(22)) {
            ++drawn;
            left += e.ints[0] < cx - 40 ? 1 : 0;
            above += e.ints[1] < cy - 40 ? 1 : 0;
        }
        EXPECT_GE(drawn, 20);
        EXPECT_GE(left, 5);
        EXPECT_GE(above, 5);
        for (int record = 3000; record < 3100; ++record)
            if (Field(s, record, 0) > 0) {
                EXPECT_NE(Field(s, record, 5), 0);
            }
    }
}

// 667 draws its numbers in the order of the particles' arguments and fields (RandomSigned(n) draws R(2n)). Frame 48:
// each of the twelve orbs throws five glows within its spread (the large orb's 4800, the small ones' 400); the
// pentagon orbs of frames 36 and 38, 14 and 12 frames old, their bursts of twenty; each orb a flat spark; then each new
// flat spark two glows.
TEST_F(Character34SpellTest, LastMarkDrawsItsNumbersInFieldOrder) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(667, 47);
    plat::ArmRandLog(8000);
    s.Animate(48);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    const int spawnFrames[] = {10, 10, 12, 14, 16, 18, 20, 30, 32, 34, 36, 38};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(testing::Message() << "record " << i + 1);
        const int spread = i == 0 ? 4800 : 400, age = 48 - spawnFrames[i] + 2;
        for (int g = 0; g < 5; ++g)
            w.Each({2 * spread, 2 * spread, 100, 10, 36000, 200, 35999, 400, 2000, 5});
        if (age >= 10 && age <= 14)
            for (int g = 0; g < 20; ++g)
                w.Each({2400, 2400, 400 * age + 4000, 10, 36000, 200, 35999, 400, 5000, 5});
        w.Each({2400, 2400, 50, 10, 36000, 4000, 35999, 800, 150, 5, 900});
    }
    for (int i = 0; i < 24; ++i)
        w.Each({2400, 2400, 100, 10, 1000, 200, 35999, 400, 600, 5});
    w.ExpectEnd();
    for (int r = 7000; r < 7012; ++r) {
        EXPECT_EQ(Field(s, r, 12), -30) << r; // the flat sparks' alpha step
        EXPECT_GE(Field(s, r, 11), 900 - 30) << r;
    }
}

// 667 loads its images on the first frame by slot; no image file is there, so every load reports its path in turn.
TEST_F(Character34SpellTest, LastMarkLoadsItsImagesBySlot) {
    std::vector<std::string> want;
    for (const char* name : {"MagicCircle02_PI", "MagicCircle03_PU", "SRing01B_PI", "SRing04_PI", "Ball02_PU",
                             "Blur01_PU", "Blur01_PU", "Spark01_PI", "Spark02_WH"})
        want.push_back(std::string("Content/img1/Spell/") + name + ".png");
    EXPECT_EQ(spelltest::FailedLoads("Content/img1/", [&] { MakeThrough(667, 1); }), want);
}

// The layers 684 draws whole, each parameter clamped to 0..255 by the platform: its three flat magic circles (0, 1 and
// 4) opening and turning 12 degrees a frame, and from frame 30 the rings above the middle (2 and 3), dark (colour 50)
// and alpha-blended beneath their additive copies. Every record is emptied first, so no orb draws slot 0.
TEST_F(Character34SpellTest, WholeLayersOf684DrawByFrame) {
    system->skipHitStop = 1;
    using spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 300;
    constexpr int L = plat::kBlendAlpha, D = plat::kBlendAdd;
    constexpr double kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    const auto rows = [&](int f) {
        const int circles = p(f <= 9 ? 25 * f : 600 - 10 * f);
        const double base = 0.01 * f;
        const double s0 = base + CGameSystem::TweenReal(1.5, 20, TWEEN_EASE_OUT, 2, f);
        const double s1 = 1.5 * (base + CGameSystem::TweenReal(1.5, 25, TWEEN_EASE_OUT, 4, f));
        const double s4 = base + CGameSystem::TweenReal(3.6, 25, TWEEN_EASE_OUT, 6, f - 12);
        std::vector<LayerRow> r = {{0, false, D, circles, kTransformed, 960, 696, s0, s0 / 3, 12 * f * kDeg},
                                   {1, false, D, circles, kTransformed, 960, 672, s1, s1 / 3, -12 * f * kDeg},
                                   {4, false, D, circles, kTransformed, 960, 672, s4, s4 / 3, -12 * f * kDeg}};
        if (f < 30) return r;
        const double u = CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_IN, 4, f - 30);
        const int a = p(f <= 39 ? 15 * (f - 30) : 1100 - 20 * f);
        for (const auto& [slot, blend, scale] :
             {std::tuple{2, L, 0.8}, {3, L, 0.8}, {2, D, 0.6}, {2, D, 0.5}, {3, D, 0.5}, {3, D, 0.5}})
            r.push_back({slot, false, blend, a, kRotated, 960, 456, scale + u, 0, 0});
        return r;
    };
    for (int f : {2, 9, 10, 12, 13, 30, 34, 35, 39, 40, 42, 50, 55, 60, 61}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(684, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        for (int record = 0; record < 10000; ++record)
            s.particles.Record(record)[0] = 0;
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot >= 0 && d.slot <= 4) got.push_back(d);
        const std::vector<LayerRow> want = rows(f);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "draw " << i);
            spelltest::ExpectLayerDraw(got[i], want[i], kSize, kSize);
            const int colour = want[i].blend == L ? 50 : 255;
            EXPECT_EQ((std::vector<int>{got[i].e.r, got[i].e.g, got[i].e.b}), std::vector<int>(3, colour));
        }
    }
}

// The circle 683 opens from frame 30 at 240 px above the target's base line in the middle of the screen: two flat
// magic circles turning 12 degrees a frame against each other, two rings widening twice each, two horizontal lines,
// then a thin line, a tall one and the core glow; each parameter clamped to 0..255 by the platform.
TEST_F(Character34SpellTest, CircleLayersOf683DrawByFrame) {
    system->skipHitStop = 1;
    using spelltest::kQuad, spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 100;
    constexpr int D = plat::kBlendAdd;
    constexpr double kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    const auto rows = [&](int f, double y) {
        std::vector<LayerRow> r;
        if (f < 30) return r;
        const int t = f - 30;
        const int circles = p(f <= 39 ? 25 * t : 1500 - 25 * f);
        const double s0 = 0.01 * f + CGameSystem::TweenReal(1.5, 20, TWEEN_EASE_OUT, 2, t);
        const double s1 = (0.01 * f + CGameSystem::TweenReal(1.5, 25, TWEEN_EASE_OUT, 4, t)) * 1.5;
        r.push_back({0, false, D, circles, kTransformed, 960, y, s0, s0 / 3, 12 * f * kDeg});
        r.push_back({1, false, D, circles, kTransformed, 960, y, s1, s1 / 3, -12 * f * kDeg});
        const int rings = p(f <= 39 ? 15 * t : 1100 - 20 * f);
        const double ring = 0.5 + CGameSystem::TweenReal(8, 20, TWEEN_EASE_IN, 4, t);
        for (int slot : {2, 2, 3, 3})
            r.push_back({slot, false, D, rings, kRotated, 960, y, ring, 0, 0});
        r.push_back({4, false, D, rings, kQuad, 960, y, 5, 0.5 - 0.02 * t, 0});
        r.push_back({4, false, D, rings, kQuad, 960, y, 5, 0.1 + 0.1 * t, 0});
        const int core = p(1500 - 30 * f);
        r.push_back({5, false, D, core, kQuad, 960, y, 5, 0.03 - 0.001 * t, 0});
        r.push_back({7, false, D, core, kQuad, 960, y, 5, 2 - 0.1 * t, 0});
        r.push_back({6, false, D, core, kRotated, 960, y, 0.66, 0, 0});
        return r;
    };
    for (int f : {29, 30, 34, 39, 40, 44, 48, 50, 55, 56, 60}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(683, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot >= 0 && d.slot <= 7) got.push_back(d);
        spelltest::ExpectLayerDraws(got, rows(f, s.TargetY() - 240), kSize, kSize);
    }
}

// 686's layers at the target: a glow fading in from frame 1, then from frame 16 two flat magic circles turning 12
// degrees a frame below the centre, the glow fading out, the shield icon 16 px below it, a flare 12 px right of it and
// two rings; each parameter clamped to 0..255 by the platform.
TEST_F(Character34SpellTest, TargetLayersOf686DrawByFrame) {
    system->skipHitStop = 1;
    using spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 100;
    constexpr int D = plat::kBlendAdd;
    constexpr double kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    const auto rows = [&](int f, double x, double y) {
        std::vector<LayerRow> r;
        const int t = f - 16;
        if (f >= 16) {
            const double a = 1.2 + 0.012 * t, b = 1.6 + 0.018 * t;
            r.push_back({32, false, D, p(720 - 20 * f), kTransformed, x, y + 40, a, a / 3, 12 * f * kDeg});
            r.push_back({32, false, D, p(720 - 20 * f), kTransformed, x, y + 20, b, b / 3, 12 * f * kDeg});
        }
        r.push_back({1, false, D, p(f <= 15 ? 10 * (f - 1) : 460 - 10 * f), kRotated, x, y, 3.0, 0, 0});
        if (f >= 16) {
            r.push_back({0, false, D, p(540 - 15 * f), kRotated, x, y + 16, 1.0 + 0.01 * t, 0, 0});
            r.push_back({2, false, D, p(1080 - 30 * f), kRotated, x + 12, y, 15.0, 0, 0});
            for (double scale : {0.8, 1.2})
                r.push_back({3, false, D, p(460 - 10 * f), kRotated, x, y, scale, 0, 0});
        }
        return r;
    };
    for (int f : {2, 15, 16, 17, 30, 35, 36, 45, 46}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(686, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if ((d.slot >= 0 && d.slot <= 3) || d.slot == 32) got.push_back(d);
        spelltest::ExpectLayerDraws(got, rows(f, s.TargetCenterX(), s.TargetCenterY()), kSize, kSize);
    }
}

} // namespace
