// Character 31's spell classes 621..630 as the battle builds them: impact and end frames, hit stops, silent sounds,
// image slots, shakes, the dim and flash boxes, plates landing on their frames, the records that are never freed.
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00621.ogg", "00622.ogg", "00623.ogg", "00624.ogg", "00625.ogg",
                                       "01958.ogg", "00627.ogg", "00628.ogg", "00629.ogg", "00630.ogg"};

constexpr int kCharacter = 31;

class Character31SpellTest : public spelltest::SpellGroupTest {
protected:
    Character31SpellTest() : SpellGroupTest("character31_spells", kSoundNames) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        Member(0, kCharacter);
        Enemy(12);
        Enemy(14);
        Act(0, kCharacter, 12);
    }
};

struct Timeline {
    int id, hit, end;
    std::vector<std::tuple<int, int, int>> stops; // first..last frames of 1 wait each, of ms
    std::set<int> images;                         // the image slots frame 1 fills
};

const Timeline kTimelines[] = {
    {621, 20, 54, {{23, 26, 50}}, {0, 3, 10, 11, 12, 40, 50}},
    {622, 22, 60, {{13, 18, 35}, {26, 30, 35}}, {0, 3, 10, 11, 12, 40, 50, 60, 61, 62}},
    {623, 16, 54, {{18, 22, 50}}, {0, 1, 3, 10, 11, 12, 50, 70, 80}},
    {624, 72, 110, {{63, 68, 35}, {76, 80, 50}}, {0, 3, 10, 11, 12, 40, 50, 60, 61, 62}},
    {625, 26, 56, {{25, 28, 50}}, {20, 21, 22, 30, 31, 32}},
    {626, 20, 58, {{25, 29, 50}}, {0, 1, 2, 10, 11, 12, 13, 20, 21, 22, 30, 40, 41, 42, 50, 60, 61, 62, 70}},
    {627, 18, 56, {{20, 23, 50}}, {1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 20, 30}},
    {628, 18, 56, {{20, 23, 50}}, {1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 20}},
    {629, 16, 50, {{19, 22, 35}}, {}},
    {630, 28, 80, {{24, 30, 50}}, {0, 1, 2, 7, 8, 10, 11, 12, 30, 31, 32}},
};

TEST_F(Character31SpellTest, ImpactEndHitStopsImagesAndNoSound) {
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
        if (t.id == 629) {
            // 603's row burst without its mandala layer.
            EXPECT_EQ(s.images[22], 0);
            EXPECT_EQ(s.images[50], 0);
            continue;
        }
        std::set<int> filled;
        for (int slot = 0; slot < SPELL_IMAGE_COUNT; ++slot)
            if (s.images[slot] != 0) filled.insert(slot);
        EXPECT_EQ(filled, t.images);
    }
}

TEST_F(Character31SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    constexpr int kNone = 12345; // the spell leaves the request alone
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const std::vector<std::pair<int, int>> light = {{1, 5}, {5, 25}, {6, 40}, {23, 40}, {24, 32}, {39, 2}, {40, kNone}};
    const Case cases[] = {
        {621, {{10, 0}, {11, 20}, {20, 11}, {21, 20}, {40, 1}, {41, 0}}},
        {622, {{1, 0}, {21, 20}, {22, 52}, {47, 2}, {48, 0}}},
        {623, {{15, 0}, {16, 34}, {49, 1}, {50, 0}}},
        {624,
         {{3, 1}, {20, 9}, {21, 40}, {35, 12}, {36, 40}, {49, 14}, {50, 6}, {69, 25}, {70, 72}, {105, 2}, {106, 0}}},
        {625, {{13, 0}, {14, 20}, {31, 20}, {32, 40}, {41, 4}, {42, 0}}},
        {626, {{1, 2}, {19, 38}, {20, 60}, {39, 3}, {40, 0}}},
        {627, light},
        {628, light},
        {630, {{3, 0}, {4, 10}, {23, 10}, {24, 50}, {73, 1}, {74, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, kNone), want);
    }
}

// The full-screen boxes of one frame: the dim (alpha) and the white flash (additive), as mode and parameter.
TEST_F(Character31SpellTest, DimAndFlashByFrame) {
    system->skipHitStop = 1;
    using Box = std::pair<int, int>;
    constexpr int A = 1, D = 2; // alpha, additive
    struct Case {
        int id, frame;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {621, 20, {{A, 210}}},           {621, 21, {{A, 210}, {D, 100}}}, {621, 28, {{A, 210}, {D, 16}}},
        {621, 29, {{A, 210}}},           {622, 13, {{A, 210}, {D, 10}}},  {622, 21, {{A, 210}, {D, 90}}},
        {623, 16, {{A, 210}, {D, 80}}},  {623, 23, {{A, 210}, {D, 10}}},  {624, 70, {{A, 210}, {D, 100}}},
        {624, 79, {{A, 210}, {D, 10}}},  {625, 20, {{A, 210}}},           {625, 32, {{A, 210}, {D, 100}}},
        {625, 41, {{A, 210}, {D, 10}}},  {626, 10, {{A, 220}, {D, 100}}}, {626, 19, {{A, 220}, {D, 10}}},
        {627, 20, {{A, 220}}},           {628, 20, {{A, 220}}},           {629, 30, {{A, 200}}},
        {630, 10, {{A, 210}, {D, 100}}}, {630, 20, {{A, 210}}},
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

// A plate is drawn landed (at distance 0) first on its landing frame: 622's and 623's on their hit frames.
TEST_F(Character31SpellTest, PlatesLandOnTheirFrames) {
    system->skipHitStop = 1;
    struct Case {
        int id, record, landing;
    };
    const Case cases[] = {{621, 0, 11}, {621, 1, 21}, {622, 0, 22}, {623, 0, 16},
                          {624, 0, 21}, {624, 1, 36}, {624, 2, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " plate " << c.record);
        CSpell& s = MakeThrough(c.id, c.landing - 2);
        EXPECT_GT(Field(s, c.record, 3), 0);
        s.Animate(c.landing - 1);
        EXPECT_EQ(Field(s, c.record, 3), 0);
    }
}

// 625's drill (record 1), made on frame 8 1200 px straight above the target centre: 160 px a frame while its new age
// is below 8, a tenth of that while it bores through (new ages 8..23, frames 14..29), 160 px again from frame 30.
TEST_F(Character31SpellTest, DrillSlowsThroughTheTargetAndDropsAway) {
    system->skipHitStop = 1;
    struct Case {
        int frame, below; // the drill's height under the target centre after the frame, 1/100 px
    };
    const Case cases[] = {{8, -104000}, {13, -24005}, {14, -22406}, {28, -20}, {29, 1579}, {30, 17578}, {31, 33577}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const CSpell& s = MakeThrough(625, c.frame);
        ASSERT_EQ(Live(s, 1, 10), 1);
        EXPECT_EQ(Field(s, 1, 1), s.TargetCenterX() * 100);
        EXPECT_NEAR(Field(s, 1, 2) - s.TargetCenterY() * 100, c.below, 2);
    }
}

// 624's spark orbs: five a frame from frame 35, each of a kind 0..2 (kinds 1 and 2 close in 4 % faster), still from
// frame 70, and freed at their 43rd frame, only kind 0 leaving an ember ball.
TEST_F(Character31SpellTest, Spell624OrbsStopAtTheThirdLandingAndEndByKind) {
    system->skipHitStop = 1;
    constexpr int kFirst = 600, kCount = 5;
    CSpell& s = MakeThrough(624, 35);
    EXPECT_EQ(Live(s, kFirst, 800), kCount);
    int bursting = 0;
    for (int r = kFirst; r < kFirst + kCount; ++r) {
        SCOPED_TRACE(r);
        const int kind = Field(s, r, 10), factor = Field(s, r, 8);
        EXPECT_GE(kind, 0);
        EXPECT_LE(kind, 2);
        EXPECT_GE(factor, kind == 0 ? 88 : 84);
        EXPECT_LE(factor, kind == 0 ? 96 : 92);
        bursting += kind == 0 ? 1 : 0;
    }
    for (int f = 36; f <= 69; ++f)
        s.Animate(f);
    std::vector<int> still;
    for (int r = kFirst; r < kFirst + kCount; ++r)
        still.push_back(Field(s, r, 3));
    for (int f = 70; f <= 75; ++f)
        s.Animate(f);
    for (int r = kFirst; r < kFirst + kCount; ++r) {
        EXPECT_EQ(Field(s, r, 3), still[static_cast<size_t>(r - kFirst)]) << r;
        EXPECT_EQ(Field(s, r, 0), 42) << r;
    }
    EXPECT_EQ(Live(s, 800, 1000), 0);
    s.Animate(76);
    EXPECT_EQ(Live(s, kFirst, kFirst + kCount), 0);
    EXPECT_EQ(Live(s, 800, 1000), bursting);
}

// 624's plates spray and puff in windows that grow with the plate's record i: glow spray 1 while the age is below
// 24 + 3i, glow spray 2 on ages 22 to 26 + 2i, a ring puff on ages 21 to 23 + 3i. The first two plates (scale 500)
// land on frames 21 and 36, the third (scale 800) on frame 70; the draws of each spray carry the plate's scale.
TEST_F(Character31SpellTest, Spell624PlateWindowsGrowWithTheRecord) {
    system->skipHitStop = 1;
    struct Case {
        int frame, scale, spray1, spray2, puffs;
    };
    const Case cases[] = {
        {23, 500, 16, 15, 1}, {24, 500, 8, 15, 0}, {26, 500, 8, 15, 0}, {27, 500, 8, 0, 0},
        {41, 500, 8, 15, 1},  {42, 500, 0, 15, 0}, {43, 500, 0, 15, 0}, {44, 500, 0, 0, 0},
        {78, 800, 8, 15, 1},  {79, 800, 0, 15, 0}, {80, 800, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const int k = c.scale;
        const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(Make(624), c.frame);
        EXPECT_EQ(spelltest::RunsOf(log, {32000, 32000, 10000, 15, 1000, 200, 35999, 400, 5 * k, 10}), c.spray1);
        EXPECT_EQ(spelltest::RunsOf(log, {8000, 4000, 12000, 15, 18000, 200, 35999, 400, 10 * k, 10}), c.spray2);
        EXPECT_EQ(spelltest::RunsOf(log, {k, 20, 35999}), c.puffs);
    }
    // Five spark orbs a frame from frame 35, each drawing its distance, scale, distance factor and kind in 624's own
    // ranges.
    EXPECT_EQ(spelltest::RunsOf(spelltest::RandDrawsOn(Make(624), 35), {320000, 3599, 2000, 3599, 48, 8, 6, 2}), 5);
}

// Plates, the drill, cut points and their slashes, and the fog are never freed during the action.
TEST_F(Character31SpellTest, RecordsThatStayUntilTheSpellEnds) {
    system->skipHitStop = 1;
    struct Case {
        int id, through, first, end, live;
    };
    const Case cases[] = {
        {621, 64, 0, 100, 2},   {622, 70, 0, 100, 1},   {623, 64, 0, 100, 1},   {624, 120, 0, 100, 3},
        {625, 66, 1, 10, 1},    {626, 68, 0, 100, 4},   {626, 68, 100, 200, 4}, {627, 66, 1, 200, 129},
        {628, 66, 1, 200, 129}, {628, 66, 500, 600, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " records " << c.first << ".." << c.end);
        const CSpell& s = MakeThrough(c.id, c.through);
        EXPECT_EQ(Live(s, c.first, c.end), c.live);
    }
}

} // namespace

// 626's four cut points cross the screen whatever the target's x: on frames 11, 14, 17 and 20, in records 0 to 3, at
// 300, 750, 1200 and 1650 px within 50 px, 100 px above the target's y within 150 px, by the frame's first two
// random draws; each launches its slash to the right at 360 px a frame, size 1200, from twice that to its left.
TEST_F(Character31SpellTest, CutPointsCrossTheScreenAtTheTargetsHeight) {
    system->skipHitStop = 1;
    CSpell& s = Make(626);
    int record = 0;
    for (int f = 1; f <= 21; ++f) {
        SCOPED_TRACE(f);
        plat::ArmRandLog(20000);
        s.Animate(f);
        plat::DisarmRandLog();
        const bool made = f >= 9 && f <= 20 && (f - 8) % 3 == 0;
        EXPECT_EQ(Live(s, 0, 100), record + (made ? 1 : 0));
        if (!made) continue;
        const auto& log = plat::GetRandLog();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[0].bound, 10000);
        EXPECT_EQ(log[1].bound, 30000);
        EXPECT_EQ(Field(s, record, 1), (f - 9) * 15000 + 5000 - log[0].result);
        EXPECT_EQ(Field(s, record, 2), s.TargetY() * 100 + 15000 - log[1].result - 10000);
        EXPECT_EQ((std::vector<int>{Field(s, record, 3), Field(s, record, 4), Field(s, record, 5)}),
                  (std::vector<int>{0, 36000, 1200}));
        const int slash = 100 + record;
        ASSERT_EQ(Field(s, slash, 0), 2); // made and moved on this frame
        const double back = 18000 * 0.0001745329;
        EXPECT_EQ(Field(s, slash, 1), Field(s, record, 1) + static_cast<int>(72000 * std::cos(back)) + 36000);
        EXPECT_EQ(Field(s, slash, 2), Field(s, record, 2) + static_cast<int>(72000 * std::sin(back)));
        ++record;
    }
}

// 626's slashes each draw, in record order: their blood drops (new ages 6..12), then their fine sparks (12 - age),
// then their large sparks (6 - age). Frame 15 with the cut points cleared: the first slash at new age 6, the
// second at new age 3.
TEST_F(Character31SpellTest, SlashesDrawBloodBeforeTheirSparks) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(626, 14);
    for (int record = 0; record < 100; ++record)
        s.particles.Record(record)[0] = 0;
    ASSERT_EQ(Live(s, 100, 200), 2);
    plat::ArmRandLog(4000);
    s.Animate(15);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    const std::initializer_list<int> drop = {24000, 24000, 15, 7198, 7198, 720, 500, 6};
    const std::initializer_list<int> fine = {4800, 4800, 6400, 15, 200, 200, 35999, 400, 640, 10};
    const std::initializer_list<int> large = {9600, 9600, 25600, 15, 200, 200, 35999, 400, 7200, 10};
    struct Slash {
        int drops, fine, large;
    };
    for (const Slash& slash : {Slash{2, 6, 0}, Slash{0, 9, 3}}) {
        for (int i = 0; i < slash.drops; ++i)
            w.Each(drop);
        for (int i = 0; i < slash.fine; ++i)
            w.Each(fine);
        for (int i = 0; i < slash.large; ++i)
            w.Each(large);
    }
    EXPECT_TRUE(w.ok());
}

// 627's first frame, draw by draw: an orb and its glow, three fog puffs, six rays, then a ring, which draws its
// unseen fields 14 and 15 between its tilt step and its point's acceleration, and the ring's four glows.
TEST_F(Character31SpellTest, GatheringLightFirstFrameDrawsInFieldOrder) {
    CSpell& s = Make(627);
    plat::ArmRandLog(4000);
    s.Animate(1);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    w.Each({36000, 3599, 1200, 3599, 48, 6, 10});
    w.Each({1600, 1600, 800, 10, 1200, 200, 35999, 400, -1, 10});
    for (int i = 0; i < 3; ++i)
        w.Each({160, 160, 359, 2400, 500, 3599, 70, 40});
    for (int i = 0; i < 6; ++i)
        w.Each({2000, 1200, 3599, 20});
    w.Each({400000, 10, 35999, 480, 35999, 200, 48});
    for (int i = 0; i < 4; ++i)
        w.Each({5000, 5000, 250, 10, 71998, 200, 35999, 400, 2000, 10});
    w.ExpectEnd();
}

// 628 on frames 5 and 10, draw by draw: a new orb, then each live orb's glow, three fog puffs and six rays as 627
// makes them, no tilted ring, and then a flat ring of its own: its y scale a share of 50 to 83 percent of its x scale
// (1.0 in record 600, 0.2 more in each record after), drawn flatter by 7 % less 0.01 at the end of its first frame.
TEST_F(Character31SpellTest, FlatRingsFollowTheRays) {
    system->skipHitStop = 1;
    for (const auto& [frame, record] : {std::pair{5, 600}, std::pair{10, 601}}) {
        SCOPED_TRACE(frame);
        CSpell& s = MakeThrough(628, frame - 1);
        plat::ArmRandLog(4000);
        s.Animate(frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        w.Each({36000, 3599, 1200, 3599, 48, 6, 10});
        for (int orb = 200; orb < 300; ++orb)
            if (Field(s, orb, 0) >= 1) w.Each({1600, 1600, 800, 10, 1200, 200, 35999, 400, -1, 10});
        for (int i = 0; i < 3; ++i)
            w.Each({160, 160, 359, 2400, 500, 3599, 70, 40});
        for (int i = 0; i < 6; ++i)
            w.Each({2000, 1200, 3599, 20});
        const int share = w.Next(33), angle = w.Next(3599);
        w.ExpectEnd();
        const int wide = 1000 + 200 * (record - 600);
        EXPECT_EQ(Field(s, record, 0), 2);
        EXPECT_EQ(Field(s, record, 1), s.TargetCenterX() * 100);
        EXPECT_EQ(Field(s, record, 2), s.TargetCenterY() * 100);
        EXPECT_EQ(Field(s, record, 3), wide);
        EXPECT_EQ(Field(s, record, 4), wide * (50 + share) / 100 * 100 / 107 - 10);
        EXPECT_EQ(Field(s, record, 5), angle);
    }
}

// 622 on frame 2: its one plate, straight above the target with no draw, sprays eight glows upward; twelve
// streaks converge; a new spark orb; then the orbs of frames 1 and 2 each trail three glows (the scale drawn from
// the orb's shrunk scale).
TEST_F(Character31SpellTest, Spell622SecondFrameDrawsInStepOrder) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(622, 1);
    plat::ArmRandLog(4000);
    s.Animate(2);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    for (int i = 0; i < 8; ++i)
        w.Each({32000, 32000, 10000, 15, 1000, 200, 35999, 400, 4000, 10});
    for (int i = 0; i < 12; ++i)
        w.Each({2000, 1200, 3599, 20});
    w.Each({240000, 3599, 1000, 3599, 48, 10, 6});
    for (int i = 0; i < 6; ++i)
        w.Each({2400, 2400, 10, 35999, 200, 35999, 400, -1, 10});
    w.ExpectEnd();
}

// 625 draws every image white, so a tint left set before the frame colours none of them: the drill and its glow, the
// crescents and the glow particles from frame 10, the flickering glow on the target by 20, the fixed glows from 34.
TEST_F(Character31SpellTest, DrillDrawsEveryImageUntinted) {
    system->skipHitStop = 1;
    const std::set<int> slots = {20, 21, 22, 30, 31, 32};
    for (int frame : {10, 20, 40}) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        CSpell& s = MakeThrough(625, frame - 1);
        spelltest::StandInEverySlot(s);
        const spelltest::SlotTints t = spelltest::SlotTintsOfFrameUnderLeftTint(s, frame);
        EXPECT_EQ(t.drawn, slots);
        EXPECT_EQ(t.tinted, std::set<int>{});
    }
}

// 621's draws in step order. Frame 1: the first plate's place, its first glow spray and twelve converging streaks.
// Frame 11: the second plate's place; the first plate, landing, sprays both ways and makes a ring puff (its scale
// drawn before the puff's own numbers); the second sprays upward; then four motes rise near the target and three
// across the screen.
TEST_F(Character31SpellTest, PlateFramesDrawInStepOrder) {
    system->skipHitStop = 1;
    const std::initializer_list<int> spray1 = {32000, 32000, 10000, 15, 1000, 200, 35999, 400, 2000, 10};
    const std::initializer_list<int> spray2 = {8000, 4000, 12000, 15, 18000, 200, 35999, 400, 4000, 10};
    const std::initializer_list<int> rising = {50000, 15, 1000, 200, 35999, 400, 10000, 10};
    for (int frame : {1, 11}) {
        SCOPED_TRACE(frame);
        CSpell& s = MakeThrough(621, frame - 1);
        plat::ArmRandLog(4000);
        s.Animate(frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        w.Each({640, 120});
        if (frame == 11) {
            for (int i = 0; i < 8; ++i)
                w.Each(spray1);
            for (int i = 0; i < 15; ++i)
                w.Each(spray2);
            w.Each({400, 20, 35999});
        }
        for (int i = 0; i < 8; ++i)
            w.Each(spray1);
        if (frame == 1)
            for (int i = 0; i < 12; ++i)
                w.Each({2000, 1200, 3599, 20});
        for (int i = 0; frame == 11 && i < 7; ++i) {
            w.Next(i < 4 ? 480 : 2112);
            w.Each(rising);
        }
        w.ExpectEnd();
    }
}

// 630's large rocks come on the even frames 24..48 and each bursts once, on the frame its age reaches its burst age
// (field 13, checked before the age rises): a rock made on frame F with burst age k bursts on frame F + k - 1. The
// burst's ring (records 3900..3999, aged 2 by the end of its first frame) is twice the burst speed, 800 + 10 x the
// rock's burst size (field 14), and starts at half the debris alpha, 280, less one step of 15.
TEST_F(Character31SpellTest, LargeRocksBurstOnceAtTheirBurstAge) {
    system->skipHitStop = 1;
    CSpell& s = Make(630);
    std::multimap<int, int> expected; // burst frame -> ring scale
    std::set<int> made;
    int rings = 0;
    for (int f = 1; f <= 70; ++f) {
        s.Animate(f);
        for (int r = 0; r < 100; ++r)
            if (Field(s, r, 0) == 2 && made.insert(r).second) {
                EXPECT_TRUE(f >= 24 && f <= 48 && f % 2 == 0) << "rock " << r << " made on frame " << f;
                expected.emplace(f + Field(s, r, 13) - 1, 2 * (800 + 10 * Field(s, r, 14)));
            }
        std::multiset<int> want, got;
        for (auto [it, last] = expected.equal_range(f); it != last; ++it)
            want.insert(it->second);
        for (int r = 3900; r < 4000; ++r)
            if (Field(s, r, 0) == 2) {
                got.insert(Field(s, r, 3));
                EXPECT_EQ(Field(s, r, 4), 265);
            }
        EXPECT_EQ(got, want) << "frame " << f;
        rings += static_cast<int>(got.size());
    }
    EXPECT_EQ(made.size(), 13u);
    EXPECT_EQ(rings, 13);
}
