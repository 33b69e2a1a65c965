// Character 35's spell classes as the battle builds them: impact and end frames, hit stops, silent sounds, shakes, the
// dim and flash boxes, the records the layers keep, the image file of each slot of the bursts.
#include "system/CGameSystem.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SlotFiles.h"
#include "tests/spells/SpellGroupTest.h"
#include "tests/spells/StandInImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00701.ogg", "00702.ogg", "00703.ogg", "00704.ogg", "00705.ogg",
                                       "00706.ogg", "00707.ogg", "00708.ogg", "00709.ogg", "00710.ogg"};

constexpr int kCharacter = 35;

class Character35SpellTest : public spelltest::SpellGroupTest {
protected:
    Character35SpellTest() : SpellGroupTest("character35_spells", kSoundNames) {}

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
    {701, 32, 90, {{34, 38, 50}}},  {702, 32, 90, {{34, 38, 50}}}, {703, 40, 90, {{32, 38, 35}, {44, 48, 50}}},
    {704, 44, 128, {{44, 48, 50}}}, {705, 10, 44, {{8, 11, 35}}},  {706, 10, 44, {{8, 11, 35}}},
    {707, 12, 60, {{12, 16, 35}}},  {708, 12, 60, {{12, 16, 35}}}, {709, 30, 70, {{32, 36, 35}}},
    {710, 10, 44, {{8, 11, 35}}},
};

TEST_F(Character35SpellTest, ImpactEndHitStopsAndNoSound) {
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

TEST_F(Character35SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    constexpr int kUntouched = 12345;
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {701, {{1, 0}, {2, 1}, {29, 14}, {30, 32}, {79, 0}, {80, kUntouched}}},
        {703, {{1, 0}, {39, 19}, {40, 50}, {89, 1}, {90, kUntouched}}},
        {704, {{1, kUntouched}, {39, kUntouched}, {40, 10}, {109, 33}, {110, 14}, {123, 1}, {124, kUntouched}}},
        {705, {{1, 0}, {9, 0}, {10, 10}, {28, 1}, {29, 0}, {30, 0}, {44, 0}}},
        {707, {{1, 8}, {23, 8}, {24, 8}, {31, 1}, {32, 0}, {60, 0}}},
        {708, {{23, 8}, {30, 2}, {40, 0}}},
        {709, {{1, kUntouched}, {29, kUntouched}, {30, 10}, {48, 1}, {49, 0}, {50, kUntouched}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, kUntouched), want);
    }
}

// The full-screen boxes of one frame: the dim (alpha) and the white flash (additive), as mode and parameter.
TEST_F(Character35SpellTest, DimAndFlashByFrame) {
    system->skipHitStop = 1;
    constexpr int A = 1, D = 2; // alpha, additive
    const spelltest::ScreenBoxesCase cases[] = {
        {701, 5, {{A, 105}}},
        {701, 29, {{A, 210}}},
        {701, 30, {{A, 210}, {D, 120}}},
        {701, 35, {{A, 210}, {D, 20}}},
        {701, 36, {{A, 210}}},
        {701, 85, {{A, 105}}},
        {702, 31, {{A, 210}, {D, 100}}},
        {703, 40, {{A, 220}, {D, 120}}},
        {703, 46, {{A, 220}}},
        {704, 89, {{A, 220}}},
        {704, 100, {{A, 220}, {D, 140}}},
        {704, 110, {{A, 220}, {D, 120}}},
        {704, 120, {{A, 176}, {D, 60}}},
        {705, 9, {{A, 198}}},
        {705, 10, {{A, 220}, {D, 60}}},
        {710, 17, {{A, 220}, {D, 4}}},
        {706, 18, {{A, 220}}},
        {707, 12, {{A, 220}}},
        {709, 30, {{A, 220}}},
    };
    spelltest::ExpectScreenBoxesByFrame([&](int id) -> CSpell& { return Make(id); }, cases);
}

// The fog of 701, 703 and 708 is never freed: every puff spawned is still in its record long after the end.
TEST_F(Character35SpellTest, FogPuffsStayForTheWholeAction) {
    system->skipHitStop = 1;
    struct Case {
        int id, lastSpawn, puffs;
    };
    for (const Case& c : {Case{701, 69, 120}, Case{703, 65, 186}, Case{708, 39, 39}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        for (int f = 1; f <= c.lastSpawn; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 1, 200), c.puffs);
        for (int f = c.lastSpawn + 1; f <= 900; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 1, 200), c.puffs);
    }
}

// The image file of every slot 705, 706 and 710 fill on frame 1, and no other slot: 710 keeps no crescents and
// 705 no rising lines.
TEST_F(Character35SpellTest, BurstsLoadEachSlotsOwnImageFile) {
    using spelltest::SlotFile;
    struct Case {
        int id;
        std::vector<SlotFile> files;
    };
    const std::vector<SlotFile> bright = {
        {0, "SlashMoon01_CY"}, {1, "Line02_CY"},   {2, "Blur01_YE"},   {3, "CLight01_CY"}, {4, "SlashMoon01_YE"},
        {10, "Blur01_CY"},     {11, "Spark01_YE"}, {12, "Spark02_WH"}, {20, "Blur01_CY"},  {21, "Blur01_YE"}};
    std::vector<SlotFile> lined = bright;
    lined.push_back({22, "CLine01_CY"});
    const Case cases[] = {
        {705, bright},
        {706, lined},
        {710,
         {{1, "Line02_PU"},
          {2, "Blur01_PU"},
          {3, "CLight01_PI"},
          {10, "Blur01_PU"},
          {11, "Spark01_BL"},
          {12, "Spark02_WH"},
          {20, "Blur01_PU"},
          {21, "Blur01_BL"},
          {22, "CLine01_PU"}}},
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

// Frame 10 of the rising bursts draws in step order (-1: a bound that varies): a streak; the orbs, five in 705 and
// six in 706 and 710, the first wider (300 in 705, 320 in the others) and lower; a spark from each orb on its even
// age; in 706 and 710 eight rising lines, 706's bent, and a glow from each of the 24 live lines; then the two sprays.
TEST_F(Character35SpellTest, RisingBurstFramesDrawInStepOrder) {
    system->skipHitStop = 1;
    struct Case {
        int id, orbs, leadSpread;
        bool lines, bent;
    };
    const Case cases[] = {{705, 5, 300, false, false}, {706, 6, 320, true, true}, {710, 6, 320, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = MakeThrough(c.id, 9);
        plat::ArmRandLog(4000);
        s.Animate(10);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        w.Each({400, 360, 240, 200, 15});
        w.Each({2 * c.leadSpread, 500, 400, 160, 3599, 10});
        for (int i = 1; i < c.orbs; ++i)
            w.Each({200, 400, 400, 160, 3599, 10});
        for (int i = 0; i < c.orbs; ++i)
            w.Each({1600, 1600, 300, 10, 1200, 200, 35999, 400, -1, 10});
        if (c.lines) {
            for (int i = 0; i < 8; ++i) {
                w.Each({128, 800 * 10 + 24000, 4});
                if (c.bent) w.Each({400, 180});
                w.Each({300, 5});
            }
            for (int i = 0; i < 24; ++i)
                w.Each({400, 400, -1, 10, 1600, 200, 35999, 400, -1, 5});
        }
        for (int i = 0; i < 4; ++i)
            w.Each({120, 80, 15000, 10, 400, 200, 35999, 400, 1200, 10});
        w.Each({960, 50000, 15, 400, 200, 35999, 400, 10000, 10});
        w.ExpectEnd();
    }
}

// The crescent columns of 705 and 706 stack 30 (small) and 45 (large) pixels apart from 60 above the target; 710
// draws none.
TEST_F(Character35SpellTest, CrescentColumns) {
    system->skipHitStop = 1;
    for (int id : {705, 706, 710}) {
        SCOPED_TRACE(id);
        CSpell& s = MakeThrough(id, 19);
        const int ty = s.TargetY();
        if (id == 710) {
            EXPECT_EQ(Live(s, 1, 100), 0);
            EXPECT_EQ(Live(s, 1000, 1100), 0);
            continue;
        }
        EXPECT_EQ(Live(s, 1, 100), 8);
        EXPECT_EQ(Live(s, 1000, 1100), 6);
        EXPECT_EQ(Field(s, 1, PARTICLE_Y), (ty - 60) * 100);
        EXPECT_EQ(Field(s, 8, PARTICLE_Y), (ty - 270) * 100);
        EXPECT_EQ(Field(s, 1000, PARTICLE_Y), (ty - 60) * 100);
        EXPECT_EQ(Field(s, 1005, PARTICLE_Y), (ty - 285) * 100);
    }
}

// 704's ring orbs: five a frame on the odd frames 1..15 in consecutive records, 72 degrees apart, turning one way on
// frames 1, 5, 9, 13 and the other on 3, 7, 11, 15; all gone on frame 110.
TEST_F(Character35SpellTest, RingOrbsOf704) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(704, 15);
    EXPECT_EQ(Live(s, 300, 400), 40);
    for (int k = 300; k < 340; ++k) {
        EXPECT_EQ(Field(s, k, 3), 720 * k) << k;
        const int frame = 1 + 2 * ((k - 300) / 5);
        EXPECT_EQ(Field(s, k, 6), frame % 4 == 1 ? 3 : -3) << k;
    }
    for (int f = 16; f <= 109; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 300, 400), 40);
    s.Animate(110);
    EXPECT_EQ(Live(s, 300, 400), 0);
}

// 704's burst lines lie along their own direction from the centre, all round it, and are thin: a line's width is its
// distance / 800 in 1/100, its direction a separate field.
TEST_F(Character35SpellTest, BurstLinesOf704LieAllRoundTheCentre) {
    system->skipHitStop = 1;
    plat::SeedRand(35);
    CSpell& s = MakeThrough(704, 4);
    spelltest::StandInImage line(s, 12);
    const std::vector<plat::DrawLogEntry> draws = line.Draws(5);
    ASSERT_EQ(draws.size(), 30u);
    int left = 0, right = 0, above = 0, below = 0;
    for (const plat::DrawLogEntry& e : draws) {
        ASSERT_GE(e.ints.size(), 8u);
        const int x = (e.ints[0] + e.ints[2] + e.ints[4] + e.ints[6]) / 4;
        const int y = (e.ints[1] + e.ints[3] + e.ints[5] + e.ints[7]) / 4;
        left += x < 920 ? 1 : 0;
        right += x > 1000 ? 1 : 0;
        above += y < 500 ? 1 : 0;
        below += y > 580 ? 1 : 0;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    EXPECT_GT(above, 0);
    EXPECT_GT(below, 0);
    for (int record = 0; record < 200; ++record)
        if (Field(s, record, 0) > 0) {
            EXPECT_LE(Field(s, record, 5), 290) << record;
        }
}

// 709's first eight waves take records 10..17; records 0..9 are never taken.
TEST_F(Character35SpellTest, WavesOf709) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(709, 30);
    EXPECT_EQ(Live(s, 0, 10), 0);
    EXPECT_EQ(Live(s, 10, 18), 8);
    EXPECT_EQ(Live(s, 18, 200), 0);
    for (int k = 10; k < 18; ++k)
        EXPECT_LT(Field(s, k, 12), 500) << k; // faded once already
}

// 707's stars: three on frames 1 and 2, one more every three frames, none from frame 31.
TEST_F(Character35SpellTest, StarsSpawnedPerFrame) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(707, 1);
    EXPECT_EQ(Live(s, 500, 1000), 3);
    s.Animate(2);
    EXPECT_EQ(Live(s, 500, 1000), 6);
    s.Animate(3);
    EXPECT_EQ(Live(s, 500, 1000), 10);
}

// 707's draws in step order. Frame 1: three stars, the glow each star sheds, five rising sparks. Frame 8: five
// more stars, a glow from every live star, eight streaks (the spread of x drawn first, the triple roll last), a glow
// from each streak, then the rising sparks.
TEST_F(Character35SpellTest, StarFramesDrawInStepOrder) {
    system->skipHitStop = 1;
    const auto stars = [](spelltest::RandWalk& w, int f, int spawned, int live) {
        for (int i = 0; i < spawned; ++i)
            w.Each({2000 * f + 24000, 2, 35999, 900, 50 * f + 600, 4, 35999, 1000, 250});
        for (int i = 0; i < live; ++i)
            w.Each({10, 35999, 200, 35999, 400, -1, 10});
    };
    const auto risingSparks = [](spelltest::RandWalk& w) {
        for (int i = 0; i < 5; ++i)
            w.Each({1920, 50000, 15, 1000, 200, 35999, 400, 10000, 10});
    };
    {
        CSpell& s = Make(707);
        plat::ArmRandLog(4000);
        s.Animate(1);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        stars(w, 1, 3, 3);
        risingSparks(w);
        w.ExpectEnd();
    }
    CSpell& s = MakeThrough(707, 7);
    const int live = Live(s, 500, 1000) + 5;
    plat::ArmRandLog(20000);
    s.Animate(8);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    stars(w, 8, 5, live);
    for (int i = 0; i < 8; ++i)
        w.Each({800, 800 * 8 + 24000, 4, 400, 180, 300, 5});
    for (int i = 0; i < 8; ++i)
        w.Each({400, 400, -1, 10, 1600, 200, 35999, 400, -1, 5});
    risingSparks(w);
    w.ExpectEnd();
}

// 709's draws in step order (-1: a bound that varies). Frame 2: two drops below the falling bubble, then the rising
// lines' two divisors, drawn on every frame. Frame 30: eight waves, two glows from each wave's shedding point, six
// orbs (the first wider and lower), a glow from each orb on its even age, four rising lines with their triple roll,
// the two divisors, then two glows from each of the twelve live lines, each drawing its numbers from the scale back
// to the position.
TEST_F(Character35SpellTest, BubbleFramesDrawInStepOrder) {
    system->skipHitStop = 1;
    {
        CSpell& s = MakeThrough(709, 1);
        plat::ArmRandLog(4000);
        s.Animate(2);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        for (int i = 0; i < 2; ++i)
            w.Each({2000, 15, 200, 35999, 400, 800, 10});
        w.Each({10, 5});
        w.ExpectEnd();
    }
    CSpell& s = MakeThrough(709, 29);
    plat::ArmRandLog(20000);
    s.Animate(30);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    for (int i = 0; i < 8; ++i)
        w.Each({35999, 5, 5, 30000, 4, 200, 10, 15});
    for (int i = 0; i < 16; ++i)
        w.Each({6400, 6400, -1, 15, 35999, 720, 35999, 400, 520, 10});
    w.Each({640, 500, 400, 160, 3599, 10});
    for (int i = 0; i < 5; ++i)
        w.Each({200, 400, 400, 160, 3599, 10});
    for (int i = 0; i < 6; ++i)
        w.Each({1600, 1600, 300, 10, 1200, 200, 35999, 400, -1, 10});
    for (int i = 0; i < 4; ++i)
        w.Each({384, 48000, 4, 300, 5});
    w.Each({10, 5});
    for (int i = 0; i < 24; ++i)
        w.Each({-1, 400, 35999, 200, 1600, -1, 400, 400});
    w.ExpectEnd();
}

// 704's dark sphere in the middle of the screen on frames 40 to 109, full from frame 51, under three gears turning
// 7, 7 and -5 degrees a frame as they open; each parameter clamped to 0..255 by the platform.
TEST_F(Character35SpellTest, SphereAndGearsOf704DrawByFrame) {
    system->skipHitStop = 1;
    using spelltest::kRotated, spelltest::LayerRow;
    constexpr int kSize = 100;
    constexpr int D = plat::kBlendAdd, L = plat::kBlendAlpha;
    constexpr double kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    for (int f : {39, 40, 45, 51, 60, 84, 100, 109, 110}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        std::vector<LayerRow> want;
        if (f >= 40 && f <= 109) {
            const int t = f - 40;
            const double sphere = t * 0.15;
            for (int i = 0; i < 3; ++i)
                want.push_back({15, false, D, p(25 * t), kRotated, 960, 540, sphere, 0, 0});
            want.push_back({16, false, L, 255, kRotated, 960, 540, sphere * 0.66, 0, 0});
            const int gears = p(1100 - 10 * f);
            want.push_back({11, false, L, gears, kRotated, 960, 540,
                            3 - CGameSystem::TweenReal(2, 20, TWEEN_EASE_OUT, 3, t) - t * 0.0066, 0, 7 * f * kDeg});
            want.push_back({11, false, L, gears, kRotated, 960, 540,
                            CGameSystem::TweenReal(1.4, 20, TWEEN_EASE_OUT, 3, t) + t * 0.01, 0, 7 * f * kDeg});
            want.push_back({11, false, L, gears, kRotated, 960, 540,
                            CGameSystem::TweenReal(2, 20, TWEEN_EASE_OUT, 4, t) + t * 0.0133, 0, -5 * f * kDeg});
        }
        CSpell& s = MakeThrough(704, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 11 || d.slot == 15 || d.slot == 16) got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
}

// 708's sigil over the target side's base line, 40 px below it: two flat gears turning 1200 degrees against each other
// over 60 frames inside their own screen-blend pass, then three rings widening and turning 360, 300 and 200 degrees
// over 50 frames; both fade in by 30 a frame, the gears out by 6 and the rings by 18 a frame from frame 10.
TEST_F(Character35SpellTest, SigilOf708DrawsByFrame) {
    system->skipHitStop = 1;
    using spelltest::kQuad, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 100;
    constexpr int D = plat::kBlendAdd;
    constexpr double kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    for (int f : {2, 5, 9, 10, 20, 30, 43, 44, 50, 60}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(708, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        const double y = s.TargetBaseY() + 40;
        const int gears = p(f <= 9 ? 30 * f : 300 - (f - 10) * 6);
        const double turn = CGameSystem::TweenReal(1200, 60, TWEEN_EASE_OUT, 4.0, f) * kDeg;
        const double a = 1.5 + f * 0.02, b = 1.8 + f * 0.03, c = 2.4 + f * 0.04;
        const int rings = p(f <= 9 ? 30 * f : 600 - (f - 10) * 18);
        const auto ring = [&](double target) {
            return CGameSystem::TweenReal(target, 50, TWEEN_EASE_OUT, 2.0, f) * kDeg;
        };
        const std::vector<LayerRow> want = {{20, true, D, gears, kTransformed, 960, y, a, a / 3, -turn},
                                            {20, true, D, gears, kTransformed, 960, y, b, b / 3, turn},
                                            {22, false, D, rings, kQuad, 960, y, a, a / 3, -ring(360)},
                                            {22, false, D, rings, kQuad, 960, y, b, b / 3, ring(300)},
                                            {22, false, D, rings, kQuad, 960, y, c, c / 3, -ring(200)}};
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 20 || d.slot == 22) got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
}

// 701's glows and yin-yang at the middle of the target side's base line: the gathering glow at two scales swelling
// over the first 30 frames and fading by frame 40, then the large glow, the flat yin-yang turning 1200 degrees over 60
// frames and the core glow; each parameter clamped to 0..255 by the platform. The orbs' halos share the glow's slot
// but never the centre.
TEST_F(Character35SpellTest, CentreGlowsOf701DrawByFrame) {
    system->skipHitStop = 1;
    using spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 100;
    constexpr int D = plat::kBlendAdd;
    constexpr double kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    for (int f : {2, 20, 29, 30, 31, 35, 39, 40, 45, 60, 70, 83}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(701, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        const double y = s.TargetBaseY();
        const int t = f - 30;
        std::vector<LayerRow> want;
        if (f >= 30) {
            want.push_back({1, false, D, p(f < 40 ? 12 * t : 120 - (f - 40) * 6), kRotated, 960, y, 6.0, 0, 0});
            const double sx = 3.2 + 0.02 * t;
            want.push_back({0, false, D, p(f < 40 ? 30 * t : 300 - (f - 40) * 6), kTransformed, 960, y, sx, sx / 3,
                            CGameSystem::TweenReal(1200, 60, TWEEN_EASE_OUT, 3.0, t) * kDeg});
        }
        if (f <= 39)
            for (double scale : {3.0 + 0.45 * f, 0.33 + 0.05 * f})
                want.push_back({1, false, D, p(f < 30 ? 8 * f : 240 - 24 * t), kRotated, 960, y, scale, 0, 0});
        if (f >= 30)
            want.push_back({1, false, D, p(f < 40 ? 25 * t : 255 - (f - 40) * 6), kRotated, 960, y, 4.0, 0, 0});
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot == 0 || (d.slot == 1 && d.e.ints.size() >= 2 && d.e.ints[0] == 960 && d.e.ints[1] == int(y)))
                got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
}

} // namespace
