// Character 32's spell classes as the battle builds them: impact and end frames, hit stops, silent sounds, shakes, the
// dim and flash boxes, the rock and column kept in their records.
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00641.ogg", "00642.ogg", "00643.ogg", "00644.ogg",
                                       "00645.ogg", "00646.ogg", "00647.ogg"};

constexpr int kCharacter = 32;

class Character32SpellTest : public spelltest::SpellGroupTest {
protected:
    Character32SpellTest() : SpellGroupTest("character32_spells", kSoundNames) {}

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
    {641, 32, 66, {{33, 36, 35}}}, {643, 32, 72, {{20, 23, 35}, {33, 36, 50}}},
    {644, 18, 56, {{20, 23, 50}}}, {645, 20, 54, {{20, 24, 35}}},
    {646, 50, 92, {{50, 55, 50}}}, {647, 62, 100, {{53, 58, 35}, {66, 70, 50}}},
    {642, 16, 56, {{16, 20, 35}}},
};

TEST_F(Character32SpellTest, ImpactEndHitStopsAndNoSound) {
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

TEST_F(Character32SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {641, {{1, 0}, {13, 0}, {14, 1}, {29, 8}, {30, 56}, {57, 2}, {58, 0}, {66, 0}}},
        {642, {{1, 34}, {17, 2}, {18, 20}, {29, 20}, {30, 20}, {49, 1}, {50, 0}}},
        {643, {{11, 0}, {16, 2}, {30, 56}, {57, 2}, {58, 0}}},
        {644, {{1, 5}, {5, 25}, {6, 40}, {23, 40}, {24, 32}, {39, 2}, {40, 12345}}},
        {645, {{15, 0}, {16, 48}, {23, 6}, {24, 0}}},
        {646, {{1, 1}, {79, 79}, {80, 20}, {89, 2}, {90, 0}}},
        {647,
         {{1, 0},
          {3, 1},
          {10, 4},
          {11, 40},
          {25, 12},
          {26, 40},
          {39, 14},
          {40, 6},
          {59, 25},
          {60, 72},
          {95, 2},
          {96, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, 12345), want);
    }
}

// The full-screen boxes of one frame: the dim (alpha) and the white flash (additive), as mode and parameter. 646's
// short flash and long white-out overlap on frames 50 to 57, and its fade follows from frame 80 under the dim's fade.
TEST_F(Character32SpellTest, DimAndFlashByFrame) {
    system->skipHitStop = 1;
    using Box = std::pair<int, int>;
    constexpr int A = 1, D = 2; // alpha, additive
    struct Case {
        int id, frame;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {641, 31, {{A, 210}}},          {641, 32, {{A, 210}, {D, 80}}},
        {641, 37, {{A, 210}, {D, 30}}}, {641, 38, {{A, 210}}},
        {643, 41, {{A, 210}, {D, 10}}}, {643, 42, {{A, 210}}},
        {642, 15, {{A, 210}}},          {642, 16, {{A, 210}, {D, 80}}},
        {642, 23, {{A, 210}, {D, 10}}}, {642, 24, {{A, 210}}},
        {644, 18, {{A, 220}}},          {645, 15, {{A, 210}}},
        {645, 16, {{A, 210}, {D, 50}}}, {645, 25, {{A, 210}, {D, 5}}},
        {645, 26, {{A, 210}}},          {646, 51, {{A, 210}, {D, 104}, {D, 10}}},
        {646, 58, {{A, 210}, {D, 80}}}, {646, 80, {{A, 210}, {D, 120}}},
        {646, 91, {{A, 21}, {D, 10}}},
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

// The rock lives from frame 1 and the column from frame 11; neither is ever freed, however long the action runs.
TEST_F(Character32SpellTest, RockAndColumnStayInTheirRecords) {
    system->skipHitStop = 1;
    for (int id : {641, 643}) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        s.Animate(1);
        EXPECT_EQ(Live(s, 1, 50), 1);
        EXPECT_EQ(Live(s, 50, 100), 0);
        for (int f = 2; f <= 11; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 50, 100), 1);
        EXPECT_EQ(Field(s, 50, 3), 320000 - 16000); // the column comes down 160 px a frame
        for (int f = 12; f <= 400; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 1, 50), 1);
        EXPECT_EQ(Live(s, 50, 100), 1);
        EXPECT_EQ(Field(s, 50, 3), 0);
    }
}

// 642's stream head lives from frame 8 and is freed at age 47, on frame 53.
TEST_F(Character32SpellTest, StreamHeadOf642) {
    system->skipHitStop = 1;
    CSpell& s = Make(642);
    for (int f = 1; f <= 7; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 1, 100), 0);
    for (int f = 8; f <= 52; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 1, 100), 1);
    EXPECT_GT(Live(s, 100, 1500), 0);
    s.Animate(53);
    EXPECT_EQ(Live(s, 1, 100), 0);
}

// 647's presses take records 0, 1 and 2 on frames 1, 16 and 50 and are never freed; the large one lands on frame 60.
TEST_F(Character32SpellTest, PressesOf647) {
    system->skipHitStop = 1;
    CSpell& s = Make(647);
    for (int f = 1; f <= 58; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 0, 100), 3);
    EXPECT_EQ(Field(s, 2, 3), 20000);
    s.Animate(59);
    EXPECT_EQ(Field(s, 2, 3), 0);
    for (int f = 60; f <= 500; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 0, 100), 3);
    EXPECT_EQ(Field(s, 0, 3), 0);
}

// The rock's late trail glows get a scale at or below zero; the image draw takes them without harm.
TEST_F(Character32SpellTest, DrawingAtZeroOrNegativeScaleIsHarmless) {
    system->skipHitStop = 1;
    CSpell& s = Make(641);
    for (int f = 1; f <= 31; ++f)
        s.Animate(f);
    plat::EnableDrawLog(true);
    for (double scale : {0.0, -0.5})
        system->DrawRotatedImage(960, 540, scale, 0.3, s.images[70], 1, 0, 1);
    plat::EnableDrawLog(false);
}

// 647's frame 8: the first press (age 8, x scale 500) throws its eight glows, then one band of three glows rises from
// the bottom edge, once (RandomSigned(n) draws with bound 2n).
TEST_F(Character32SpellTest, GlowsOf647RiseOncePerBand) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(647, 7);
    plat::ArmRandLog(4000);
    s.Animate(8);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    for (int i = 0; i < 8; ++i)
        w.Each({32000, 32000, 10000, 15, 1000, 200, 35999, 400, 2500, 10});
    for (int i = 0; i < 3; ++i)
        w.Each({2112, 50000, 15, 1000, 200, 35999, 400, 10000, 10});
    w.ExpectEnd();
}

// 641 draws its numbers in the order of the particles' arguments and fields: the rock's six trail glows while it
// flies and eight once it has burst, the column's eight glows while it is younger than 30 and fifteen more from age 22
// to 28, a puff of smoke on frames 1 to 19, a ground ring on frames 30 to 39, four glows rising below the target and
// two anywhere along the bottom edge (RandomSigned(n) draws R(2n)).
TEST_F(Character32SpellTest, Spell641DrawsItsNumbersInFieldOrder) {
    system->skipHitStop = 1;
    const std::vector<int> trail = {9600, 9600, 2400, 10, 72000, 200, 35999, 400, 3500, 10};
    const std::vector<int> impact = {9600, 9600, 10000, 10, 21000, 200, 35999, 400, 6000, 10};
    const std::vector<int> column = {32000, 32000, 10000, 15, 1000, 200, 35999, 400, 4000, 10};
    const std::vector<int> landing = {8000, 4000, 12000, 15, 18000, 200, 35999, 400, 8800, 10};
    const std::vector<int> smoke = {400, 160, 360, 240, 200, 15};
    const std::vector<int> ring = {600, 20, 35999};
    const std::vector<int> below = {480, 50000, 15, 1000, 200, 35999, 400, 10000, 10};
    const std::vector<int> edge = {2112, 50000, 15, 1000, 200, 35999, 400, 10000, 10};
    struct Group {
        int times;
        const std::vector<int>* bounds;
    };
    struct Case {
        int frame;
        std::vector<Group> groups;
    };
    const Case cases[] = {
        {10, {{6, &trail}, {1, &smoke}}},
        {12, {{6, &trail}, {8, &column}, {1, &smoke}}},
        {30, {{6, &trail}, {8, &column}, {1, &ring}, {4, &below}, {2, &edge}}},
        {34, {{8, &impact}, {8, &column}, {15, &landing}, {1, &ring}, {4, &below}, {2, &edge}}},
        {42, {{2, &edge}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        CSpell& s = MakeThrough(641, c.frame - 1);
        plat::ArmRandLog(4000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        for (const Group& g : c.groups)
            for (int i = 0; i < g.times; ++i)
                for (int bound : *g.bounds)
                    w.Next(bound);
        w.ExpectEnd();
    }
}

// 642 to 646 draw their numbers in the order of the particles' arguments and fields (RandomSigned(n) draws R(2n)).
// 642, frame 11: the stream head, five frames old, breathes ten puffs of the first kind and eight of the second,
// then ten glows at its base and fifteen at its head, each head glow after its own fling roll (a flung one redraws
// its direction). 644, frame 1: a falling ball and its glow, three fog puffs, six lines, a tilted ring and its four
// glows. 645, frame 16: eight glows under the rising circle, six streaks, a rising glow, seven lines, two new orbs
// and two glows from each of the 23 orbs. 646, frame 1: six lines, an orb and its two glows.
TEST_F(Character32SpellTest, StreamAndOrbSpellsDrawTheirNumbersInFieldOrder) {
    system->skipHitStop = 1;
    constexpr int any = spelltest::kAnyBound;
    const auto lines = [](spelltest::RandWalk& w, int n) {
        for (int i = 0; i < n; ++i)
            w.Each({2000, 1200, 3599, 20});
    };
    const auto orbs = [](spelltest::RandWalk& w, int spawned, int live) {
        for (int i = 0; i < spawned; ++i)
            w.Each({320000, 3599, 2000, 3599, 48, 16, 16, 30});
        for (int i = 0; i < 2 * live; ++i)
            w.Each({2400, 2400, 10, 35999, 200, 35999, 400, any, 10});
    };
    struct Case {
        int id, frame;
        std::function<void(spelltest::RandWalk&)> walk;
    };
    const Case cases[] = {
        {642, 11,
         [](spelltest::RandWalk& w) {
             for (int i = 0; i < 10; ++i)
                 w.Each({8000, 400, 600, 4, 1000, 35999, 1600, 64, 8, 1});
             for (int i = 0; i < 8; ++i)
                 w.Each({12000, 200, 300, 500, 35999, 200, 48, 8, 2});
             for (int i = 0; i < 10; ++i)
                 w.Each({25600, 25600, 60000, 15, 35999, 400, 5000, 8});
             for (int i = 0; i < 15; ++i) {
                 const bool flung = w.Next(3) == 0;
                 w.Each({10000, 10000, 16000, 15, 35999, 200, 35999, 400, 8000, 8});
                 if (flung) w.Next(4800);
             }
         }},
        {644, 1,
         [&](spelltest::RandWalk& w) {
             w.Each({36000, 3599, 1200, 3599, 48, 6, 10});
             w.Each({1600, 1600, 800, 10, 1200, 200, 35999, 400, any, 10});
             for (int i = 0; i < 3; ++i)
                 w.Each({160, 160, 359, 2400, 500, 3599, 70, 40});
             for (int i = 0; i < 6; ++i)
                 w.Each({2000, 1200, 3599, 20});
             w.Each({400000, 10, 35999, 480, 48});
             for (int i = 0; i < 4; ++i)
                 w.Each({5000, 5000, 250, 10, 71998, 200, 35999, 400, 2000, 10});
         }},
        {645, 16,
         [&](spelltest::RandWalk& w) {
             for (int i = 0; i < 8; ++i)
                 w.Each({6000, 6000, 2000, 10, 35999, 80, 35999, 400, 2000, 5});
             for (int i = 0; i < 6; ++i)
                 w.Each({1200, 4000, 1200, 5, 1200, 800, 5});
             w.Each({400, 360, 240, 200, 15});
             lines(w, 7);
             orbs(w, 2, 23);
         }},
        {646, 1,
         [&](spelltest::RandWalk& w) {
             lines(w, 6);
             orbs(w, 1, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        plat::ArmRandLog(4000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        c.walk(w);
        w.ExpectEnd();
    }
}

// The orbiting orbs of 645 and 646 are freed at exactly age 20 and 43: the first orb, made on frame 1, on frames 19
// and 42. From frame 80 on 646's orbs are neither drawn nor advanced.
TEST_F(Character32SpellTest, OrbitingOrbsOf645And646LiveTheirAges) {
    system->skipHitStop = 1;
    struct Case {
        int id, freedOn;
    };
    for (const Case c : {Case{645, 19}, Case{646, 42}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = MakeThrough(c.id, c.freedOn - 1);
        EXPECT_EQ(Field(s, 500, 0), c.freedOn);
        s.Animate(c.freedOn);
        EXPECT_EQ(Field(s, 500, 0), 0);
    }
    CSpell& s = MakeThrough(646, 79);
    std::vector<std::pair<int, int>> held; // age and distance
    for (int r = 500; r < 800; ++r)
        held.emplace_back(Field(s, r, 0), Field(s, r, 3));
    for (int f = 80; f <= 90; ++f)
        s.Animate(f);
    for (int r = 500; r < 800; ++r)
        EXPECT_EQ(std::make_pair(Field(s, r, 0), Field(s, r, 3)), held[r - 500]) << r;
}

// Spell 643's converging lines draw their distance only in a free record: twelve a frame for twenty frames do not fit
// in 200 records, and a line that finds none draws nothing.
TEST_F(Character32SpellTest, Spell643LinesIntoAFullRangeDrawNothing) {
    // RandomSigned(a) draws R(2a).
    const spelltest::SpawnDraws cases[] = {
        {"converging lines", 2, 100, 300, {2000}, 12},
    };
    for (const spelltest::SpawnDraws& c : cases)
        spelltest::ExpectDrawsOnlyInFreeRecords(c, [&](int last) -> CSpell& { return MakeThrough(643, last); });
}

// Character 32's spells load their images on the first frame by slot (641 and 643: 643's lines, slots 40 and 41, and
// balls, 60 to 62, among the shared slots, before the ground ring of slot 50 and the rock of slot 70; 642: one fog file
// in three slots); no image file is there, so every load reports its path in turn.
TEST_F(Character32SpellTest, SpellsLoadTheirImagesBySlot) {
    const std::pair<int, std::vector<std::string>> cases[] = {
        {641,
         {"Press01_OR", "Blur01_OL", "SRing02Big_GR", "Blur01_OR", "Spark01_YE", "Spark02_WH", "CLine02_GR",
          "CLine02_GR", "Blur01_GR", "SRing01_GR", "SRing01B_GR", "SRing03_GR", "Rock04_BR", "Blur01_OR"}},
        {643,
         {"Press01_OR", "Blur01_OR", "SRing02Big_PU", "Blur01_OR", "Spark01_YE", "Spark02_WH", "CLine02_PU",
          "CLine02_PI", "Blur01_PU", "SRing01_PU", "SRing01B_PU", "CLine01_PU", "Fog01C_PU", "SRing03_PU", "Blur01_PU",
          "Ball02_PI", "Blur01_PU", "Rock04_BR", "Blur01_OR"}},
        {642,
         {"Blur01_WH", "Spark01_PU", "Spark02_WH", "Vajra01_YE", "Blur01_OR", "MagicCircle02_OR", "Fog03_PU",
          "Fog03_PU", "Fog03_PU"}},
        {644,
         {"Blur01_CY", "Ball01_BL", "Fog01_PU", "CLine01_CY", "Blur01_CY", "Spark01_PU", "Spark02_WH", "CLine02_CY",
          "CLine02_PI", "Blur01_CY", "Circle01_CY", "Ring02_CY"}},
        {645,
         {"Blur01_PU", "Line01_BL", "Blur01_PU", "Spark01_BL", "Spark02_WH", "CLine01_PU", "IconAtk01_WH",
          "MagicCircle03_PU", "Ball02_BL", "CLine01_PU", "Fog01C_PU", "Ball01_PU", "SRing02_PU", "Blur01_PI",
          "Blur01_PU", "Blur01_BL"}},
        {646,
         {"CLine01_PU", "Fog01C_PU", "Ball01_PU", "SRing02_PU", "Blur01_PI", "Blur01_PU", "Blur01_BL", "Blur01_PU",
          "Spark01_BL", "Spark02_WH"}},
    };
    for (const auto& [id, names] : cases) {
        SCOPED_TRACE(id);
        const std::vector<std::string> loaded =
            spelltest::FailedLoads("Content/img1/", [&, id = id] { MakeThrough(id, 1); });
        std::vector<std::string> want;
        for (const std::string& name : names)
            want.push_back("Content/img1/Spell/" + name + ".png");
        EXPECT_EQ(loaded, want);
    }
}

} // namespace
