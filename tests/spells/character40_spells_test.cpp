// Character 40's spell classes as the battle builds them: impact and end frames, hit stops, silent sounds, the dim and
// flash boxes, shakes, what the emitters leave in their records.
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

constexpr const char* kSoundNames[] = {"00801.ogg", "00802.ogg", "00803.ogg", "00804.ogg", "00805.ogg", "00806.ogg",
                                       "00808.ogg", "00809.ogg", "00810.ogg", "00811.ogg", "00812.ogg", "00813.ogg"};

constexpr int kCharacter = 40;

class Character40SpellTest : public spelltest::SpellGroupTest {
protected:
    Character40SpellTest() : SpellGroupTest("character40_spells", kSoundNames) {}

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
    {801, 26, 72, {{20, 24, 50}}},  {802, 48, 85, {{41, 46, 35}}},  {803, 48, 95, {{41, 46, 35}}},
    {805, 40, 88, {{46, 50, 50}}},  {806, 40, 96, {{46, 50, 50}}},  {807, 40, 88, {{46, 50, 50}}},
    {808, 40, 106, {{46, 50, 67}}}, {809, 40, 106, {{47, 50, 50}}}, {810, 40, 86, {{44, 47, 50}}},
    {811, 40, 86, {{44, 47, 50}}},  {812, 40, 86, {{44, 47, 50}}},  {813, 40, 100, {{44, 47, 50}}},
};

TEST_F(Character40SpellTest, ImpactEndHitStopsAndNoSound) {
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

// 804's lances each wait 35 ms once, eight frames after passing their strike point (frame 16 or 17 for the first,
// frame 37 at the latest for the last), besides the 50 ms of frames 17 to 21.
TEST_F(Character40SpellTest, LancesAddTheirOwnHitStops) {
    CSpell& s = Make(804);
    const spelltest::FrameLog log = spelltest::RunFrames(s, 16, 60, 70);
    int64_t calls = 0, ms = 0;
    for (const auto& [frame, wait] : log.waits) {
        EXPECT_GE(frame, 16);
        EXPECT_LE(frame, 37);
        calls += wait.first;
        ms += wait.second;
    }
    EXPECT_EQ(calls, 5 + 6);
    EXPECT_EQ(ms, 5 * 50 + 6 * 35);
    for (int f = 17; f <= 21; ++f)
        EXPECT_GE(log.waits.count(f) ? log.waits.at(f).second : 0, 50) << f;
    EXPECT_GT(s.sounds[0], 0);

    Make(804);
    system->skipHitStop = 1;
    EXPECT_TRUE(spelltest::RunFrames(*battle->currentSpell, 16, 60, 70).waits.empty());
}

TEST_F(Character40SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    constexpr int U = 12345; // not written on that frame
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {801, {{29, 0}, {30, 20}, {68, 1}, {69, 0}, {70, 0}}},
        {802, {{39, 0}, {40, 0}, {69, 29}, {70, 15}, {84, 1}, {85, 0}}},
        {803, {{41, 1}, {69, 29}, {70, 15}, {85, 0}, {94, 0}}},
        {804, {{7, 0}, {8, 30}, {37, 30}, {38, 30}, {47, 3}, {48, 0}}},
        {805, {{39, U}, {40, 40}, {59, 40}, {60, 20}, {79, 1}, {80, U}}},
        {806, {{40, 40}, {60, 20}, {80, U}}},
        {807, {{65, 40}, {66, 24}, {89, 1}, {90, U}}},
        {808, {{39, U}, {40, 50}, {69, 50}, {70, 30}, {99, 1}, {100, U}}},
        {809, {{40, 25}, {69, 25}, {70, 30}, {100, U}}},
        {810, {{39, U}, {40, 30}, {69, 1}, {70, U}}},
        {813, {{40, 30}, {69, 1}, {70, U}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, U), want);
    }
}

// The full-screen boxes of one frame: the dim (alpha) and the white flash (additive), as mode and parameter.
TEST_F(Character40SpellTest, DimAndFlashByFrame) {
    system->skipHitStop = 1;
    using Box = std::pair<int, int>;
    constexpr int A = 1, D = 2; // alpha, additive
    struct Case {
        int id, frame;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {801, 29, {{A, 210}}},          {801, 30, {{A, 210}, {D, 100}}}, {801, 39, {{A, 210}, {D, 10}}},
        {801, 40, {{A, 210}}},          {802, 40, {{A, 210}, {D, 80}}},  {803, 49, {{A, 210}, {D, 8}}},
        {804, 13, {{A, 210}, {D, 10}}}, {804, 14, {{A, 210}, {D, 60}}},  {804, 38, {{A, 210}}},
        {805, 40, {{A, 220}, {D, 80}}}, {807, 47, {{A, 220}, {D, 10}}},  {808, 40, {{A, 220}}},
        {809, 41, {{A, 220}}},          {810, 20, {{A, 220}, {D, 80}}},  {810, 27, {{A, 220}, {D, 24}}},
        {810, 28, {{A, 220}}},          {810, 40, {{A, 220}, {D, 100}}}, {813, 49, {{A, 220}, {D, 10}}},
        {813, 85, {{A, 220}}},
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

// 801's 27 butterflies fly until they burst near the centre; 802's circle it and all vanish on frame 50.
TEST_F(Character40SpellTest, ButterfliesBurstOrVanishTogether) {
    CSpell& first = Through(801, 9);
    EXPECT_EQ(Live(first, 100, 200), 27);
    EXPECT_EQ(Live(first, 2000, 2100), 0);
    for (int f = 10; f <= 60; ++f)
        first.Animate(f);
    EXPECT_EQ(Live(first, 100, 200), 0);
    for (int id : {802, 803}) {
        SCOPED_TRACE(id);
        CSpell& s = Through(id, 49);
        EXPECT_EQ(Live(s, 100, 200), 27);
        EXPECT_EQ(Live(s, 2000, 2100), 0); // no orbs
        s.Animate(50);
        EXPECT_EQ(Live(s, 100, 200), 0);
    }
}

// 803's burst lines: (frame - 40) / 2 dark ones, then frame - 40 bright ones, from frame 40.
TEST_F(Character40SpellTest, BurstLinesOf803) {
    CSpell& s = Through(803, 40);
    EXPECT_EQ(Live(s, 1000, 2000), 0);
    s.Animate(41);
    EXPECT_EQ(Live(s, 1000, 2000), 1);
    EXPECT_EQ(Field(s, 1000, 10), 1);
    s.Animate(42);
    EXPECT_EQ(Live(s, 1000, 2000), 4);
    EXPECT_EQ(Field(s, 1001, 10), 0); // the dark line comes first
    EXPECT_EQ(Field(s, 1001, 8), 80);
    EXPECT_EQ(Field(s, 1002, 8), 81);
}

// The lances take records 1 to 4 on frames 8 to 20; the first is freed on its 16th update (frame 23), so the
// lance of frame 24 takes record 1 again.
TEST_F(Character40SpellTest, LancesReuseTheirRecords) {
    CSpell& s = Through(804, 20);
    EXPECT_EQ(Live(s, 1, 100), 4);
    for (int r = 1; r <= 4; ++r)
        EXPECT_GT(Field(s, r, 0), 0) << r;
    s.Animate(21);
    s.Animate(22);
    EXPECT_GT(Field(s, 1, 0), 0);
    s.Animate(23);
    EXPECT_EQ(Field(s, 1, 0), 0);
    s.Animate(24);
    EXPECT_EQ(Field(s, 1, 0), 2);                // spawned and updated once
    EXPECT_EQ(Field(s, 1, 7), 16000 * 66 / 100); // the new lance's length after its first update
}

// The orbit glows: how many, how far out, and a radius that stops growing at the hit.
TEST_F(Character40SpellTest, OrbitGlowsOfTheChain) {
    struct Case {
        int id, glows, radius, angleStep, alpha;
    };
    const Case cases[] = {
        {805, 6, 40000, 6000, 800},   {806, 6, 40000, 6000, 800},  {807, 10, 48000, 3600, 880},
        {808, 12, 54000, 3000, 1000}, {809, 12, 36000, 3000, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Through(c.id, 2);
        EXPECT_EQ(Live(s, 0, 100), 0);
        s.Animate(3);
        EXPECT_EQ(Live(s, 0, 100), c.glows);
        EXPECT_EQ(Field(s, 1, 3), c.radius * 101 / 100);
        EXPECT_EQ(Field(s, 1, 5), c.angleStep + 40);
        EXPECT_EQ(Field(s, 1, 9), c.alpha - 10);
        EXPECT_EQ(Field(s, 1, 19), 20);
        for (int f = 4; f <= 39; ++f)
            s.Animate(f);
        const int radius = Field(s, 0, 3);
        const int scale = Field(s, 0, 7);
        s.Animate(40);
        EXPECT_EQ(Field(s, 0, 3), radius);
        EXPECT_EQ(Field(s, 0, 7), scale * 101 / 100);
    }
}

// Before the hit each orbit glow draws a long thin line through itself (slot base + 5) tilted along the flat orbit:
// the glow sits at its radius (1 % more a frame) along its angle (40 more a frame) plus a half turn easing out over
// its first 40 frames, a third as far below the orbit's centre (960, 756) as beside it, and the tilt is -9000 less
// a third of the angle's distance from a quarter turn (from three quarters on the lower half of the orbit).
TEST_F(Character40SpellTest, OrbitGlowsDrawTheirTangentLines) {
    system->skipHitStop = 1;
    using spelltest::kQuad, spelltest::LayerRow;
    constexpr int kSize = 100;
    struct Case {
        int id, glows, radius, angleStep, alpha;
    };
    for (const Case& c : {Case{805, 6, 40000, 6000, 800}, Case{807, 10, 48000, 3600, 880}})
        for (int f : {3, 10, 25, 39}) {
            SCOPED_TRACE(testing::Message() << c.id << " frame " << f);
            CSpell& s = Through(c.id, f - 1);
            spelltest::StandInEverySlot(s, kSize, kSize);
            const int age = f - 2;
            int64_t radius = c.radius, scale = 500;
            for (int a = 1; a < age; ++a) {
                radius = radius * 101 / 100;
                scale = scale * 101 / 100;
            }
            std::vector<LayerRow> want;
            for (int i = 0; i < c.glows; ++i) {
                const int64_t angle = int64_t{c.angleStep} * i + 40 * (age - 1);
                const double theta = (angle + CGameSystem::Tween(18000, 40, TWEEN_EASE_OUT, 3.0, age)) * 0.0001745329;
                const int64_t x = 96000 + static_cast<int64_t>(radius * std::cos(theta));
                const int64_t y = 75600 + static_cast<int64_t>(radius * std::sin(theta)) / 3;
                const int64_t m = angle % 36000;
                const int64_t tilt = -9000 - (m < 18000 ? (9000 - m) / 3 : (m - 27000) / 3);
                want.push_back({i % 2 == 0 ? 5 : 25, false, plat::kBlendAdd,
                                static_cast<int>(std::clamp<int64_t>(c.alpha - 10 * (age - 1), 0, 255)), kQuad,
                                static_cast<double>(x / 100), static_cast<double>(y / 100), scale / 100.0,
                                scale / 10000.0, tilt * 0.0001745329});
            }
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
                if (d.slot == 5 || d.slot == 25) got.push_back(d);
            spelltest::ExpectLayerDraws(got, want, kSize, kSize);
        }
}

// Streaks come from 805..808 only; 808's rising sparks are the only records of 4000-4999, from the hit on.
TEST_F(Character40SpellTest, StreaksAndRisingSparksByStep) {
    struct Case {
        int id;
        bool streaks, crossSparks;
    };
    const Case cases[] = {{805, true, false}, {807, true, false}, {808, true, true}, {809, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Through(c.id, 39);
        EXPECT_EQ(Live(s, 100, 500), 0);
        EXPECT_EQ(Live(s, 4000, 5000), 0);
        s.Animate(40);
        EXPECT_EQ(Live(s, 100, 500) > 0, c.streaks);
        EXPECT_EQ(Live(s, 4000, 5000) > 0, c.crossSparks);
    }
}

// The mandala's emitters: 40 petals (813: 120 by frame 40), 15 butterflies (813: 23), and the orbs in the
// butterflies' range for 811 and 812 but in their own range for 813, spawned from frame 40 through frame 50 (811) or
// 60 (812, 813).
TEST_F(Character40SpellTest, MandalaEmitters) {
    struct Case {
        int id, petals, butterflies;
        int orbFirst; // 0: no orbs
        int orbLast;  // the last frame that spawns orbs
    };
    const Case cases[] = {{810, 40, 15, 0, 0}, {811, 40, 15, 300, 50}, {812, 40, 15, 300, 60}, {813, 120, 23, 600, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Through(c.id, 39);
        EXPECT_EQ(Live(s, 0, 300), c.petals - (c.id == 813 ? 3 : 1));
        EXPECT_LE(Live(s, 300, 600), c.butterflies);
        EXPECT_EQ(Live(s, 600, 900), 0);
        s.Animate(40);
        EXPECT_EQ(Live(s, 0, 300), c.petals);
        int orbs = 0;
        for (int r = 300; r < 900; ++r)
            orbs += Field(s, r, 0) > 0 && Field(s, r, 19) == 70 ? 1 : 0;
        if (c.orbFirst == 0) {
            EXPECT_EQ(orbs, 0);
        }
        if (c.orbFirst == 600) {
            EXPECT_EQ(orbs, Live(s, 600, 900));
        }
        if (c.orbFirst != 0) {
            EXPECT_GT(Live(s, c.orbFirst, c.orbFirst + 300), 0);
        }
        EXPECT_EQ(Live(s, 5000, 6000) > 0, c.orbFirst != 0); // the rising trails from frame 38
        if (c.orbFirst == 0) continue;
        // An orb of this frame has aged once (its glow pass) by the frame's end; the butterfly pass ages older ones
        // too.
        const auto fresh = [&] {
            int n = 0;
            for (int r = c.orbFirst; r < c.orbFirst + 300; ++r)
                n += Field(s, r, 0) == 2 && Field(s, r, 19) == 70 ? 1 : 0;
            return n;
        };
        for (int f = 41; f <= c.orbLast; ++f)
            s.Animate(f);
        EXPECT_GT(fresh(), 0) << "frame " << c.orbLast;
        s.Animate(c.orbLast + 1);
        EXPECT_EQ(fresh(), 0) << "frame " << c.orbLast + 1;
    }
}

// 810's sparks of a frame: three off each butterfly, spawned after their range's update (still at age 1), and one off
// each petal, aged once (2) by the frame's end; from the hit every petal fades by 12 a frame and goes once its alpha
// is below 0.
TEST_F(Character40SpellTest, MandalaSparksAndPetalsFade) {
    const auto fresh = [](const CSpell& s, int first, int end, int age = 2) {
        int n = 0;
        for (int r = first; r < end; ++r)
            n += Field(s, r, 0) == age ? 1 : 0;
        return n;
    };
    CSpell& s = Through(810, 5);
    EXPECT_EQ(fresh(s, 3000, 4000, 1), 15);
    EXPECT_EQ(fresh(s, 6000, 10000), 5);
    for (int f = 6; f <= 15; ++f)
        s.Animate(f);
    EXPECT_EQ(fresh(s, 3000, 4000, 1), 45);
    EXPECT_EQ(fresh(s, 6000, 10000), 15);
    for (int f = 16; f <= 40; ++f)
        s.Animate(f);
    std::vector<int> alphas; // after frame 40's fade
    for (int r = 0; r < 300; ++r)
        if (Field(s, r, 0) > 0) alphas.push_back(Field(s, r, 12));
    ASSERT_EQ(alphas.size(), 40u);
    const auto left = [&](int f) {
        return static_cast<int>(
            std::count_if(alphas.begin(), alphas.end(), [&](int a) { return a - 12 * (f - 40) >= 0; }));
    };
    for (int f = 41; f <= 85; ++f) {
        s.Animate(f);
        EXPECT_EQ(Live(s, 0, 300), left(f)) << "frame " << f;
        EXPECT_EQ(fresh(s, 6000, 10000), left(f - 1)) << "frame " << f;
    }
    EXPECT_EQ(left(85), 0);
}

// 811's orbs, four a frame, start at size 400 + 40 (f - 50) + R(100 (f - 40) + 2000) and shrink to
// size x 100 / divisor - 33 in their first update, worked out from the frame's draws.
TEST_F(Character40SpellTest, OrbSizesOf811) {
    for (const int f : {45, 50}) {
        SCOPED_TRACE(f);
        CSpell& s = Make(811);
        system->skipHitStop = 1;
        const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, f);
        const int t = f - 40;
        const std::vector<size_t> runs = spelltest::RunStarts(
            log, {2 * (60 * t + 120), 2 * (40 * t + 80), 400, 15, 3599, 3599, 100 * t + 2000, 4, 18});
        ASSERT_EQ(runs.size(), 4u);
        size_t k = 0;
        for (int r = 300; r < 600; ++r) {
            if (Field(s, r, PARTICLE_AGE) != 2 || Field(s, r, 19) != 70) continue;
            const int size = 400 + 40 * (f - 50) + log[runs[k] + 6].result;
            EXPECT_EQ(Field(s, r, 7), size * 100 / (112 + log[runs[k] + 8].result) - 33) << "record " << r;
            ++k;
        }
        EXPECT_EQ(k, runs.size());
    }
}

// 813's sparks rising from the middle start at frame 10 (frame / 10 a frame).
TEST_F(Character40SpellTest, RisingSparksOf813) {
    CSpell& s = Through(813, 9);
    EXPECT_EQ(Live(s, 4000, 5000), 0);
    s.Animate(10);
    EXPECT_EQ(Live(s, 4000, 5000), 1);
    s.Animate(11);
    EXPECT_EQ(Live(s, 4000, 5000), 2);
}

// The butterflies drifting out of 802 and 803 start at speed 100..150, the mandala's (810) at 100..200: each is seen
// on its spawn frame after one update (speed x 100 / its divisor, the divisor field kept as spawned).
TEST_F(Character40SpellTest, DriftingButterfliesStartAtTheirSpeeds) {
    system->skipHitStop = 1;
    struct Case {
        int id, first, end, from, to, range;
    };
    const Case cases[] = {{802, 5000, 6000, 20, 27, 50}, {803, 5000, 6000, 20, 39, 50}, {810, 300, 600, 1, 15, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        plat::SeedRand(c.id);
        CSpell& s = Make(c.id);
        int seen = 0, fast = 0;
        for (int f = 1; f <= c.to; ++f) {
            s.Animate(f);
            if (f < c.from) continue;
            for (int r = c.first; r < c.end; ++r) {
                if (Field(s, r, PARTICLE_AGE) != 2) continue;
                const int64_t speed = Field(s, r, 3), divisor = Field(s, r, 4);
                ++seen;
                EXPECT_GE(speed, 100 * 100 / divisor) << "record " << r;
                EXPECT_LE(speed, (100 + c.range) * 100 / divisor) << "record " << r;
                fast += speed > 150 * 100 / divisor ? 1 : 0;
            }
        }
        EXPECT_GE(seen, 10);
        if (c.range > 50) {
            EXPECT_GE(fast, 1) << "the mandala's butterflies reach past 150";
        }
    }
}

// 801's first three butterflies (records 100 to 102) as frame 1 leaves them: each rebuilt from its ten draws, on an
// orbit round a centre within 240 px of the screen's, its wings the smaller the wider the orbit, and moved once: the
// radius shrunk by its factor and 400 more, the orbit, wings and turn advanced by a step, its alpha up from 0.
TEST_F(Character40SpellTest, ButterfliesStandOnTheirSpawnNumbers) {
    CSpell& s = Make(801);
    const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, 1);
    const spelltest::Bounds butterfly = {480, 480, 1920, 4, 35999, 1600, 50, 35999, 3200, 8};
    const std::vector<size_t> starts = spelltest::RunStarts(draws, butterfly);
    ASSERT_EQ(starts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const plat::RandDraw* d = &draws[starts[static_cast<size_t>(i)]];
        const int64_t radius = int64_t{d[2].result} * 100 + 40000, k = 93 - d[3].result;
        const int64_t orbitStep = 800 - d[5].result, turnStep = 1600 - d[8].result, alphaStep = d[9].result + 12;
        const int64_t wingX = (100000 - radius) / 6, wingY = (d[6].result + 50) * wingX / 100;
        const std::vector<int64_t> want = {2,
                                           (960 + 240 - int64_t{d[0].result}) * 100,
                                           (540 + 240 - int64_t{d[1].result}) * 100,
                                           radius * k / 100 - 400,
                                           k,
                                           d[4].result + orbitStep,
                                           orbitStep,
                                           wingX * k / 100,
                                           k,
                                           wingY * k / 100,
                                           k,
                                           d[7].result + turnStep,
                                           turnStep,
                                           alphaStep,
                                           alphaStep,
                                           0};
        for (int field = 0; field < static_cast<int>(want.size()); ++field)
            EXPECT_EQ(Field(s, 100 + i, field), want[static_cast<size_t>(field)]) << "butterfly field " << field;
    }
}

// 801's butterfly bursting on frame 50, planted on an emptied area one step from the centre of its orbit: sixteen
// fast sparks, then its orb (record 2000) at the butterfly's point, drawn in field order and moved once, rising
// within 30 degrees of straight up with its speed, angle, scale and their divisors and step from their own ranges.
TEST_F(Character40SpellTest, ButterflyBurstOrbStandsOnItsSpawnNumbers) {
    CSpell& s = Through(801, 49);
    for (int record = 0; record < 10000; ++record)
        s.particles.Record(record)[0] = 0;
    SpellInt* b = s.particles.Record(100);
    const int fields[] = {5, 96000, 54000, 1000, 90, 0, 0, 1000, 90, 1000, 90, 0, 0, 100, 10, 0};
    for (int f = 0; f < 16; ++f)
        b[f] = fields[f];
    plat::ArmRandLog(4000);
    s.Animate(50);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    for (int i = 0; i < 16; ++i)
        w.Each({50, 50, 6600, 15, 35999, 35999, 400, 660, 8});
    const int64_t speed = w.Next(1200) + 400, divisor = w.Next(15) + 110, heading = -600 - w.Next(600);
    const int64_t angle = w.Next(3599), size = w.Next(4000) + 100, step = w.Next(4) + 20,
                  sizeDivisor = w.Next(15) + 115;
    w.ExpectEnd();
    EXPECT_EQ(Field(s, 100, 0), 0);
    const double a = static_cast<double>(heading) * 0.001745329;
    const std::vector<int64_t> want = {2,
                                       97000 + static_cast<int64_t>(std::trunc(speed * std::cos(a))),
                                       54000 + static_cast<int64_t>(std::trunc(speed * std::sin(a))),
                                       speed * 100 / divisor,
                                       divisor,
                                       heading,
                                       angle + step,
                                       size * 100 / sizeDivisor - 20,
                                       step,
                                       sizeDivisor};
    for (int field = 0; field < static_cast<int>(want.size()); ++field)
        EXPECT_EQ(Field(s, 2000, field), want[static_cast<size_t>(field)]) << "orb field " << field;
}

// 804's sparkles take their record, then draw their fields in order, the rotation right after the direction. Frame 8
// with a lance planted in record 1 that passes its strike point on this update: the rising glows, the new lance
// (record 2), then record 1's far-end and strike-point sparkles and the new lance's far-end ones.
TEST_F(Character40SpellTest, LanceSparklesDrawInFieldOrder) {
    CSpell& s = Through(804, 7);
    SpellInt* planted = s.particles.Record(1);
    const int fields[] = {5, 0, 0, 100000, 50000, 100000, 66, 16000, 600, 50000, 50000, 600, -40, 300, 80000, 0, 35};
    for (int f = 0; f < 17; ++f)
        planted[f] = fields[f];
    plat::ArmRandLog(4000);
    s.Animate(8);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    for (int i = 0; i < 11; ++i)
        w.Each({32000, 48000, 4000, 10, 1500, 200, 35999, 400, 4000, 10});
    w.Each({20000, 20000, 36000, 400});
    for (int i = 0; i < 8; ++i)
        w.Each({13200, 13200, 100, 12, 3599, 100, 30, 2});
    for (int i = 0; i < 4; ++i)
        w.Each({4000, 4000, 8000, 15, 300, 3599, 5000, 100, 8, 40});
    for (int i = 0; i < 8; ++i)
        w.Each({31680, 31680, 100, 12, 3599, 100, 30, 2});
    w.ExpectEnd();
    EXPECT_EQ(Field(s, 1, 15), 1);
}

// 804's burst at a strike point, five frames after its lance has passed it, on an emptied area: ten groups of eight
// streaks, then four groups of three shards, each group's distance, length and angle drawn before its members'
// fields in their order; the first streak and the first shard as this frame's update leaves them.
TEST_F(Character40SpellTest, LanceBurstDrawsItsGroupsThenTheirMembers) {
    CSpell& s = Through(804, 39);
    for (int record = 0; record < 10000; ++record)
        s.particles.Record(record)[0] = 0;
    SpellInt* planted = s.particles.Record(1);
    const int fields[] = {20, 0, 0, 100000, 50000, 50000, 66, 16000, 600, 50000, 50000, 600, -40, 300, 80000, 4, 35};
    for (int f = 0; f < 17; ++f)
        planted[f] = fields[f];
    plat::ArmRandLog(4000);
    s.Animate(40);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    int streak[11] = {}, shard[11] = {};
    for (int g = 0; g < 10; ++g) {
        const int base = w.Next(40) + 120, length = w.Next(4) + 16, angle = w.Next(3599);
        for (int i = 0; i < 8; ++i) {
            const int d = w.Next(20), l = w.Next(24), wd = w.Next(120), a = w.Next(60), dv = w.Next(10),
                      al = w.Next(300), st = w.Next(1200), lf = w.Next(12);
            if (g > 0 || i > 0) continue;
            streak[3] = (base + d - 10) * 100 + st + 1200;
            streak[4] = (length + l - 12) * (lf + 76) / 100;
            streak[5] = (wd + 5) * 100 / (106 + dv);
            streak[6] = angle + a - 30;
            streak[7] = 106 + dv;
            streak[8] = al + 300 - 50;
            streak[9] = (st + 1200) * 100 / (106 + dv);
            streak[10] = lf + 76;
        }
    }
    for (int g = 0; g < 4; ++g) {
        const int base = w.Next(50) + 200, length = w.Next(6) + 24, angle = w.Next(3599);
        for (int i = 0; i < 3; ++i) {
            const int d = w.Next(20), l = w.Next(44), wd = w.Next(1500), a = w.Next(60), wf = w.Next(20),
                      al = w.Next(300), st = w.Next(2400), lf = w.Next(12);
            if (g > 0 || i > 0) continue;
            shard[3] = (base + d - 10) * 100 + st + 1200;
            shard[4] = (length + l - 22) * (lf + 90) / 100;
            shard[5] = (wd + 100) * (80 - wf) / 100 - 15;
            shard[6] = angle + a - 30;
            shard[7] = 80 - wf;
            shard[8] = al + 300 - 30;
            shard[9] = st + 1200;
            shard[10] = lf + 90;
        }
    }
    w.ExpectEnd();
    EXPECT_EQ(Live(s, 3000, 4000), 80);
    EXPECT_EQ(Live(s, 4000, 5000), 12);
    for (const auto& [record, want] : {std::pair{3000, streak}, std::pair{4000, shard}}) {
        SCOPED_TRACE(record);
        EXPECT_EQ(Field(s, record, 0), 2);
        EXPECT_EQ(Field(s, record, 1), 50000);
        EXPECT_EQ(Field(s, record, 2), 50000);
        for (int f = 3; f <= 10; ++f)
            EXPECT_EQ(Field(s, record, f), want[f]) << "field " << f;
    }
}

// 803's burst lines of frame 58 on an emptied area, draw by draw: 9 dark ones, then 18 bright ones whose y scale is
// narrow for the first sixteen of the frame and wide for the rest.
TEST_F(Character40SpellTest, BurstLinesOf803DrawInFieldOrder) {
    CSpell& s = Through(803, 57);
    for (int record = 0; record < 10000; ++record)
        s.particles.Record(record)[0] = 0;
    plat::ArmRandLog(4000);
    s.Animate(58);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    for (int i = 0; i < 9; ++i)
        w.Each({40, 3300, 3500, 3599, 20});
    for (int i = 0; i < 16; ++i)
        w.Each({40, 3300, 350, 3599, 20});
    for (int i = 0; i < 2; ++i)
        w.Each({40, 3300, 400, 3599, 20});
    w.ExpectEnd();
    EXPECT_EQ(Live(s, 1000, 2000), 27);
}

// The portrait at the screen's centre from the hit: an alpha-blended layer, then an additive one, drawn before the
// big ring (slot 7) so that the rest of the frame lies over it. 807's both fade by 10 a frame from 200; 808's longer
// ones from 320 by 8 and from 660 by 15, each parameter clamped to 0..255 by the platform.
TEST_F(Character40SpellTest, PortraitsOf807And808FadeUnderTheRing) {
    using Layer = std::pair<int, int>; // blend mode and parameter of a draw of slot 50
    constexpr int A = plat::kBlendAlpha, D = plat::kBlendAdd;
    struct Case {
        int id, frame;
        std::vector<Layer> layers;
    };
    const Case cases[] = {
        {807, 39, {}},
        {807, 40, {{A, 200}, {D, 200}}},
        {807, 50, {{A, 100}, {D, 100}}},
        {807, 59, {{A, 10}, {D, 10}}},
        {808, 39, {}},
        {808, 48, {{A, 255}, {D, 255}}},
        {808, 49, {{A, 248}, {D, 255}}},
        {808, 68, {{A, 96}, {D, 240}}},
        {808, 79, {{A, 8}, {D, 75}}},
        {808, 83, {{A, 0}, {D, 15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = Through(c.id, 1);
        spelltest::StandInEverySlot(s);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        std::vector<Layer> layers;
        bool ring = false;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, c.frame)) {
            const plat::DrawLogEntry& e = d.e;
            const int slot = d.slot;
            ring = ring || slot == 7;
            if (slot != 50) continue;
            EXPECT_FALSE(ring) << "drawn over the ring";
            EXPECT_EQ(e.op, "DrawRotaGraph");
            EXPECT_EQ((std::vector<int>(e.ints.begin(), e.ints.begin() + 2)), (std::vector<int>{960, 540}));
            EXPECT_EQ((std::vector<double>(e.reals.begin(), e.reals.begin() + 2)), (std::vector<double>{2.0, 0.0}));
            layers.emplace_back(e.blendMode, e.blendParam);
        }
        EXPECT_EQ(layers, c.layers);
        EXPECT_EQ(ring, c.frame >= 40);
    }
}

// The layers drawn whole every frame, each parameter clamped to 0..255 by the platform: 801's magic circle (70) at
// the screen's centre, full through frame 17 and gone from 30, shrinking to nothing at frame 40 while it turns 16
// degrees a frame; 804's mandala (20) opening sideways at the left edge over ten frames and fading from frame 15;
// 812's portrait (50) over the screen from the hit, in the screen blend, and its floor circle (52) spinning open;
// 810's light bands (53) across and from the hit along the mandala, the mandala (51) glowing 10 % wider than its
// darkening copy while it opens sideways and then upward, its glow at twice the size from the hit, and the seal (70).
TEST_F(Character40SpellTest, WholeLayersDrawByFrame) {
    using spelltest::kQuad, spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 300;
    constexpr int A = plat::kBlendAlpha, D = plat::kBlendAdd, M = plat::kBlendMul;
    constexpr double kQuarterTurn = 1.5707961;
    const auto p = spelltest::ClampedParam;
    const auto ease = [](double target, int t) { return CGameSystem::TweenReal(target, 20, TWEEN_EASE_IN, 3.0, t); };
    const auto rows = [&](int id, int f, const CSpell& s) {
        std::vector<LayerRow> r;
        if (id == 810) {
            if (f >= 20) {
                r.push_back({53, false, D, p(400 - 10 * (f - 20)), kQuad, 960, 432, 10, 2, 0});
                r.push_back({53, false, D, p(400 - 10 * (f - 20)), kQuad, 960, 432, 10, 0.5, 0});
            }
            if (f >= 40) {
                r.push_back({53, false, D, p(400 - 14 * (f - 40)), kQuad, 960, 432, 10, 6, kQuarterTurn});
                r.push_back({53, false, D, p(400 - 14 * (f - 40)), kQuad, 960, 432, 10, 1.5, kQuarterTurn});
            }
            for (double widen : {1.1, 1.0}) {
                const double k = widen * 0.5;
                const double sx = f < 20 ? ease(2.5, f) * k : 2.5 * k;
                const double sy = f < 20 ? 0.25 * k : f < 40 ? (0.25 + ease(2.25, f - 20)) * k : 2.5 * k;
                const int param =
                    widen > 1 ? p(f < 40 ? 8 * f : 250 - 7 * (f - 40)) : p(f < 40 ? 15 * f : 500 - 15 * (f - 40));
                r.push_back({51, false, widen > 1 ? D : M, param, kQuad, 960, 432, sx, sy, 0});
            }
            if (f >= 40) {
                r.push_back({51, false, D, p(400 - 20 * (f - 40)), kQuad, 960, 432, 2, 2, 0});
                r.push_back({70, false, D, p(420 - 30 * (f - 40)), kQuad, 960, 540, 5, 5, 0});
            }
        }
        if (id == 801)
            r.push_back({70, false, D, p(600 - 20 * f), kRotated, 960, 540,
                         8 - CGameSystem::TweenReal(8.0, 40, TWEEN_EASE_OUT, 3.0, f), 0, f * 16 * 0.01745329});
        if (id == 804)
            r.push_back({20, false, D, p(400 - 10 * f), kQuad, 240, double(s.TargetCenterY() - 80),
                         CGameSystem::TweenReal(0.6, 10, TWEEN_EASE_IN, 3.0, f), 2.7, 0});
        if (id == 812 && f >= 40) {
            r.push_back({50, true, A, p(320 - 12 * (f - 40)), kRotated, 960, 540, 2.0, 2.0, 0});
            r.push_back({50, true, D, p(660 - 22 * (f - 40)), kRotated, 960, 540, 2.0, 2.0, 0});
        }
        if (id == 812) {
            const double t = CGameSystem::TweenReal(8.0, 40, TWEEN_EASE_IN, 4.0, f);
            r.push_back({52, false, D, p(f < 30 ? 5 * (f - 1) : 400 - 7 * (f - 30)), kTransformed, 960, 648, t, t / 4,
                         f * 8 * 0.01745329});
        }
        return r;
    };
    struct Case {
        int id, slot;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {801, 70, {2, 10, 17, 18, 29, 30, 39, 40, 41, 80}},
        {804, 20, {2, 5, 9, 10, 14, 15, 39, 40, 70}},
        {812, 50, {39, 40, 41, 55, 66, 67}},
        {812, 52, {2, 3, 29, 30, 40, 41, 60, 87}},
        {810, 53, {19, 20, 21, 39, 40, 41, 60}},
        {810, 51, {2, 10, 19, 20, 21, 30, 39, 40, 41, 60, 86}},
        {810, 70, {39, 40, 41, 47, 48}},
    };
    for (const Case& c : cases)
        for (int f : c.frames) {
            SCOPED_TRACE(testing::Message() << c.id << " frame " << f);
            CSpell& s = Through(c.id, 1);
            spelltest::StandInEverySlot(s, kSize, kSize);
            for (int g = 2; g < f; ++g)
                s.Animate(g);
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
                if (d.slot == c.slot) got.push_back(d);
            std::vector<LayerRow> want;
            for (const LayerRow& r : rows(c.id, f, s))
                if (r.slot == c.slot) want.push_back(r);
            ASSERT_EQ(got.size(), want.size());
            for (size_t i = 0; i < got.size(); ++i)
                spelltest::ExpectLayerDraw(got[i], want[i], kSize, kSize);
        }
}

// The emitters after the hit on an emptied area, draw by draw: (90 - F) / 10 + 2 rising trails spread 32 (F - 40) +
// 240 pixels either side of the middle (805, 806 through frame 65, 807 through 71), then the sparks rising from the
// orbit's centre (806: (66 - F) / 4 + 2 over 64 pixels through frame 65; 807: (72 - F) / 4 + 4 over 96 pixels through
// frame 71), then the trails' update with its two divisors and two sparks per trail.
TEST_F(Character40SpellTest, RisingTrailsAndSparksAfterTheHit) {
    struct Case {
        int id, frame, trails, sparks, width;
        int spread = 32, spreadBase = 240, sparkScale = 6000;
    };
    const Case cases[] = {
        {805, 40, 7, 0, 0},
        {805, 65, 4, 0, 0},
        {805, 66, 0, 0, 0},
        {806, 40, 7, 8, 64},
        {806, 65, 4, 2, 64},
        {806, 66, 0, 0, 64},
        {807, 40, 7, 12, 96},
        {807, 65, 4, 5, 96},
        {807, 71, 3, 4, 96},
        {807, 72, 0, 0, 96},
        // 808: (90 - F) / 4 + 3 trails spread 24 (F - 40) pixels through frame 84, (80 - F) / 3 sparks from anywhere
        // across the screen's width through frame 79.
        {808, 40, 15, 13, 1920, 24, 0, 6600},
        {808, 77, 6, 1, 1920, 24, 0, 6600},
        {808, 79, 5, 0, 1920, 24, 0, 6600},
        {808, 84, 4, 0, 1920, 24, 0, 6600},
        {808, 85, 0, 0, 1920, 24, 0, 6600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = Through(c.id, c.frame - 1);
        for (int record = 0; record < 10000; ++record)
            s.particles.Record(record)[0] = 0;
        plat::ArmRandLog(4000);
        s.Animate(c.frame);
        plat::DisarmRandLog();
        spelltest::RandWalk w;
        const int t = c.frame - 40;
        for (int i = 0; i < c.trails; ++i)
            w.Each({2 * (c.spread * t + c.spreadBase), 800 * t + 24000, 4, 300, 5});
        for (int i = 0; i < c.sparks; ++i)
            w.Each({c.width, 50000, 15, 1000, 200, 35999, 400, c.sparkScale, 10});
        w.Each({10, 5});
        for (int i = 0; i < 2 * c.trails; ++i)
            w.Each({-1, 400, 35999, 200, 1600, -1, 400, 400});
        w.ExpectEnd();
    }
}

// A streak takes its height from the age a of the orbit glow that throws it: 100 + k (60 - a)^2, k 1 for 805 and
// 806, 3 for 807 and 5 for 808 (ages 38 at the hit and 39 a frame later).
TEST_F(Character40SpellTest, StreaksTakeTheirHeightFromTheGlowsAge) {
    struct Case {
        int id, glows, k;
    };
    for (const Case& c : {Case{805, 6, 1}, Case{806, 6, 1}, Case{807, 10, 3}, Case{808, 12, 5}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = Through(c.id, 41);
        EXPECT_EQ(Live(s, 100, 500), 2 * c.glows);
        EXPECT_EQ(Field(s, 100, 5), 100 + c.k * 22 * 22);
        EXPECT_EQ(Field(s, 100 + c.glows, 5), 100 + c.k * 21 * 21);
    }
}

} // namespace
