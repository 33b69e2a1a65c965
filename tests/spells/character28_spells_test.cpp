// Character 28's spell classes 561..571 as the battle builds them: impact and end frames, hit stops, the silence of
// their sounds, the screen dim, shakes and flash boxes, the records they keep, and the layers of 568 and 569.
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00000.ogg", "00570.ogg"};

constexpr int kCharacter = 28;

class Character28SpellTest : public spelltest::SpellGroupTest {
protected:
    Character28SpellTest() : SpellGroupTest("character28_spells", kSoundNames) {}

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
    bool sound;                                   // loads a sound (never played)
    bool orbPauses = false;                       // randomly placed orbs also pause 18 ms on the frame after each lands
};

// 567's single orb lands on frame 16 and pauses on 17; 566 pauses twice on frame 20: the core's 50 ms, then the 18 ms
// hit stop.
const Timeline kTimelines[] = {
    {561, 27, 48, {}, true},
    {562, 32, 56, {{38, 42, 35}}, true},
    {563, 32, 64, {{34, 36, 18}, {41, 45, 35}}, true, true},
    {564, 48, 80, {{48, 52, 50}}, true, true},
    {565, 67, 100, {{73, 78, 35}}, true},
    {566, 12, 44, {{16, 20, 18}, {20, 20, 50}}, true},
    {567, 16, 48, {{17, 17, 18}, {22, 24, 50}}, true},
    {568, 22, 48, {}, false},
    {569, 22, 56, {{24, 27, 35}}, false},
    {570, 15, 50, {}, true},
    {571, 40, 84, {{42, 46, 35}}, true},
};

TEST_F(Character28SpellTest, ImpactEndHitStopsAndNoSound) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        EXPECT_EQ(s.spellId, t.id);
        const spelltest::FrameLog log = spelltest::RunFrames(s, t.hit, t.end, t.end + 10);
        EXPECT_TRUE(log.sounds.empty());
        EXPECT_EQ(s.sounds[0] > 0, t.sound);
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (const auto& [first, last, ms] : t.stops)
            for (int f = first; f <= last; ++f)
                stops[f] = {stops[f].first + 1, stops[f].second + ms};
        if (!t.orbPauses) {
            EXPECT_EQ(log.waits, stops);
            continue;
        }
        for (const auto& [f, wait] : log.waits) {
            const std::pair<int64_t, int64_t> stop = stops.count(f) ? stops[f] : std::pair<int64_t, int64_t>{0, 0};
            EXPECT_EQ(wait.second - stop.second, 18 * (wait.first - stop.first)) << "frame " << f;
        }
        for (const auto& [f, stop] : stops)
            EXPECT_TRUE(log.waits.count(f)) << "frame " << f;
    }
}

TEST_F(Character28SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {561, {{7, 0}, {8, 0}, {9, 1}, {31, 23}, {32, 24}, {43, 2}, {44, 0}}},
        {562, {{8, 0}, {37, 29}, {38, 30}, {52, 2}, {53, 0}}},
        {563, {{31, 0}, {32, 24}, {39, 3}, {40, 24}, {47, 3}, {48, 0}}},
        {564, {{32, 0}, {33, 30}, {37, 18}, {38, 30}, {48, 30}, {57, 3}, {58, 0}}},
        {565, {{9, 0}, {10, 5}, {39, 14}, {40, 15}, {69, 44}, {70, 45}, {79, 9}, {80, 0}}},
        {566, {{11, 0}, {12, 48}, {23, 4}, {24, 0}}},
        {567, {{17, 0}, {18, 45}, {32, 3}, {33, 0}}},
        {568, {{23, 0}, {24, 6}, {29, 1}, {30, 0}}},
        {569, {{23, 0}, {24, 10}, {33, 1}, {34, 0}}},
        {570, {{1, 12345}, {20, 12345}, {50, 12345}}},
        {571, {{9, 0}, {10, 5}, {24, 5}, {25, 5}, {34, 0}, {40, 30}, {69, 1}, {70, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, 12345), want);
    }
}

// The coloured full-screen boxes of one frame (the flashes), as mode, parameter and colour; the dim left out.
TEST_F(Character28SpellTest, DimAndFlashByFrame) {
    system->skipHitStop = 1;
    using Box = std::tuple<int, int, int>;
    constexpr int D = 2; // additive
    constexpr int kBlack = 0, kRed = 0xFF0000, kWhite = 0xFFFFFF;
    struct Case {
        int id, frame;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {561, 11, {}},
        {561, 12, {}}, // red at parameter 0
        {561, 20, {{D, 32, kRed}}},
        {561, 32, {{D, 150, kWhite}}},
        {562, 38, {{D, 250, kWhite}}},
        {562, 50, {{D, 10, kWhite}}},
        {563, 32, {{D, 70, kWhite}}},
        {564, 35, {{D, 30, kWhite}}},
        {564, 48, {{D, 100, kWhite}}},
        {565, 70, {{D, 100, kWhite}}},
        {566, 16, {{D, 100, kWhite}}},
        {567, 14, {{D, 90, kWhite}}},
        {568, 24, {{D, 60, kWhite}}},
        {569, 25, {{D, 90, kWhite}}},
        {570, 20, {{D, 40, kWhite}}},
        {571, 40, {{D, 100, kWhite}}},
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
            if (e.op == "DrawBox" && e.ints.size() >= 5 && e.ints[2] == 1920 && e.blendMode != plat::kBlendNone &&
                e.blendParam > 0 && e.ints[4] != kBlack)
                boxes.emplace_back(e.blendMode, e.blendParam, e.ints[4]);
        plat::EnableDrawLog(false);
        EXPECT_EQ(boxes, c.boxes);
    }
}

// The draws of one frame, group by group: each group's bounds `times` times over (RandomSigned(n) draws R(2n)).
struct DrawGroup {
    int times;
    std::vector<int> bounds;
};

// 563, 564 and 567 draw their numbers in field order: four converging streaks a frame up to frame 17, an orb on its
// spawn frame (563 and 564 anchored at random, 567 at the target centre with only its size random), and each orb in
// flight its five sparks and a puff; 567's orb lands on frame 16 and bursts into ten shard groups, four debris groups,
// fourteen sparks and two puffs.
TEST_F(Character28SpellTest, OrbFamilyDrawsItsNumbersInFieldOrder) {
    system->skipHitStop = 1;
    const DrawGroup streaks = {4, {2000, 1200, 3599, 20}};
    const DrawGroup sparks = {5, {4000, 4000, 1600, 15, 3599, 3599, 3500, 30, 10, 48}};
    const DrawGroup puff = {1, {10000, 10000, 3599, 3599, 1500, 4, 10}};
    std::vector<DrawGroup> landing = {streaks};
    for (int g = 0; g < 10; ++g) {
        landing.push_back({1, {40, 48, 3599}});
        landing.push_back({8, {20, 24, 120, 60, 10, 300, 1200, 12}});
    }
    for (int g = 0; g < 4; ++g) {
        landing.push_back({1, {50, 88, 3599}});
        landing.push_back({3, {20, 44, 1500, 60, 20, 300, 2400, 12}});
    }
    landing.push_back({8, {4000, 4000, 4500, 15, 3599, 3599, 2500, 100, 8, 40}});
    landing.push_back({6, {4000, 4000, 9000, 15, 480, 3599, 4000, 100, 8, 40}});
    landing.push_back({2, {64000, 64000, 1200, 15, 600, 3599, 3300, 4, 20}});
    struct Case {
        int id, frame;
        std::vector<DrawGroup> groups;
    };
    const Case cases[] = {
        {563, 7, {streaks}},
        {563, 8, {streaks, {1, {20000, 20000, 20000, 4000, 9000, 1600, 2000}}, sparks, puff}},
        {563, 18, {sparks, puff, sparks, puff}},
        {564, 9, {streaks, {1, {64000, 32000, 40000, 4000, 9000, 900, 2000}}, sparks, puff}},
        {567, 4, {streaks, {1, {2000}}, sparks, puff}},
        {567, 16, landing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        size_t draws = 0;
        for (const DrawGroup& g : c.groups)
            draws += static_cast<size_t>(g.times) * g.bounds.size();
        plat::ArmRandLog(draws + 100);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        for (const DrawGroup& g : c.groups)
            for (int i = 0; i < g.times; ++i)
                for (int bound : g.bounds)
                    w.Next(bound);
        w.ExpectEnd();
    }
}

// 566, 570 and 571 draw their numbers in field order, frame by frame. 566's core throws from its line scale after the
// frame's shrink: 4 sparks and 16 fragments on frames 16 to 19 (a fragment heads anywhere when R(3) gives 0), ten
// shard groups and four debris groups first on frames 17 and 18. 570: six converging lines a frame up to frame 11;
// on frame 20 thirty balls, five rising lights and two waves. 571: f / 6 + 2 lines, five rising lights and a wave on
// frame 1; on frame 40 24 burst sparks (their spread drawn first), six cloud sparks, five from the ground and two
// waves.
TEST_F(Character28SpellTest, CoreAndRaiseDrawTheirNumbersInFieldOrder) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame;
    };
    const Case cases[] = {{566, 15}, {566, 16}, {566, 17}, {566, 19}, {566, 20},
                          {570, 1},  {570, 20}, {570, 21}, {571, 1},  {571, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        plat::ArmRandLog(100000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        const int f = c.frame;
        if (c.id == 566) {
            const int n = Field(s, 1, 7), z = Field(s, 1, 4); // after the frame's update
            if (n == 5 || n == 6) {
                for (int g = 0; g < 10; ++g) {
                    w.Each({40, z / 100 + f / 2, 3599});
                    for (int i = 0; i < 8; ++i)
                        w.Each({20, 24, 120, 60, 10, 300, 1200, 12});
                }
                for (int g = 0; g < 4; ++g) {
                    w.Each({50, z / 60 + f / 2, 3599});
                    for (int i = 0; i < 3; ++i)
                        w.Each({20, 44, 1500, 60, 20, 300, 2400, 12});
                }
            }
            if (n >= 4 && n <= 7) {
                for (int i = 0; i < 4; ++i)
                    w.Each({4000, 4000, 3 * z, 15, 900, 3599, (z / 3) * 2, 100, 8, 40});
                for (int i = 0; i < 16; ++i) {
                    w.Each({4000, 4000, 5 * z, 15, 1800});
                    if (w.Next(3) == 0) w.Next(3599);
                    w.Each({3599, z / 3, 40, 8, 40});
                }
            }
            EXPECT_EQ(n >= 4 && n <= 7, f >= 16 && f <= 19);
        } else if (c.id == 570) {
            for (int i = 0; f <= 11 && i < 6; ++i)
                w.Each({2000, 1200, 3599, 20});
            for (int i = 0; f == 20 && i < 30; ++i)
                w.Each({80, 80, 3599, 1500, 500, 3599, 200, 64});
            for (int i = 0; f >= 20 && f <= 31 && i < 5; ++i)
                w.Each({480, 640, 500, 600, 3599, 8});
            for (int i = 0; f >= 20 && f <= 24 && i < 2; ++i)
                w.Each({35999, 4000, 5, 800, 10, 150, 16});
        } else if (f == 1) {
            for (int i = 0; i < 2; ++i)
                w.Each({2000, 1200, 3599, 10});
            for (int i = 0; i < 5; ++i)
                w.Each({36, 36, 500, 210, 3599, 8});
            w.Each({35999, 4000, 5, 120, 10, 150, 16});
        } else {
            for (int i = 0; i < 24; ++i) {
                int h = w.Next(2) == 0 ? 150 : 300;
                if (w.Next(2) == 0) h /= 2;
                w.Each({2 * h, 2 * (h / 2), h, 200, 7, 7198, 3599, 2000, 50, 10, 64, 128});
            }
            for (int i = 0; i < 6; ++i)
                w.Each({2400, 2400, 200, 15, 7198, 3599, 500, 50, 10, 64});
            for (int i = 0; i < 5; ++i)
                w.Each({1920, 60000, 15, 200, 3599, 10000, 100, 10, 1});
            for (int i = 0; i < 2; ++i)
                w.Each({24000, 35999, 4000, 5, 1300, 10, 150, 16});
        }
        w.ExpectEnd();
    }
}

// The numbers records keep from their spawn: 566's first spark and fragment on frame 16 and its first streaks of both
// kinds on frame 17 (ten groups of eight, then four of three, each group led by three draws); 570's first ball,
// rising light and wave on frame 20; 568's first spark on frame 3 and first streak on frame 10; 571's first burst,
// cloud and ground sparks of frame 40 (24 bursts of fourteen draws, six clouds of ten) and first blur ball on frame
// 46 (after that frame's 24 bursts, six clouds and five ground sparks).
TEST_F(Character28SpellTest, RecordsKeepTheirSpawnNumbers) {
    system->skipHitStop = 1;
    const KeptCase cases[] = {
        {566, 16, 200, 1000, 0, 0, {{4, 115, 1, 3, 0}, {8, 20, 1, 7, 0}, {9, 118, 1, 8, 0}, {10, 20, -1, 9, 0}}},
        {566, 16, 3000, 3500, 0, 40, {{4, 120, 1, 3, 0}, {11, 400, 0, -1, -20}, {12, -20, 0, -1, 0}}},
        {566, 17, 1000, 2000, 0, 3, {{7, 106, 1, 4, 0}, {8, 300, 1, 5, -50}, {10, 76, 1, 7, 0}}},
        {566, 17, 2000, 3000, 0, 673, {{7, 80, -1, 4, 0}, {8, 300, 1, 5, -30}, {9, 1200, 1, 6, 0}, {10, 90, 1, 7, 0}}},
        {570, 20, 100, 500, 0, 0, {{7, 300, 1, 6, -10}, {8, -32, 1, 7, 0}}},
        {570, 20, 500, 1000, 0, 240, {{6, 90, -1, 5, 0}}},
        {570, 20, 1000, 1500, 0, 270, {{5, 90, -1, 2, 0}, {9, 105, -1, 4, 0}, {11, 105, -1, 4, 0}, {13, 16, 1, 6, 0}}},
        {568, 3, 8000, 10000, 0, 0, {{4, 115, 1, 3, 0}, {8, 20, 1, 7, 0}, {9, 112, 1, 8, 0}, {10, 20, -1, 9, 0}}},
        {568, 10, 7000, 8000, 0, 0, {{7, 118, 1, 4, 0}, {8, 20, 0, -1, 0}}},
        {571,
         40,
         8000,
         10000,
         0,
         0,
         {{4, 103, 1, 6, 0}, {8, 10, 1, 10, 0}, {9, 106, 1, 11, 0}, {10, 32, -1, 12, 0}, {11, 0, 1, 13, 0}}},
        {571,
         40,
         8000,
         10000,
         24,
         336,
         {{4, 110, 1, 3, 0}, {8, 10, 1, 7, 0}, {9, 110, 1, 8, 0}, {10, 32, -1, 9, 0}, {11, 255, 0, -1, 0}}},
        {571,
         40,
         8000,
         10000,
         30,
         396,
         {{4, 110, 1, 2, 0}, {8, 20, 1, 6, 0}, {9, 110, 1, 7, 0}, {10, 1, -1, 8, 0}, {11, 255, 0, -1, 0}}},
        {571, 46, 7500, 8000, 0, 441, {{4, 110, 1, 3, 0}, {8, 20, 1, 7, 0}, {9, 120, 1, 8, 0}, {10, 0, 0, -1, 0}}},
    };
    ExpectSpawnNumbersKept(cases);
}

// An ease-in tween of a real target: target x (t / duration)^e, 0 before the start and the target from the end on.
double EaseIn(double target, int duration, double exponent, int t) {
    if (t <= 0) return 0;
    return std::min(target, target / std::pow(duration, exponent) * std::pow(t, exponent));
}

// The layers of 568 and 569 at the target, slot by slot: each draw's blend, parameter (as the platform clamps it),
// height above the target centre, scale, brightness and screen-blend pass, in order. Slot 0 also holds the sparks'
// glows (additive 128), drawn after the layers.
TEST_F(Character28SpellTest, GuardLayersBySlotAndFrame) {
    system->skipHitStop = 1;
    struct Draw {
        int blend, param, dy;
        double scale;
        int bright = 255;
        bool pass = false; // inside a screen-blend pass
    };
    constexpr int A = plat::kBlendAdd, M = plat::kBlendMul;
    const auto p = spelltest::ClampedParam;
    using Layers = std::map<int, std::vector<Draw>>;
    const auto guard = [&](int f) {
        const int a = p(f <= 9 ? 12 * f : 300 - 10 * (f - 10));
        const double ring = f <= 9 ? 0.1 + 0.01 * f : 0.2 + EaseIn(8.0, 20, 3.0, f - 10);
        Layers l = {{0, {{A, a, 0, 1.0 + 0.1 * f}}}, {10, {{A, a, 0, ring}, {A, a, 0, ring}}}, {21, {}}};
        if (f >= 24) {
            const Draw eye = {A, p(300 - 30 * (f - 24)), -24, 0.5};
            l[21] = {eye, eye, {A, p(128 - 5 * (f - 24)), -48, 2.5}};
        }
        return l;
    };
    const auto strong = [&](int f) {
        Layers l = {{0, {}}, {10, {}}, {21, {}}, {22, {}}, {23, {}}, {24, {}}};
        if (f >= 4) {
            const Draw shock = {A, p(f <= 23 ? 15 * (f - 4) : 300 - 30 * (f - 24)), 0,
                                0.5 + EaseIn(8.0, 20, 4.0, f - 4)};
            l[23] = {shock, shock};
            l[24] = {shock};
        }
        if (f >= 24) l[0].push_back({M, p(450 - 15 * f), 0, 5.0 + 0.05 * f, 50});
        const int glow = p(f <= 9 ? 12 * f : 370 - 7 * f), moon = p(f <= 9 ? 12 * f : 380 - 8 * f);
        l[0].push_back({A, glow, 0, 0.5 + 0.05 * f});
        l[0].push_back({A, glow, 0, 1.5 + 0.1 * f});
        if (f <= 23) l[22] = {{A, moon, 0, 0.33 + 0.0066 * f, 255, true}, {A, moon, 0, 0.33 + 0.0066 * f}};
        if (f <= 9) l[10] = {{A, moon, 0, 0.4 + 0.01 * f}};
        for (const auto& [from, target] : {std::pair(10, 8.0), {15, 8.0}, {20, 10.0}, {25, 12.0}})
            if (f >= from) l[10].push_back({A, moon, 0, 0.5 + EaseIn(target, 20, 3.0, f - from)});
        if (f >= 24) {
            const Draw eye = {A, p(300 - 24 * (f - 24)), -24, 0.5};
            l[21] = {eye, eye, {M, p(300 - 12 * (f - 24)), -48, 2.5 + 0.01 * (f - 24)}};
        }
        return l;
    };
    struct Case {
        int id, frame;
    };
    const Case cases[] = {{568, 5},  {568, 10}, {568, 24}, {568, 31}, {568, 40}, {569, 3}, {569, 4},
                          {569, 15}, {569, 23}, {569, 24}, {569, 27}, {569, 30}, {569, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        std::map<int, std::vector<spelltest::LayerDraw>> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, c.frame))
            got[d.slot].push_back(d);
        for (const auto& [slot, want] : c.id == 568 ? guard(c.frame) : strong(c.frame)) {
            SCOPED_TRACE(testing::Message() << "slot " << slot);
            const std::vector<spelltest::LayerDraw>& draws = got[slot];
            ASSERT_GE(draws.size(), want.size());
            for (size_t i = 0; i < draws.size(); ++i) {
                const plat::DrawLogEntry& e = draws[i].e;
                if (i >= want.size()) {
                    EXPECT_EQ(slot, 0) << i;
                    EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(A, 128)) << i;
                    continue;
                }
                const Draw& d = want[i];
                ASSERT_EQ(e.op, "DrawRotaGraph") << i;
                EXPECT_EQ(e.ints, (std::vector<int>{s.TargetCenterX(), s.TargetCenterY() + d.dy, 1, 0})) << i;
                EXPECT_NEAR(e.reals[0], d.scale, 1e-9) << i;
                EXPECT_EQ(e.reals[1], 0.0) << i;
                EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(d.blend, d.param)) << i;
                EXPECT_EQ((std::vector<int>{e.r, e.g, e.b}), (std::vector<int>(3, d.bright))) << i;
                EXPECT_EQ(draws[i].pass, d.pass) << i;
            }
        }
    }
}

// 566's layers by frame: the rings (slots 21 then 20) while the core is younger than 12, at 8.8 - 0.9 x age and -20
// degrees, additive 360 - 30 x age; the core's two glows (slot 4, 2.5 and 0.33) once it is near, additive 530 - 10f,
// until it is freed after frame 53; the card (slot 30) from frame 16, drifting right and down and turning.
TEST_F(Character28SpellTest, CoreLayersByFrame) {
    system->skipHitStop = 1;
    constexpr double kRadiansPerDegree = 0.01745329;
    const auto p = spelltest::ClampedParam;
    for (int frame : {10, 13, 14, 16, 19, 20, 21, 30, 53, 54}) {
        SCOPED_TRACE(frame);
        CSpell& s = MakeThrough(566, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < frame; ++f)
            s.Animate(f);
        std::map<int, std::vector<plat::DrawLogEntry>> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, frame))
            got[d.slot].push_back(d.e);
        const int cx = s.TargetCenterX(), cy = s.TargetCenterY(), age = frame - 9;
        const bool rings = age < 12, glows = frame >= 14 && frame <= 53, card = frame >= 16;
        for (int slot : {21, 20}) {
            SCOPED_TRACE(slot);
            ASSERT_EQ(got[slot].size(), rings ? 1u : 0u);
            if (!rings) continue;
            const plat::DrawLogEntry& e = got[slot][0];
            EXPECT_EQ(e.ints, (std::vector<int>{cx, cy, 1, 0}));
            EXPECT_NEAR(e.reals[0], 8.8 - 0.9 * age, 1e-9);
            EXPECT_NEAR(e.reals[1], -20 * kRadiansPerDegree, 1e-6);
            EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAdd, p(360 - 30 * age)));
        }
        ASSERT_EQ(got[4].size(), glows ? 2u : 0u);
        for (size_t i = 0; i < got[4].size(); ++i) {
            const plat::DrawLogEntry& e = got[4][i];
            ASSERT_EQ(e.op, "DrawModiGraph");
            EXPECT_NEAR(e.ints[2] - e.ints[0], 8 * (i == 0 ? 2.5 : 0.33), 1.5) << i; // stand-ins are 8 px square
            EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAdd, p(530 - 10 * frame))) << i;
        }
        ASSERT_EQ(got[30].size(), card ? 1u : 0u);
        if (!card) continue;
        const plat::DrawLogEntry& e = got[30][0];
        EXPECT_EQ(e.ints, (std::vector<int>{cx + 5 * (frame - 16), cy + 2 * frame - 32, 1, 0}));
        EXPECT_NEAR(e.reals[0], 1.2, 1e-9);
        EXPECT_NEAR(e.reals[1], (frame + 14) * kRadiansPerDegree, 1e-6);
        EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAdd, p(540 - 15 * frame)));
    }
}

// The glows of 570 and 571 at the target centre, slot by slot: each draw's blend, parameter (as the platform clamps
// it) and scale, in order; 571's shock ring (slot 5) by its blend and parameter only.
TEST_F(Character28SpellTest, RaiseGlowsBySlotAndFrame) {
    system->skipHitStop = 1;
    struct Draw {
        int blend, param;
        double scale;
    };
    constexpr int A = plat::kBlendAdd, L = plat::kBlendAlpha;
    const auto p = spelltest::ClampedParam;
    using Layers = std::map<int, std::vector<Draw>>;
    const auto raise = [&](int f) {
        if (f <= 19)
            return Layers{{1, {{A, p(12 * f), 10 - 0.5 * f}, {A, p(12 * f), 0.1 * f}}},
                          {2, {{A, p(300 - 15 * f), 13.3 - 0.66 * f}}},
                          {5, {}}};
        if (f <= 49)
            return Layers{{1, {{A, p(415 - 8 * f), 2.5}, {A, p(500 - 10 * f), 5}, {A, p(280 - 6 * f), 12}}},
                          {2, {}},
                          {5, {{A, p(1300 - 50 * f), 3 + 0.1 * (f - 20)}}}};
        return Layers{{1, {}}, {2, {}}, {5, {}}};
    };
    const auto followUp = [&](int f) {
        if (f <= 39)
            return Layers{{1, {{A, p(10 * f - 250), 5}, {A, p(6 * f), 2.5}, {A, p(4 * f), 6}}}, {7, {}}, {8, {}}};
        const double blast = 4 + 0.4 * (f - 40);
        return Layers{{1, {{A, p(800 - 10 * f), 2.5}, {A, p(400 - 6 * f), 12}, {A, p(400 - 6 * f), 12}}},
                      {5, {{A, p(1680 - 30 * f), -1}}},
                      {7, {{L, p(2400 - 40 * f), blast}}},
                      {8, {{A, p(4400 - 100 * f), blast}}}};
    };
    struct Case {
        int id, frame;
    };
    const Case cases[] = {{570, 2}, {570, 19}, {570, 20}, {570, 30}, {570, 49}, {570, 50},
                          {571, 2}, {571, 30}, {571, 39}, {571, 40}, {571, 45}, {571, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        std::map<int, std::vector<spelltest::LayerDraw>> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, c.frame))
            got[d.slot].push_back(d);
        for (const auto& [slot, want] : c.id == 570 ? raise(c.frame) : followUp(c.frame)) {
            SCOPED_TRACE(testing::Message() << "slot " << slot);
            const std::vector<spelltest::LayerDraw>& draws = got[slot];
            ASSERT_EQ(draws.size(), want.size());
            for (size_t i = 0; i < draws.size(); ++i) {
                const plat::DrawLogEntry& e = draws[i].e;
                EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(want[i].blend, want[i].param)) << i;
                if (want[i].scale < 0) continue;
                ASSERT_EQ(e.op, "DrawRotaGraph") << i;
                EXPECT_EQ(e.ints, (std::vector<int>{s.TargetCenterX(), s.TargetCenterY(), 1, 0})) << i;
                EXPECT_NEAR(e.reals[0], want[i].scale, 1e-9) << i;
                EXPECT_EQ(e.reals[1], 0.0) << i;
            }
        }
    }
}

// Records stay in their ranges: groups that stop spawning empty out, and 562's dark streaks stand still from 44.
TEST_F(Character28SpellTest, RecordGroupsByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id, through, first, end;
        bool live;
    };
    const Case cases[] = {
        {561, 31, 500, 1000, true},   {561, 60, 500, 1000, false},  {561, 31, 1500, 3000, true},
        {562, 47, 3000, 3500, true},  {562, 80, 1000, 1500, false}, {568, 29, 7000, 8000, true},
        {568, 60, 7000, 8000, false}, {569, 24, 8000, 10000, true}, {569, 200, 8000, 10000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " through " << c.through);
        const CSpell& s = MakeThrough(c.id, c.through);
        EXPECT_EQ(Live(s, c.first, c.end) > 0, c.live);
    }
    // 562's dark streaks are frozen from frame 44: their ages no longer change.
    CSpell& s = MakeThrough(562, 44);
    const int age = Field(s, 3000, 0);
    s.Animate(45);
    EXPECT_EQ(Field(s, 3000, 0), age);
    EXPECT_GT(age, 0);
}

// The mind lowerings and 565's beam, every draw of one frame in step order. 561 and 562 on frame 10: the outer
// streaks (distance, x and y scale, angle, growth), the inner streaks, a ring, the frame's ten sparks (562 moving one
// in five to a random place with a new size) and 562's dark streak. 565 on frame 32, its driver aged 24: a falling
// line, two beams toward the second point, two glows there, twenty sparks from the first point, twelve around the
// second (a kind drawn first; kind 0 heads anywhere), one from below the screen, then the beams' random widths.
TEST_F(Character28SpellTest, MindAndBeamFramesDrawInStepOrder) {
    system->skipHitStop = 1;
    for (int id : {561, 562, 565}) {
        SCOPED_TRACE(id);
        const int f = id == 565 ? 32 : 10;
        CSpell& s = MakeThrough(id, f - 1);
        plat::ArmRandLog(20000);
        s.Animate(f);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        if (id == 565) {
            const int age = f - 8;
            w.Each({30 * (f - 28) * 2, 360, 240, 200, 50});
            for (int i = 0; i < 2; ++i)
                w.Each({1000, 67});
            for (int i = 0; i < 2; ++i)
                w.Each({2 * (20 * age + 1200), 2 * (20 * age + 1200), 30 * age + 400});
            for (int i = 0; i < 20; ++i)
                w.Each({2 * (130 * age + 1200), 2 * (130 * age + 1200), 50000, 15, 3599, 3000, 100, 20});
            for (int i = 0; i < age / 6 + 8; ++i) {
                const int kind = w.Next(3);
                w.Each(
                    {10000, 10000, 5000, 250 * age, 15, kind == 0 ? 35999 : 4800, 3599, 2000, 150 * age, 100, 8, 64});
            }
            for (int i = 0; i < age / 5 - 3; ++i)
                w.Each({2304, 300 * age + 10000, 15, 3000, 3599, 300 * age + 3000, 100, 10, 48});
            // Beams live eleven frames, two a frame since frame 10.
            for (int i = 0; i < 22; ++i)
                w.Next(300);
            w.ExpectEnd();
            continue;
        }
        const bool strong = id == 562;
        for (int i = 0; i < 8; ++i)
            w.Each(strong ? std::initializer_list<int>{160, 1000, 300, 3599, 20}
                          : std::initializer_list<int>{40, 300, 350, 3599, 20});
        for (int i = 0; i < 20; ++i)
            w.Each({240, 100, 300, 3599, 16});
        w.Each({10000, 10000, 60, 4});
        for (int i = 0; i < f; ++i) {
            w.Each({4800 * f, 4800 * f, (strong ? 40 : 100) * f, 15, 7198, 3599, 20 * f + 100, 40, 8, 40});
            if (strong && w.Next(4) == 0) w.Each({24000, 24000, 300});
        }
        if (strong) w.Each({15, 250, 200, 3599, 16});
        w.ExpectEnd();
    }
}

// The pink rings of 562 brighten by 33 a frame (561: 20), grow by 118 + (frame - 6) / 2 percent plus up to 4 (561:
// frame + 108 plus up to 4) and are freed at age 30 even while still bright; 561's only when their alpha runs out.
// The first ring (record 1, made on frame 6) after its first update, against the frame's draws.
TEST_F(Character28SpellTest, MindRingsBrightenAndGrowByTheirSpell) {
    system->skipHitStop = 1;
    struct Case {
        int id, step, growthBase;
        bool agesOut;
    };
    for (const Case& c : {Case{561, 20, 6 + 108, false}, Case{562, 33, 118, true}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, 6);
        const spelltest::Bounds ring = {10000, 10000, 60, 4};
        ASSERT_EQ(spelltest::RunsOf(draws, ring), 1);
        size_t at = 0;
        while (spelltest::BoundsOf({draws.begin() + static_cast<std::ptrdiff_t>(at),
                                    draws.begin() + static_cast<std::ptrdiff_t>(at + ring.size())}) != ring)
            ++at;
        EXPECT_EQ(Field(s, 1, 4), c.growthBase + draws[at + 3].result);
        EXPECT_EQ(Field(s, 1, 8), c.step);
        EXPECT_EQ(Field(s, 1, 7), c.step);
        for (int f = 7; f <= 34; ++f)
            s.Animate(f);
        // Made on frame 6, the ring reaches age 30 on frame 34 (562's ring is freed there, before frame 35 takes it).
        EXPECT_EQ(Field(s, 1, 0), c.agesOut ? 0 : 30);
    }
}

// The eyes over the middle of the screen, slot by slot in draw order: 562's (slot 21) from frame 10, an alpha and an
// additive layer growing from 0.6, a faint alpha layer after the streaks and, from frame 38, three dark eyes above;
// 565's (slot 23) from frame 40, the two layers growing from 1.0 and, from frame 70, the dark eyes.
TEST_F(Character28SpellTest, EyesOverTheMiddleByFrame) {
    system->skipHitStop = 1;
    struct Draw {
        int blend, param, y;
        double scale;
    };
    constexpr int A = plat::kBlendAlpha, D = plat::kBlendAdd, M = plat::kBlendMul;
    const auto p = spelltest::ClampedParam;
    const auto eyes = [&](int id, int f) {
        std::vector<Draw> l;
        const int open = id == 562 ? 10 : 40, shut = id == 562 ? 38 : 70;
        if (f < open) return l;
        const int a = p(f < shut ? 10 * (f - open) : 255 - 30 * (f - shut));
        const double scale = (id == 562 ? 0.6 : 1.0) + 0.01 * (f - open);
        l = {{A, a, 432, scale}, {D, a, 432, scale}};
        if (id == 562) l.push_back({A, p(f < shut ? 3 * (f - open) : 80 - 3 * (f - shut)), 432, scale});
        if (f >= shut)
            for (int i = 0; i < 3; ++i)
                l.push_back({M, p(255 - 30 * (f - shut)), 368, 3.0});
        return l;
    };
    struct Case {
        int id, slot, frame;
    };
    const Case cases[] = {{562, 21, 9},  {562, 21, 10}, {562, 21, 37}, {562, 21, 38}, {562, 21, 46}, {562, 21, 47},
                          {565, 23, 39}, {565, 23, 40}, {565, 23, 69}, {565, 23, 70}, {565, 23, 75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        std::vector<plat::DrawLogEntry> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, c.frame))
            if (d.slot == c.slot) got.push_back(d.e);
        const std::vector<Draw> want = eyes(c.id, c.frame);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            const plat::DrawLogEntry& e = got[i];
            ASSERT_EQ(e.op, "DrawRotaGraph") << i;
            EXPECT_EQ(e.ints, (std::vector<int>{960, want[i].y, 1, 0})) << i;
            EXPECT_NEAR(e.reals[0], want[i].scale, 1e-9) << i;
            EXPECT_EQ(e.reals[1], 0.0) << i;
            EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(want[i].blend, want[i].param)) << i;
        }
    }
}

// The fixed layers of the orb family: 563's and 564's glow on the target centre (slot 11) and the two shrinking rings
// (slots 12 and 10; 563 on the centre, 564 on the target's base point) on frames 1 to 31; 567's card (slot 61) turned
// 30 degrees and brightening on frames 1 to 15, then sliding right, sinking and turning while the flash (slot 60)
// fades on the centre.
TEST_F(Character28SpellTest, OrbFamilyFixedLayersByFrame) {
    system->skipHitStop = 1;
    constexpr double kRadiansPerDegree = 0.01745329;
    const auto p = spelltest::ClampedParam;
    struct Draw {
        int param, x, y;
        double scale, angle;
    };
    struct Case {
        int id, frame;
    };
    const Case cases[] = {{563, 2},  {563, 20}, {563, 31}, {563, 32}, {564, 2},  {564, 20}, {564, 31},
                          {564, 32}, {567, 2},  {567, 15}, {567, 16}, {567, 20}, {567, 29}, {567, 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        const int f = c.frame;
        CSpell& s = MakeThrough(c.id, 1);
        spelltest::StandInEverySlot(s);
        for (int k = 2; k < f; ++k)
            s.Animate(k);
        std::map<int, std::vector<plat::DrawLogEntry>> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            got[d.slot].push_back(d.e);
        const int cx = s.TargetCenterX(), cy = s.TargetCenterY();
        std::map<int, std::vector<Draw>> want = {{11, {}}};
        if (c.id == 567) {
            want[60] = {};
            want[61] = {{p(5 * f), cx, cy, 2.0, 0.5235987}};
            if (f >= 16) {
                want[60] = {{p(880 - 30 * f), cx, cy, 5.0, 0}};
                want[61] = {{p(784 - 24 * f), cx + CGameSystem::Tween(320, 20, TWEEN_EASE_OUT, 2.5, f - 16),
                             cy + 2 * f - 32, 2.0, (30 + (f - 16) * 0.6) * kRadiansPerDegree}};
            }
        } else {
            want[12] = want[10] = {};
            if (f <= 31) {
                const bool base = c.id == 564;
                const Draw ring = {p(480 - 12 * f), base ? s.TargetX() : cx, base ? s.TargetY() : cy, 12 - 0.38 * f, 0};
                want[11] = {{p(15 * f), cx, cy, 1.0, 0}};
                want[12] = want[10] = {ring};
            }
        }
        for (const auto& [slot, draws] : want) {
            SCOPED_TRACE(testing::Message() << "slot " << slot);
            ASSERT_EQ(got[slot].size(), draws.size());
            for (size_t i = 0; i < draws.size(); ++i) {
                const plat::DrawLogEntry& e = got[slot][i];
                ASSERT_EQ(e.op, "DrawRotaGraph");
                EXPECT_EQ(e.ints, (std::vector<int>{draws[i].x, draws[i].y, 1, 0}));
                EXPECT_NEAR(e.reals[0], draws[i].scale, 1e-9);
                EXPECT_NEAR(e.reals[1], draws[i].angle, 1e-7);
                EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAdd, draws[i].param));
            }
        }
    }
}

} // namespace
