// Character 47's spell classes as the battle builds them: impact and end frames, hit stops, silent sounds, shakes, the
// records of the lines, orbs, sigils and mandalas.
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kCharacter47Sounds[] = {"00941.ogg", "00942.ogg", "00943.ogg", "00944.ogg", "00945.ogg",
                                              "00946.ogg", "00947.ogg", "00948.ogg", "00949.ogg", "00950.ogg",
                                              "00951.ogg", "00952.ogg", "00958.ogg", "00959.ogg"};
constexpr int kCharacter = 47;

class Character47SpellTest : public spelltest::SpellGroupTest {
protected:
    Character47SpellTest() : SpellGroupTest("character47_spells", kCharacter47Sounds) {}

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
    std::vector<std::tuple<int, int, int>> stops; // first..last frames of one wait each, of ms
};

const Timeline kTimelines[] = {
    {941, 4, 30, {}},
    {942, 6, 32, {}},
    {943, 24, 80, {{32, 36, 50}}},
    {944, 24, 60, {{24, 27, 67}}},
    {945, 24, 60, {{24, 27, 67}}},
    {946, 24, 72, {{24, 27, 67}}},
    {947, 24, 76, {{24, 27, 67}}},
    {948, 12, 44, {}},
    {949, 24, 60, {{24, 27, 67}}},
    {950, 24, 60, {{24, 27, 67}}},
    {951, 12, 56, {{12, 16, 50}}},
    {952, 26, 76, {{12, 14, 35}, {30, 34, 50}}},
    {958, 24, 54, {{32, 36, 50}}},
    {959, 24, 66, {{32, 36, 50}}},
};

TEST_F(Character47SpellTest, ImpactEndHitStopsAndSilentSounds) {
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

// Requests by frame; -1 marks a frame the spell leaves alone.
TEST_F(Character47SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    const std::map<int, std::map<int, int>> cases = {
        {941, {{1, -1}, {30, -1}}},
        {943, {{1, 0}, {29, 9}, {30, 24}, {53, 1}, {54, -1}}},
        {944, {{2, 1}, {35, 17}, {36, 10}, {45, 1}, {46, -1}}},
        {946, {{3, 1}, {29, 14}, {30, 40}, {49, 2}, {50, -1}}},
        {947, {{23, 11}, {24, 50}, {43, 50}, {44, 20}, {63, 1}, {64, -1}}},
        {948, {{1, 8}, {23, 8}, {24, 8}, {31, 1}, {32, 0}, {40, 0}}},
        {951, {{7, -1}, {8, 37}, {44, 1}, {45, -1}}},
        {952, {{7, -1}, {8, 32}, {27, 13}, {28, 64}, {59, 2}, {60, -1}}},
        {958, {{1, 0}, {29, 0}, {30, 30}, {39, 30}, {40, 10}, {49, 1}, {50, 0}}},
        {959, {{29, 0}, {30, 30}, {54, 30}, {55, 22}, {65, 2}, {66, 0}}},
    };
    for (const auto& [id, want] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(ShakesByFrame(Make(id), want, -1), want);
    }
}

// A line is gone on its 19th update, so the ranges never fill: 18 frames of spawns are alive at once.
TEST_F(Character47SpellTest, ConvergingLinesStayWithinTheirRanges) {
    system->skipHitStop = 1;
    const struct {
        int id, frame, live;
    } cases[] = {{941, 19, 144}, {941, 23, 144}, {942, 19, 90}, {958, 20, 144}, {959, 49, 102}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = MakeThrough(c.id, c.frame);
        EXPECT_EQ(Live(s, 300, 800), c.live);
        for (int f = c.frame + 1; f <= c.frame + 40; ++f)
            s.Animate(f);
        EXPECT_EQ(Live(s, 300, 800), 0);
    }
}

// Each orb bursts once, when its radius first falls below 10 pixels, and leaves no record behind; every burst adds
// two rising sparkles.
TEST_F(Character47SpellTest, OrbsBurstOnceIntoSparkles) {
    system->skipHitStop = 1;
    const struct { int id, orbs; } cases[] = {{958, 5}, {959, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        int spawned = 0, sparkles = 0;
        for (int f = 1; f <= 120; ++f) {
            const int before = Live(s, 0, 100);
            const int sparklesBefore = Live(s, 100, 300);
            s.Animate(f);
            const int after = Live(s, 0, 100);
            const bool spawnFrame = f % 2 == 0 && f >= (c.id == 958 ? 2 : 4) && f <= (c.id == 958 ? 10 : 26);
            spawned += spawnFrame ? 1 : 0;
            const int burst = before + (spawnFrame ? 1 : 0) - after;
            EXPECT_GE(burst, 0);
            sparkles += 2 * burst;
            EXPECT_LE(Live(s, 100, 300), sparklesBefore + 2 * burst);
        }
        EXPECT_EQ(spawned, c.orbs);
        EXPECT_EQ(Live(s, 0, 100), 0);
        EXPECT_EQ(sparkles, 2 * c.orbs);
    }
}

// What the long-line spells change in the lines and orbs of 941 and 958: 942's and 959's lines start up to 3520 px
// out (R(3200)) with a shrink divisor of 130 + R(20) (941's and 958's R(2000), 120 + R(20)); 959's orbs come on the
// even frames 4..26 with a radius factor of 89 - R(4) (958's on 2..10, 90 - R(5)). Each record is read after its
// first update, its numbers from the frame's draws.
TEST_F(Character47SpellTest, LongLineSpellsDrawTheirOwnLinesAndOrbs) {
    using spelltest::RandDrawsOn;
    using spelltest::RunsOf;
    system->skipHitStop = 1;
    const struct {
        int id, lines, spread, shrinkBase;
    } lineCases[] = {{941, 8, 2000, 120}, {942, 5, 3200, 130}, {958, 8, 2000, 120}, {959, 1, 3200, 130}};
    for (const auto& c : lineCases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::vector<plat::RandDraw> draws = RandDrawsOn(s, 1);
        EXPECT_EQ(RunsOf(draws, {c.spread, 1200, 3599, 20}), c.lines);
        // Nothing draws before the lines on frame 1: the orbs start later.
        ASSERT_GE(draws.size(), static_cast<size_t>(4 * c.lines));
        for (int i = 0; i < c.lines; ++i) {
            const int r = 300 + i, shrink = c.shrinkBase + draws[static_cast<size_t>(4 * i + 3)].result;
            const int64_t start = (320 + int64_t{draws[static_cast<size_t>(4 * i)].result}) * 100;
            EXPECT_EQ(Field(s, r, 7), shrink) << r;
            EXPECT_EQ(Field(s, r, 3), start * 100 / shrink) << r;
        }
    }
    const struct { int id, first, last, factor, range; } orbCases[] = {{958, 2, 10, 90, 5}, {959, 4, 26, 89, 4}};
    for (const auto& c : orbCases) {
        SCOPED_TRACE(c.id);
        const spelltest::Bounds spawn = {960, 540, 480, c.range, 35999, 1600};
        EXPECT_EQ(RunsOf(RandDrawsOn(Make(c.id), c.first - 1), spawn), 0);
        EXPECT_EQ(RunsOf(RandDrawsOn(Make(c.id), c.last), spawn), 1);
        EXPECT_EQ(RunsOf(RandDrawsOn(Make(c.id), c.last + 2), spawn), 0);
        CSpell& s = Make(c.id);
        const std::vector<plat::RandDraw> draws = RandDrawsOn(s, c.first);
        ASSERT_GE(draws.size(), 6u);
        EXPECT_EQ(Field(s, 0, 4), c.factor - draws[3].result);
    }
}

// An orb's glows draw their numbers in the order of a glow's fields: position, speed and its divisor, direction,
// rotation and its step, scale and its divisor; the first four follow the orb's six spawn draws on its first frame.
TEST_F(Character47SpellTest, OrbGlowsDrawInTheOrderOfTheirFields) {
    system->skipHitStop = 1;
    for (int id : {958, 959}) {
        SCOPED_TRACE(id);
        const int first = id == 958 ? 2 : 4;
        CSpell& s = MakeThrough(id, first - 1);
        plat::ArmRandLog(100000);
        s.Animate(first);
        plat::DisarmRandLog();
        const std::vector<plat::RandDraw>& log = plat::GetRandLog();
        const int radius = Field(s, 0, 3), size = Field(s, 0, 7);
        const std::vector<int> glow = {
            2 * (radius / 10), 2 * (radius / 10), radius / 10, 15, 35999, 35999, 400, size / 5, 10};
        ASSERT_GE(log.size(), 6 + 4 * glow.size());
        for (size_t g = 0; g < 4; ++g)
            for (size_t i = 0; i < glow.size(); ++i)
                EXPECT_EQ(log[6 + g * glow.size() + i].bound, glow[i]) << "glow " << g << " draw " << i;
    }
}

// A wave ring (records 500..999) sheds two sparks of 10 draws each on every frame it lives; 949's and 950's also on
// the frame it is freed, 943's to 945's not.
TEST_F(Character47SpellTest, WaveRingsShedTheirSparksWhileTheyLive) {
    constexpr int kWave = 500, kAlpha = 12, kFade = 13, kPastEveryWindow = 100;
    struct Case {
        int id;
        int alpha; // before the frame; the fade is 20
        int64_t draws;
    };
    const Case cases[] = {{943, 100, 20}, {944, 100, 20}, {949, 100, 20}, {943, 10, 0},
                          {944, 10, 0},   {945, 10, 0},   {949, 10, 20},  {950, 10, 20}};
    system->skipHitStop = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " at alpha " << c.alpha);
        CSpell& s = Make(c.id);
        SpellInt* r = s.Particle(kWave);
        r[0] = 5;
        r[kAlpha] = c.alpha;
        r[kFade] = 20;
        plat::ArmRandLog(0);
        s.Animate(kPastEveryWindow);
        plat::DisarmRandLog();
        EXPECT_EQ(plat::RandDrawCount(), c.draws);
        EXPECT_EQ(s.Particle(kWave)[0] != 0, c.alpha > 20);
    }
}

// 944's first wave group, on frame 3: its centre about the target, five rings drawn in field order and advanced once
// on the frame they are made, then eight sparks thrown downward.
TEST_F(Character47SpellTest, WaveGroupOf944) {
    system->skipHitStop = 1;
    CSpell& s = Make(944);
    const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, 3);
    const spelltest::Bounds ring = {35999, 1200, 5, 30000, 4, 2 * 3 + 100, 10, 25};
    const spelltest::Bounds group =
        spelltest::Join({{2 * (8 * 3 + 80), 2 * (100 * 3 + 6000)},
                         spelltest::Times(5, ring),
                         spelltest::Times(8, {4800, 2400, 6400, 10, 400, 200, 35999, 400, 2400, 10})});
    ASSERT_EQ(spelltest::RunsOf(log, group), 1);
    size_t at = 0;
    while (!std::equal(group.begin(), group.end(), log.begin() + static_cast<std::ptrdiff_t>(at),
                       [](int bound, const plat::RandDraw& d) { return d.bound == bound; }))
        ++at;
    const int cx = (s.TargetCenterX() + 104 - log[at].result) * 100; // RandomSigned(n) is n - R(2n)
    const int cy = s.TargetCenterY() * 100 + 6300 - log[at + 1].result;
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const plat::RandDraw* d = &log[at + 2 + 8 * static_cast<size_t>(k)];
        const int step = d[1].result, factor = 90 - d[2].result, orbit = 10000 + d[3].result,
                  orbitFactor = 101 + d[4].result, width = 50 + d[5].result, w = 105 - d[6].result,
                  fade = 20 + d[7].result;
        std::vector<int> got;
        for (int field = 0; field <= 13; ++field)
            got.push_back(Field(s, 500 + k, field));
        EXPECT_EQ(got, (std::vector<int>{2, cx, cy, d[0].result + step, step * factor / 100, factor,
                                         orbit * orbitFactor / 100, orbitFactor, width * w / 100, w,
                                         width / 3 * w / 100, w, 500 - fade, fade}));
    }
}

// A light streak's start and speed are its first fields: with every streak record (0..499) taken, no streak draws
// them. Counted as the pair of bounds they draw, the column spread (RandomSigned(a) draws Rand(2a)) or the screen's
// width, then the speed's range.
TEST_F(Character47SpellTest, StreaksIntoAFullRangeDrawNothing) {
    system->skipHitStop = 1;
    constexpr int kStreakEnd = 500;
    struct Case {
        int id, frame;
        int spread, speedRange, near; // the streaks about a column
        int across;                   // and those anywhere across the screen (bounds 192000, 48000)
    };
    const Case cases[] = {
        {943, 30, 2 * (20 * 30 + 200), 36000, 2, 45 - 30},
        {944, 5, 2 * (5 * 5 + 100), 24000, 2, 0},
        {945, 25, 2 * (5 * 25 + 100), 24000, 2, 34 - 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto through = [&](int last) -> CSpell& { return MakeThrough(c.id, last); };
        spelltest::ExpectDrawsOnlyInFreeRecords({"near", c.frame, 0, kStreakEnd, {c.spread, c.speedRange}, c.near},
                                                through);
        spelltest::ExpectDrawsOnlyInFreeRecords({"across", c.frame, 0, kStreakEnd, {192000, 48000}, c.across}, through);
    }
}

// A rising streak draws its start, speed and speed factor, then its stretch and the size's tripling in the order
// its spell lists them: 944 and 945 triple last of all, 949 and 950 list the tripling with the size, before the
// stretch. Near a column (the spread's bound) and anywhere across the screen (192000).
TEST_F(Character47SpellTest, RisingStreaksDrawTheTriplingWhereTheirSpellListsIt) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame;
        spelltest::Bounds first; // start, speed and speed factor
        int streaks;
        bool tripleFirst;
    };
    const Case cases[] = {
        {.id = 944, .frame = 5, .first = {2 * (5 * 5 + 100), 24000, 4}, .streaks = 2, .tripleFirst = false},
        {.id = 945, .frame = 25, .first = {192000, 48000, 4}, .streaks = 34 - 25, .tripleFirst = false},
        {.id = 949, .frame = 5, .first = {2 * (5 * 5 + 100), 24000, 4}, .streaks = 2, .tripleFirst = true},
        {.id = 950, .frame = 5, .first = {2 * (5 * 5 + 100), 24000, 4}, .streaks = 2, .tripleFirst = true},
        {.id = 950, .frame = 25, .first = {192000, 48000, 4}, .streaks = 34 - 25, .tripleFirst = true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(Make(c.id), c.frame);
        const spelltest::Bounds tripleFirst = spelltest::Join({c.first, {5, 300}});
        const spelltest::Bounds stretchFirst = spelltest::Join({c.first, {300, 5}});
        EXPECT_EQ(spelltest::RunsOf(log, tripleFirst), c.tripleFirst ? c.streaks : 0);
        EXPECT_EQ(spelltest::RunsOf(log, stretchFirst), c.tripleFirst ? 0 : c.streaks);
    }
}

// 946's sigil falls 1080 pixels onto the target in 40 frames and bursts every third frame of ages 24..48; its four
// orbit sigils appear on frame 18 and fade out from frame 40.
TEST_F(Character47SpellTest, SigilsOf946) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(946, 1);
    EXPECT_EQ(Live(s, 0, 10), 1);
    EXPECT_EQ(Field(s, 0, 3), 108000);
    EXPECT_EQ(Field(s, 0, 9), 1180);
    for (int f = 2; f <= 18; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 10, 100), 4);
    // Each a quarter turn on from 20 degrees, swung once by 32 degrees: radius 100 px x 124 % + 4 px.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Field(s, 10 + k, 11), 15);
        EXPECT_EQ(Field(s, 10 + k, 6), 9000 * k + 2000 + 3200);
        EXPECT_EQ(Field(s, 10 + k, 3), 10000 * 124 / 100 + 400);
    }
    for (int f = 19; f <= 62; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 0, 10), 0); // freed after age 61
    EXPECT_EQ(Live(s, 10, 100), 0);
}

// 951's mandalas step in on frames 8..14 and 952's second wave on 26..30, all from records 0..19; a mandala fades
// in by 45 over nine frames, then out by 15, and sheds feathers while younger than 16.
TEST_F(Character47SpellTest, MandalasStepInAndFade) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(951, 14);
    EXPECT_EQ(Live(s, 0, 20), 4);
    EXPECT_EQ(Field(s, 3, 1), 30700); // 4800 x 14 - 36500
    EXPECT_EQ(Field(s, 3, 7), 45);
    EXPECT_GT(Live(s, 5500, 6000), 0);
    for (int f = 15; f <= 46; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 0, 20), 0);
    CSpell& t = MakeThrough(952, 30);
    EXPECT_EQ(Live(t, 0, 20), 7);
    EXPECT_EQ(Field(t, 6, 19), 30);
    EXPECT_GT(Live(t, 5000, 5500), 0);
}

// 951 and 952 each dim the screen for their own length: 951's dim lifts from frame 46, 952's from frame 66.
TEST_F(Character47SpellTest, MandalaSpellsDimTheScreenForTheirOwnLength) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, opacity;
    };
    const Case cases[] = {{951, 45, 220}, {951, 50, 132}, {951, 55, 22}, {952, 55, 220},
                          {952, 65, 220}, {952, 70, 132}, {952, 75, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        std::vector<int> dims;
        for (const auto& [mode, param] : spelltest::ScreenBoxesOfFrame(s, c.frame))
            if (mode == plat::kBlendAlpha) dims.push_back(param);
        EXPECT_EQ(dims, std::vector<int>{c.opacity});
    }
}

// Frame 8 of the mandala spells, every draw in order: the first mandala (scale 600) sheds a feather, the feather
// its dust (its speed is the feather's own), then the streaks from the left (951: three, then six of spread 160;
// 952: two, then four), the trail update's two divisors and each streak's two children (scale first).
TEST_F(Character47SpellTest, MandalaSpellsFrame8DrawsInStepAndFieldOrder) {
    using spelltest::Join;
    using spelltest::Times;
    constexpr int kAny = spelltest::kAnyBound;
    system->skipHitStop = 1;
    const spelltest::Bounds feather = {20000, 20000, 12000, 10, 2400, 200, 35999, 1200, 4800, 5, 20};
    const spelltest::Bounds dust = {2000, 2000, kAny, 10, 2400, 240, 35999, 400, 1000, 10};
    const auto streak = [](int spread) { return spelltest::Bounds{2 * spread, 30400, 4, 300, 5}; };
    const spelltest::Bounds child = {kAny, 400, 35999, 200, 1600, kAny, 400, 400};
    const struct { int id, first, more; } cases[] = {{951, 3, 6}, {952, 2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        spelltest::ExpectBounds(spelltest::BoundsOf(spelltest::RandDrawsOn(Make(c.id), 8)),
                                Join({feather,
                                      dust,
                                      Times(c.first, streak(32 * 8)),
                                      Times(c.more, streak(160)),
                                      {10, 5},
                                      Times(2 * (c.first + c.more), child)}));
    }
}

// 948's first three layers, drawn before its balls: the outer glow (1) 100 px above the target at scale 6, the circle
// (0) under the target in a screen-blend pass, flattened and spinning 1200 degrees in 40 frames, and the inner glow (1)
// at scale 4; each fades in over ten frames, then out.
TEST_F(Character47SpellTest, StripLayersOf948ByFrame) {
    system->skipHitStop = 1;
    using spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 300, A = plat::kBlendAdd;
    const auto p = spelltest::ClampedParam;
    for (int f : {2, 9, 10, 20, 30, 44}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(948, f - 1);
        spelltest::StandInEverySlot(s, kSize, kSize);
        const double x = s.TargetX(), y = s.TargetY(), sc = 1.5 + 0.01 * f;
        const double spin = CGameSystem::TweenReal(1200.0, 40, TWEEN_EASE_OUT, 4.0, f) * 0.01745329;
        const std::vector<LayerRow> want = {
            {1, false, A, p(f < 10 ? 12 * f : 180 - 6 * f), kRotated, x, y - 100, 6.0, 0, 0},
            {0, true, A, p(f < 10 ? 30 * f : 400 - 10 * f), kTransformed, x, y + 60, sc, sc / 3, spin},
            {1, false, A, p(f < 10 ? 25 * f : 315 - 6 * f), kRotated, x, y - 100, 4.0, 0, 0}};
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if ((d.slot == 0 || d.slot == 1) && got.size() < want.size()) got.push_back(d);
        spelltest::ExpectLayerDraws(got, want, kSize, kSize);
    }
}

// 948's fog puffs are never freed (69 of them), its balls and rays are. A puff slows to 100/122 of its speed a
// frame, grows by 2 %, turns by its step and fades by 7.
TEST_F(Character47SpellTest, StripRecords948) {
    CSpell& p = MakeThrough(948, 1);
    std::vector<int> before, after;
    for (int field : {4, 5, 6, 7})
        before.push_back(Field(p, 1, field));
    p.Animate(2);
    for (int field : {4, 5, 6, 7})
        after.push_back(Field(p, 1, field));
    EXPECT_EQ(after, (std::vector<int>{before[0] * 100 / 122, before[1] * 102 / 100, before[2] + Field(p, 1, 8),
                                       before[3] - 7}));
    CSpell& s = MakeThrough(948, 44);
    EXPECT_EQ(Live(s, 1, 200), 69);
    EXPECT_EQ(Live(s, 300, 500), 0);
    for (int f = 45; f <= 120; ++f)
        s.Animate(f);
    EXPECT_EQ(Live(s, 200, 300), 0);
    EXPECT_EQ(Live(s, 500, 600), 0);
}

} // namespace
