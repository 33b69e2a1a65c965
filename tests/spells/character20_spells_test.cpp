// The classes of character 20's spells: their cut-ins and numbers, their timelines (impact, end, shakes, sounds,
// hit stops), what the slashes of 407 keep and recolour, and the flash and spikes of 404.
#include "spells/c19_20/Character20.h"
#include "tests/spells/SpellGroupTest.h"
#include "tests/spells/StandInImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int kCharacter = 20;

constexpr const char* kSoundNames[] = {
    "slash002_1.mp3",   "bomb001_1.mp3", "curse005.mp3", "slash002.mp3",   "impact007.mp3",  "wind004.mp3",
    "charge005.mp3",    "ice002_2.ogg",  "ice001_1.ogg", "impact005.mp3",  "impact003.mp3",  "buff006.mp3",
    "koto001.mp3",      "magic008.mp3",  "water002.mp3", "water004_1.mp3", "light001_2.mp3", "light008_2.mp3",
    "diffusion002.mp3", "00405.ogg",     "water006.mp3", "wind010.mp3",    "fire001.ogg",    "water005_1.mp3",
    "light009_1.mp3",   "light009.ogg",  "wind006.mp3",  "charge002.mp3",  "slash002_2.mp3", "down001.mp3"};

class Character20SpellTest : public spelltest::SpellGroupTest {
protected:
    Character20SpellTest() : SpellGroupTest("character20_spells", kSoundNames) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        system->skipHitStop = 1;
        Member(0, kCharacter);
        Enemy(12);
        Act(0, kCharacter, 12);
    }
};

struct Timeline {
    int id, hit, end, cutIn;
};
constexpr Timeline kTimelines[] = {
    {401, 24, 60, CUTIN_SHORT}, {402, 24, 80, CUTIN_SHORT},  {403, 18, 56, CUTIN_SHORT},
    {404, 20, 64, CUTIN_SHORT}, {405, 20, 60, CUTIN_MEDIUM}, {406, 24, 80, CUTIN_MEDIUM},
    {407, 28, 60, CUTIN_SHORT}, {408, 60, 96, CUTIN_MEDIUM}, {409, 12, 44, CUTIN_NONE},
};

TEST_F(Character20SpellTest, ClassesTakeTheirCutInAndTheSharedNumbers) {
    party->characters[kCharacter]->AddLearnedSkill(3068);
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        EXPECT_EQ(s.spellId, t.id);
        EXPECT_EQ(s.cutInLevel, t.cutIn);
        CSpell plain;
        plain.Bind(battle, t.id, 1, t.cutIn);
        character20::SetUpNumbers(plain);
        EXPECT_EQ(s.mpCost, plain.mpCost);
        EXPECT_EQ(s.actionValue, plain.actionValue);
        std::vector<spelltest::Entry> want;
        for (int id = 0; id < SPELL_EFFECT_COUNT; ++id)
            want.push_back({id, plain.effects[id].amount, plain.effects[id].turns, plain.effects[id].chance});
        spelltest::ExpectEffects(s, want);
    }
}

TEST_F(Character20SpellTest, ShakeRequestsByFrame) {
    constexpr int kNone = 12345; // the spell leaves the request alone
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {401, {{1, 0}, {2, 1}, {35, 17}, {36, 10}, {45, 1}, {46, kNone}, {60, kNone}}},
        {402, {{3, 1}, {35, 17}, {36, 10}, {45, 1}, {46, kNone}, {80, kNone}}},
        {403, {{1, 5}, {5, 25}, {6, 40}, {23, 40}, {24, 32}, {39, 2}, {40, kNone}}},
        {404, {{1, 1}, {19, 19}, {20, 50}, {44, 2}, {45, kNone}}},
        {405, {{1, 0}, {3, 1}, {19, 6}, {20, 25}, {44, 1}, {45, kNone}, {60, kNone}}},
        {406, {{1, 0}, {29, 9}, {30, 24}, {53, 1}, {54, kNone}, {80, kNone}}},
        {407, {{7, 0}, {8, 32}, {35, 32}, {36, 24}, {47, 2}, {48, 0}}},
        {408, {{7, 0}, {8, 32}, {36, 24}, {47, 2}, {48, 0}, {57, 0}, {58, 60}, {63, 60}, {64, 48}, {79, 3}, {80, 0}}},
        {409, {{1, 8}, {23, 8}, {24, 8}, {31, 1}, {32, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, kNone), want);
    }
}

// The rain's and the whirl's streaks and rings shed glows of slot 0, not the slot 10 of character 19's: after no frame
// is a live glow of their range of slot 10.
TEST_F(Character20SpellTest, StreaksAndRingsShedGlowsOfSlotZero) {
    constexpr int kStreakEnd = 500, kGlowFirst = 4000, kGlowEnd = 10000;
    for (int id : {401, 402, 405, 406}) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        int streaks = 0, glows = 0;
        for (int f = 1; f <= 40; ++f) {
            s.Animate(f);
            streaks += Live(s, 0, kStreakEnd);
            for (int i = kGlowFirst; i < kGlowEnd; ++i) {
                if (Field(s, i, PARTICLE_AGE) <= 0) continue;
                ++glows;
                ASSERT_NE(Field(s, i, glow::kImage), 10) << "frame " << f << " glow " << i;
            }
        }
        EXPECT_GT(streaks, 0);
        EXPECT_GT(glows, 0);
    }
}

// The rain (401, 402), the whirl (405), the exchange (409) and the slash finisher (408): the sound slots started on
// each frame, in slot order (405 loads slot 0 but never plays it), and the milliseconds waited on each frame with hit
// stops on; 401's violet additive flash on frames 24 to 33 (120 - 12 x (frame - 24)).
TEST_F(Character20SpellTest, RainWhirlAndExchangeSoundsAndStops) {
    using Sounds = std::map<int, std::vector<int>>;
    auto stops = [](int from, int to, int64_t ms) {
        std::map<int, std::pair<int64_t, int64_t>> m;
        for (int f = from; f <= to; ++f)
            m[f] = {1, ms};
        return m;
    };
    auto both = [](std::map<int, std::pair<int64_t, int64_t>> a, const std::map<int, std::pair<int64_t, int64_t>>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    struct Case {
        int id, hit, end;
        Sounds sounds;
        std::map<int, std::pair<int64_t, int64_t>> waits;
        std::map<int, int> violet = {}; // frame: blend parameter of the violet box, -1 for none (empty: not checked)
    };
    const Case cases[] = {
        {401,
         24,
         60,
         {{1, {1}}, {20, {11, 12, 13, 14}}},
         stops(24, 27, 67),
         {{23, -1}, {24, 120}, {28, 72}, {33, 12}, {34, -1}}},
        {402, 24, 80, {{1, {2, 3, 4}}, {25, {11, 12, 13, 14, 15, 16}}}, stops(24, 27, 67)},
        {405, 20, 60, {{1, {1, 2, 3}}, {30, {11}}}, stops(32, 36, 50)},
        {406, 24, 80, {{1, {1, 2, 3}}, {30, {11, 12, 13, 14}}, {40, {15}}}, stops(32, 36, 50)},
        {409, 12, 44, {{1, {0, 1}}}, {}},
        {408,
         60,
         96,
         {{1, {2, 3, 4}}, {6, {1}}, {12, {1}}, {18, {1}}, {24, {1}}, {30, {1}}, {36, {1, 5}}, {60, {11, 12, 13, 14}}},
         both(stops(12, 15, 35), stops(66, 70, 67))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        system->skipHitStop = 0;
        CSpell& s = Make(c.id);
        std::map<int, int> violet;
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        const spelltest::FrameLog log = spelltest::RunFrames(s, c.hit, c.end, c.end + 10, [&](int f) {
            if (c.violet.count(f)) {
                violet[f] = -1;
                for (const plat::DrawLogEntry& e : testsupport::LoggedOps("DrawBox"))
                    if (e.ints.size() >= 5 && e.ints[4] == 0x8000FF && e.blendMode == plat::kBlendAdd)
                        violet[f] = e.blendParam;
            }
            plat::ClearDrawLog();
        });
        plat::EnableDrawLog(false);
        EXPECT_EQ(log.sounds, c.sounds);
        EXPECT_EQ(log.waits, c.waits);
        EXPECT_EQ(violet, c.violet);
    }
}

// 402's petals: ten a frame on frames 15 to 20 only, each keeping its alpha until frame 31 and losing 12 a frame from
// 32; the glows they shed lie in 7000-7999 and draw image 32.
TEST_F(Character20SpellTest, PetalsComeOnSixFramesAndFadeFromThirtyTwo) {
    constexpr int kPetalFirst = 1000, kPetalEnd = 1200, kAlpha = 12;
    CSpell& s = Make(402);
    std::map<int, int> alphaAt20;
    int petalGlows = 0;
    for (int f = 1; f <= 33; ++f) {
        s.Animate(f);
        for (int i = 6000; i < 10000; ++i) {
            if (Field(s, i, PARTICLE_AGE) <= 0 || Field(s, i, glow::kImage) != 32) continue;
            ++petalGlows;
            ASSERT_TRUE(i >= 7000 && i < 8000) << "frame " << f << " glow " << i;
        }
        const int live = Live(s, kPetalFirst, kPetalEnd);
        if (f < 15) ASSERT_EQ(live, 0) << "frame " << f;
        if (f >= 15 && f <= 20) ASSERT_EQ(live, 10 * (f - 14)) << "frame " << f;
        if (f == 20)
            for (int i = kPetalFirst; i < kPetalEnd; ++i)
                if (Field(s, i, PARTICLE_AGE) > 0) alphaAt20[i] = Field(s, i, kAlpha);
        if (f < 31) continue;
        for (const auto& [i, alpha] : alphaAt20)
            EXPECT_EQ(Field(s, i, kAlpha), f == 31 ? alpha : alpha - 12 * (f - 31)) << "frame " << f << " petal " << i;
    }
    EXPECT_EQ(alphaAt20.size(), 60u);
    EXPECT_GT(petalGlows, 0);
}

// 406's bubbles: thirty a frame into 1000-1499 on frames 30 to 49 only (none is freed on the frame it comes).
TEST_F(Character20SpellTest, BubblesComeThirtyAFrameOnFramesThirtyToFortyNine) {
    constexpr int kBubbleFirst = 1000, kBubbleEnd = 1500;
    CSpell& s = Make(406);
    for (int f = 1; f <= 60; ++f) {
        const int before = Live(s, kBubbleFirst, kBubbleEnd);
        s.Animate(f);
        const int live = Live(s, kBubbleFirst, kBubbleEnd);
        if (f < 30) ASSERT_EQ(live, 0) << "frame " << f;
        if (f == 30) EXPECT_EQ(live, 30);
        if (f >= 30 && f <= 49) EXPECT_GE(live, 30) << "frame " << f;
        if (f >= 50) EXPECT_LE(live, before) << "frame " << f;
    }
}

// 405's fountain: one record from frame 20, whose fog columns (ten wide, eight narrow a frame) come while its age is
// below 20, freed once its life of 900 has lost 20 on 46 updates (frame 65).
TEST_F(Character20SpellTest, FountainSpawnsColumnsWhileYoungAndEndsOnItsLife) {
    CSpell& s = Make(405);
    for (int f = 1; f <= 66; ++f) {
        const int wideBefore = Live(s, 1600, 2000), narrowBefore = Live(s, 2000, 2500);
        s.Animate(f);
        const int fountains = Live(s, 1500, 1600);
        EXPECT_EQ(fountains, f >= 20 && f <= 64 ? 1 : 0) << "frame " << f;
        if (f < 20) {
            ASSERT_EQ(Live(s, 1600, 2500), 0) << "frame " << f;
        } else if (f == 20) {
            EXPECT_EQ(Live(s, 1600, 2000), 10);
            EXPECT_EQ(Live(s, 2000, 2500), 8);
        } else if (f >= 38) {
            // Age 20 and older: no new column, so none of the ranges grows.
            EXPECT_LE(Live(s, 1600, 2000), wideBefore) << "frame " << f;
            EXPECT_LE(Live(s, 2000, 2500), narrowBefore) << "frame " << f;
        }
    }
}

// 405's fountain and its first fog columns (records 1600 and 2000, the first of frame 20's ten wide and eight narrow)
// as frame 20 leaves them: the fountain's head one step up from its still base, slowed to 90 %, 20 of its life gone;
// each column rebuilt from that frame's draws and advanced once: speed, width, height, rotation and alpha from their
// own bases and ranges, each factor as spawned, the fountain's fog image and, for a wide column only, a random shadow
// flag.
TEST_F(Character20SpellTest, FountainColumnsStandOnTheirSpawnNumbers) {
    CSpell& s = Make(405);
    const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, 20);
    const double up = -9000 * 0.0001745329;
    const std::vector<int64_t> fountain = {2,
                                           96000,
                                           64800,
                                           0,
                                           0,
                                           96000 + static_cast<int64_t>(std::trunc(24000 * std::cos(up))),
                                           64800 + static_cast<int64_t>(std::trunc(24000 * std::sin(up))),
                                           21600,
                                           90,
                                           -9000,
                                           0,
                                           880,
                                           -20};
    for (int field = 0; field < static_cast<int>(fountain.size()); ++field)
        EXPECT_EQ(Field(s, 1500, field), fountain[static_cast<size_t>(field)]) << "fountain field " << field;
    EXPECT_EQ(Field(s, 1500, 16), 50);
    struct Row {
        int record, runs;
        spelltest::Bounds bounds; // x, speed, direction step, width, (width factor,) height, rotation, its step, alpha,
                                  // alpha step(, shadow)
        bool wide;
    };
    const Row rows[] = {
        {1600, 10, {12800, 8000, 400, 600, 4, 1000, 35999, 1600, 64, 8, 1}, true},
        {2000, 8, {12800, 12000, 200, 300, 500, 35999, 200, 48, 8}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.record);
        const std::vector<size_t> starts = spelltest::RunStarts(draws, r.bounds);
        ASSERT_EQ(starts.size(), static_cast<size_t>(r.runs));
        std::vector<int64_t> v;
        for (size_t i = 0; i < r.bounds.size(); ++i)
            v.push_back(draws[starts[0] + i].result);
        const size_t o = r.wide ? 0 : 1; // the narrow columns draw no width factor
        const int64_t factor = r.wide ? 102 + v[4] : 100;
        const int64_t width = (r.wide ? 600 : 150) + v[3];
        const int64_t height = (r.wide ? 500 : 250) + v[5 - o];
        const int64_t step = (r.wide ? 800 : 100) - v[7 - o];
        const int64_t alpha = (r.wide ? 64 : 48) + v[8 - o], alphaStep = -4 - v[9 - o];
        const std::vector<std::pair<int, int64_t>> want = {
            {0, 2},
            {3, ((r.wide ? 4000 : 6000) + v[1]) * 94 / 100},
            {4, 94},
            {7, width * factor / 100},
            {8, factor},
            {9, height * factor / 100},
            {10, factor},
            {11, v[6 - o] + step},
            {12, step * 95 / 100},
            {13, 95},
            {14, alpha + alphaStep},
            {15, alphaStep},
            {16, 50},
            {17, r.wide ? v[10] : 0},
        };
        for (const auto& [field, value] : want)
            EXPECT_EQ(Field(s, r.record, field), value) << "field " << field;
    }
}

// 409's first six rays (records 300 to 305) as frame 1 leaves them: each rebuilt from its four draws, far out from
// the point 100 px above the target, its length the longer the farther, and closed in and shrunk once.
TEST_F(Character20SpellTest, ExchangeRaysStandOnTheirSpawnNumbers) {
    system->skipHitStop = 1;
    CSpell& s = Make(409);
    const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, 1);
    const spelltest::Bounds ray = {2000, 1200, 3599, 20};
    const std::vector<size_t> starts = spelltest::RunStarts(draws, ray);
    ASSERT_EQ(starts.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const plat::RandDraw* d = &draws[starts[static_cast<size_t>(i)]];
        const int64_t distance = (int64_t{d[0].result} + 320) * 100, base = distance * 100 / 160000;
        const int64_t shrink = d[3].result + 120;
        const std::vector<int64_t> want = {2,
                                           int64_t{s.TargetX()} * 100,
                                           (int64_t{s.TargetY()} - 100) * 100,
                                           distance * 100 / shrink,
                                           base * (d[1].result + 200) / 100 * 100 / 120,
                                           base * 100 / shrink,
                                           d[2].result,
                                           shrink};
        for (int field = 0; field < static_cast<int>(want.size()); ++field)
            EXPECT_EQ(Field(s, 300 + i, field), want[static_cast<size_t>(field)]) << "ray field " << field;
    }
}

// 407: the opening sounds, a slash every sixth frame up to the red turn at 36, which adds two more sounds and the
// hit stops; nine centres and nine slashes kept to the end; and every smoke, burst and glow record drawn in its green
// image before the turn and in its red one from it.
TEST_F(Character20SpellTest, SlashCrossSoundsStopsRecordsAndRedTurn) {
    system->skipHitStop = 0;
    CSpell& s = Make(407);
    struct Kind {
        int first, end, field, green, red;
    };
    const Kind kinds[] = {{5000, 6000, smoke::kImage, 30, 31},
                          {6000, 8000, burst::spark::kImage, 20, 23},
                          {8000, 10000, glow::kImage, 40, 43}};
    std::map<int, int> images; // frame: live records of the three kinds checked after it
    const spelltest::FrameLog log = spelltest::RunFrames(s, 28, 60, 70, [&](int f) {
        for (const Kind& k : kinds)
            for (int i = k.first; i < k.end; ++i) {
                if (Field(s, i, PARTICLE_AGE) <= 0) continue;
                ++images[f];
                ASSERT_EQ(Field(s, i, k.field), f >= 36 ? k.red : k.green) << "frame " << f << " record " << i;
            }
        if (f == 33 || f == 70) {
            EXPECT_EQ(Live(s, 0, 100), 9) << "frame " << f;
            EXPECT_EQ(Live(s, 100, 200), 9) << "frame " << f;
        }
    });
    const std::map<int, std::vector<int>> sounds = {{1, {2, 3}}, {6, {1}},  {12, {1}},        {18, {1}},
                                                    {24, {1}},   {30, {1}}, {36, {1, 11, 12}}};
    EXPECT_EQ(log.sounds, sounds);
    std::map<int, std::pair<int64_t, int64_t>> stops;
    for (int f = 36; f <= 39; ++f)
        stops[f] = {1, 50};
    EXPECT_EQ(log.waits, stops);
    EXPECT_GT(images[35], 0);
    EXPECT_GT(images[36], 0);
}

// 403 and 404 converge on the target: their sounds and hit stops by frame. 404 adds three sounds at its impact, a
// white flash on frames 20 to 29 (240 - 8 x frame) and ninety spikes round the target's foot, each leaning outward
// to its own side: up to 45 degrees at the rim straight to the side, none at the point or straight ahead or behind.
// The whirls (405, 406) flash cyan for ten frames from the rise of their water column.
TEST_F(Character20SpellTest, ConvergeSoundsStopsFlashAndSpikes) {
    constexpr int kSpikeFirst = 600, kSpikeEnd = 700, kSpikeAngle = 7;
    struct Case {
        int id, hit, end;
        std::map<int, std::vector<int>> sounds;
        int stopFirst, stopLast;
        std::map<int, int> flash; // frame: blend parameter of the white additive box, -1 for none
        int spikes;               // live after frame 22 (-1: not checked)
        int flashColour = 0xFFFFFF;
    };
    const Case cases[] = {
        {403, 18, 56, {{1, {1, 2}}, {8, {1}}, {12, {3}}, {16, {1}}, {24, {1}}}, 20, 23, {{20, -1}, {25, -1}}, 0},
        {404,
         20,
         64,
         {{1, {1, 2}}, {8, {1}}, {12, {3}}, {16, {1}}, {20, {4, 11, 12}}, {24, {1}}},
         22,
         26,
         {{19, -1}, {20, 80}, {25, 40}, {29, 8}, {30, -1}},
         90},
        {405, 20, 60, {{1, {1, 2, 3}}, {30, {11}}}, 32, 36, {{19, -1}, {20, 140}, {29, 14}, {30, -1}}, -1, 0x80FFFF},
        {406,
         24,
         80,
         {{1, {1, 2, 3}}, {30, {11, 12, 13, 14}}, {40, {15}}},
         32,
         36,
         {{29, -1}, {30, 200}, {39, 20}, {40, -1}},
         -1,
         0x80FFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        system->skipHitStop = 0;
        CSpell& s = Make(c.id);
        std::map<int, int> flash;
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        const spelltest::FrameLog log = spelltest::RunFrames(s, c.hit, c.end, c.end + 10, [&](int f) {
            if (c.flash.count(f)) {
                flash[f] = -1;
                for (const plat::DrawLogEntry& e : testsupport::LoggedOps("DrawBox"))
                    if (e.ints.size() >= 5 && e.ints[4] == c.flashColour && e.blendMode == plat::kBlendAdd)
                        flash[f] = e.blendParam;
            }
            plat::ClearDrawLog();
            if (f != 22 || c.spikes < 0) return;
            EXPECT_EQ(Live(s, kSpikeFirst, kSpikeEnd), c.spikes);
            for (int i = kSpikeFirst; i < kSpikeEnd; ++i) {
                if (Field(s, i, PARTICLE_AGE) <= 0) continue;
                // Its place on the ground ellipse (three times as wide as deep) around the target's point.
                const double dx = Field(s, i, PARTICLE_X) - s.TargetX() * 100.0;
                const double dy = 3.0 * (Field(s, i, PARTICLE_Y) - s.TargetY() * 100.0);
                const double rim = std::hypot(dx, dy) / 64000;
                const double side = 1 - std::atan2(std::fabs(dy), std::fabs(dx)) / (std::numbers::pi / 2);
                EXPECT_NEAR(Field(s, i, kSpikeAngle) + 9000, (dx < 0 ? -4500 : 4500) * rim * side, 20) << "spike " << i;
            }
        });
        plat::EnableDrawLog(false);
        EXPECT_EQ(log.sounds, c.sounds);
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (int f = c.stopFirst; f <= c.stopLast; ++f)
            stops[f] = {1, 50};
        EXPECT_EQ(log.waits, stops);
        EXPECT_EQ(flash, c.flash);
    }
}

// 404's first spike (record 600, the first spawn of frame 20) rebuilt from that frame's random draws and advanced
// once: its distance is drawn again when the first draw falls in the inner half, it stands on the flattened ground
// ellipse at a random angle, the nearer the wider and taller, leaning outward by up to 45 degrees, its alpha a third of
// its width above 400 and falling by 25 a frame.
TEST_F(Character20SpellTest, SpikesStandOnTheirSpawnNumbers) {
    CSpell& s = Make(404);
    const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, 20);
    size_t k = 0;
    while (k < draws.size() && draws[k].bound != 64000)
        ++k;
    ASSERT_LT(k + 4, draws.size());
    int64_t dist = draws[k].result;
    if (dist < 32000) dist = draws[++k].result;
    ASSERT_EQ(std::tuple(draws[k + 1].bound, draws[k + 2].bound, draws[k + 3].bound), std::tuple(35999, 200, 200));
    const int64_t ang = draws[k + 1].result, near = 64000 - dist;
    const int64_t width = near / 64 + 200 + draws[k + 2].result, height = near / 320 + 200 + draws[k + 3].result;
    const int64_t growth = near / 3200 + 100;
    int64_t lean = 0;
    if (ang < 9000)
        lean = (9000 - ang) / 2 * dist / 64000;
    else if (ang < 18000)
        lean = -((ang - 9000) / 2) * dist / 64000;
    else if (ang < 27000)
        lean = -((27000 - ang) / 2) * dist / 64000;
    else
        lean = (ang - 27000) / 2 * dist / 64000;
    const double a = static_cast<double>(ang) * 0.0001745329;
    const std::vector<int64_t> want = {2,
                                       s.TargetX() * 100 + static_cast<int64_t>(std::trunc(dist * std::cos(a))),
                                       s.TargetY() * 100 + static_cast<int64_t>(std::trunc(dist * std::sin(a))) / 3,
                                       width * growth / 100,
                                       std::max<int64_t>(growth - 2, 100),
                                       height * growth / 100,
                                       std::max<int64_t>(growth - 2, 100),
                                       -9000 + lean,
                                       0,
                                       30,
                                       width / 3 + 400 - 25,
                                       -25};
    for (int field = 0; field < static_cast<int>(want.size()); ++field)
        EXPECT_EQ(Field(s, 600, field), want[static_cast<size_t>(field)]) << "spike field " << field;
}

// The larger sisters draw their own numbers. 402: three streaks a frame spread 20 x frame + 200 px (401: two,
// 12 x frame + 160), and on frames 19-25 twelve within 80 px at speeds that grow with the frame (401: eight within
// 160 px on 21-27); a splash on every frame to 40 (401: even frames), its centre within 18 x frame + 180 px and
// 200 x frame + 6000 hundredths (401: 12 x frame + 120, 100 x frame + 6000); ten more rings a frame on 24-28. 404:
// ten glows a frame over the screen's centre, within 5000 x frame + 20000, on frames 1-32. 403's imploding rings on
// frames 1, 8, 16 and 22 (404's on 6, 10, 14, 18). The runs of each part's draws on one frame (RandomSigned(n) draws
// R(2n)).
TEST_F(Character20SpellTest, LargerSistersDrawTheirOwnNumbers) {
    system->skipHitStop = 1;
    const auto streak = [](int f, int perFrame, int base) {
        return spelltest::Bounds{2 * (perFrame * f + base), 24000};
    };
    const auto heavy402 = [](int f) { return spelltest::Bounds{160, 800 * f + 24000}; };
    const spelltest::Bounds heavy401 = {320, 24000};
    const auto splash = [](int f, int xPer, int xBase, int yPer) {
        return spelltest::Bounds{2 * (xPer * f + xBase), 2 * (yPer * f + 6000), 35999, 1200, 5, 30000, 4, 100 + 2 * f};
    };
    const spelltest::Bounds extraRing = {35999, 5, 5, 30000, 4, 200, 10, 15};
    // An imploding ring of 403 and 404: radius, its factor, emitter angle, tilt step, emitter acceleration.
    const spelltest::Bounds implodingRing = {400000, 10, 35999, 480, 48};
    const auto centre = [](int f) {
        const int reach = 2 * (5000 * f + 20000);
        return spelltest::Bounds{reach, reach, 4500, 10, 71998, 200, 35999, 400, 1000, 8};
    };
    struct Row {
        int id, frame;
        std::vector<std::pair<spelltest::Bounds, int>> runs;
    };
    const Row rows[] = {
        {401, 21, {{streak(21, 12, 160), 2}, {heavy401, 8}, {splash(21, 12, 120, 100), 0}}},
        {401, 22, {{streak(22, 12, 160), 2}, {splash(22, 12, 120, 100), 1}, {extraRing, 0}}},
        {402, 19, {{streak(19, 20, 200), 3}, {heavy402(19), 12}, {splash(19, 18, 180, 200), 1}}},
        {402, 26, {{streak(26, 20, 200), 3}, {heavy402(26), 0}, {splash(26, 18, 180, 200), 1}, {extraRing, 10}}},
        {402, 29, {{extraRing, 0}, {splash(29, 18, 180, 200), 1}}},
        {403, 10, {{centre(10), 0}}},
        {403, 8, {{implodingRing, 1}}},
        {403, 9, {{implodingRing, 0}}},
        {403, 22, {{implodingRing, 1}}},
        {404, 6, {{implodingRing, 1}}},
        {404, 10, {{centre(10), 10}}},
        {404, 32, {{centre(32), 10}}},
        {404, 33, {{centre(33), 0}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " frame " << r.frame);
        CSpell& s = Make(r.id);
        const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, r.frame);
        for (size_t k = 0; k < r.runs.size(); ++k)
            EXPECT_EQ(spelltest::RunsOf(draws, r.runs[k].first), r.runs[k].second) << "part " << k;
    }
}

// 409's layers above the target (100 px over its base point): the wide and the inner glow of image 1 and the moon of
// image 20, rising to frame 9 and fading from frame 10 at their own rates; the moon grows by 0.004 a frame.
TEST_F(Character20SpellTest, ExchangeLayersByFrame) {
    struct Case {
        int frame, slot, nth;
        double scale;
        int param;
    };
    const Case cases[] = {
        {5, 1, 0, 6.0, 60}, {20, 1, 0, 6.0, 60}, {20, 1, 1, 4.0, 195}, {5, 20, 0, 0.42, 125}, {20, 20, 0, 0.48, 155},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << " slot " << c.slot << " draw " << c.nth);
        CSpell& s = MakeThrough(409, c.frame - 1);
        spelltest::StandInImage image(s, c.slot);
        const std::vector<plat::DrawLogEntry> draws = image.Draws(c.frame);
        ASSERT_GT(draws.size(), static_cast<size_t>(c.nth));
        const plat::DrawLogEntry& e = draws[static_cast<size_t>(c.nth)];
        ASSERT_EQ(e.op, "DrawRotaGraph");
        EXPECT_EQ(e.ints, (std::vector<int>{s.TargetX(), s.TargetY() - 100, 1, 0}));
        EXPECT_NEAR(e.reals[0], c.scale, 1e-9);
        EXPECT_NEAR(e.reals[1], 0.0, 1e-9);
        EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAdd, std::min(c.param, 255)));
    }
}

} // namespace
