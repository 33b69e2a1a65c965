// Character 45's spell classes as the battle builds them: impact and end frames, hit stops, silent sounds, shakes, the
// records of the streaks, beams, shards and jewels.
#include "spells/c45_46/Character45Streaks.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00901.ogg", "00902.ogg", "00903.ogg", "00904.ogg", "00905.ogg", "00906.ogg",
                                       "00907.ogg", "00908.ogg", "00909.ogg", "00910.ogg", "00913.ogg"};

constexpr int kCharacter = 45;

class Character45SpellTest : public spelltest::SpellGroupTest {
protected:
    Character45SpellTest() : SpellGroupTest("character45_spells", kSoundNames) {}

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
    {901, 30, 70, {}},
    {902, 12, 48, {{14, 18, 50}}},
    {903, 40, 80, {{10, 14, 35}, {40, 45, 35}}},
    {904, 40, 75, {{12, 18, 35}, {54, 58, 50}}},
    {905, 44, 100, {{16, 20, 35}, {28, 30, 35}, {45, 50, 50}}},
    {906, 30, 70, {{30, 34, 35}}},
    {907, 30, 64, {{14, 17, 35}, {30, 36, 50}}},
    {908, 40, 80, {{10, 14, 35}, {40, 45, 35}}},
    {909, 72, 100, {{42, 48, 35}, {72, 76, 50}}},
    {910, 50, 100, {{16, 20, 35}, {28, 30, 35}, {50, 54, 50}}},
    {913, 64, 100, {{52, 55, 67}, {85, 90, 17}}},
};

TEST_F(Character45SpellTest, ImpactEndHitStopsAndNoSound) {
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

TEST_F(Character45SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id;
        std::map<int, int> shakes; // frame, request
    };
    const Case cases[] = {
        {901, {{29, 0}, {30, 8}, {37, 1}, {38, 0}}},
        {902, {{9, 0}, {10, 0}, {17, 21}, {18, 36}, {53, 1}, {54, 0}}},
        {903, {{1, 8}, {39, 8}, {40, 30}, {69, 1}, {70, 0}}},
        {904, {{39, 0}, {40, 20}, {51, 9}, {52, 20}, {71, 1}, {72, 0}}},
        {905, {{1, 0}, {21, 20}, {43, 40}, {44, 52}, {49, 17}, {50, 10}, {89, 49}, {90, 0}}},
        {907, {{9, 0}, {10, 6}, {29, 25}, {30, 34}, {63, 1}, {64, 0}}},
        {909, {{29, 0}, {30, 20}, {39, 11}, {40, 20}, {59, 1}, {60, 0}, {69, 0}, {70, 20}, {89, 1}, {90, 0}}},
        {910, {{49, 40}, {50, 52}, {55, 17}, {56, 12}, {89, 45}, {90, 30}, {99, 3}, {100, 0}}},
        {913, {{49, 0}, {50, 20}, {89, 137}, {90, 20}, {99, 2}, {100, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        EXPECT_EQ(ShakesByFrame(s, c.shakes, 12345), c.shakes);
    }
}

// How many records of a stretch are live after a frame: the streaks fill their 100 records, the beams, shards and
// jewels come in the numbers their timelines give.
TEST_F(Character45SpellTest, LiveRecordsByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id, first, end;
        std::map<int, int> live; // frame -> live records of [first, end)
    };
    const Case cases[] = {
        {903, 0, 100, {{1, 6}, {16, 96}, {17, 100}, {18, 100}, {19, 94}, {24, 88}, {40, 6}, {41, 0}}}, // streaks
        {903, 200, 300, {{39, 0}, {40, 12}}},                                                          // ring nodes
        {901, 0, 100, {{1, 1}, {18, 4}}},                                                              // jewels
        {902, 100, 200, {{1, 0}, {2, 1}, {17, 15}}},                                                   // beams
        {907, 100, 200, {{14, 10}, {29, 20}}},
        {904, 200, 500, {{38, 0}, {39, 24}}}, // the first orb's shards
        {909, 200, 500, {{67, 0}, {68, 48}}}, // both orbs of frame 40 burst together
        {905, 0, 100, {{21, 5}, {200, 5}}},   // jewels are never freed
        {910, 0, 100, {{25, 7}}},
        {913, 0, 100, {{25, 7}}},
        {913, 100, 200, {{19, 0}, {20, 5}, {23, 20}, {24, 25}}}, // five waves a frame from a jewel of age 20..23
        {913, 6000, 10000, {{1, 6}}},                            // four and two sparks of the first jewel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        std::map<int, int> got;
        const int last = c.live.rbegin()->first;
        for (int f = 1; f <= last; ++f) {
            s.Animate(f);
            if (c.live.count(f)) got[f] = Live(s, c.first, c.end);
        }
        EXPECT_EQ(got, c.live);
    }
}

// 913's jewel sparks draw the glow set at imageBase + 4; a jewel's waves lie 80 px below it in its wave images.
TEST_F(Character45SpellTest, SparksAndWavesOf913) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(913, 1);
    for (int k = 6000; k < 6006; ++k)
        EXPECT_EQ(Field(s, k, 13), 4) << k;
    for (int f = 2; f <= 20; ++f)
        s.Animate(f);
    for (int k = 100; k < 105; ++k) {
        EXPECT_EQ(Field(s, k, 1), Field(s, 0, 1)) << k;
        EXPECT_EQ(Field(s, k, 2), Field(s, 0, 2) + 8000) << k;
        EXPECT_EQ(Field(s, k, 19), 7) << k;
    }
}

// 913's gears (records 200..499) draw black silhouettes, twice each, alpha-blended at 50 x age: at their radius along
// their angle (tenths of a degree) from their centre, their scales 1/1000 and 1/3300 along the image's own axes. Frame
// 51 spawns none, so a gear planted with chosen numbers is the only one drawn.
TEST_F(Character45SpellTest, GearsOf913DrawFlatAndBlack) {
    system->skipHitStop = 1;
    constexpr int kSize = 300;
    CSpell& s = MakeThrough(913, 50);
    spelltest::StandInEverySlot(s, kSize, kSize);
    for (int record = 200; record < 500; ++record)
        s.particles.Record(record)[0] = 0;
    SpellInt* gear = s.particles.Record(200);
    const int age = 3, cx = 96000, cy = 60000, radius = 30000, sx = 2000, sy = 33000, angle = 450;
    for (const auto& [field, value] : std::map<int, int>{
             {0, age}, {1, cx}, {2, cy}, {3, radius}, {4, sx}, {5, sy}, {6, angle}, {7, 110}, {8, 120}, {9, 100}})
        gear[field] = value;
    gear[19] = 72;
    const double a = angle * 0.001745329;
    const double qx = (cx + int(radius * std::cos(a))) / 100, qy = (cy + int(radius * std::sin(a))) / 100;
    using spelltest::kQuad;
    constexpr int L = plat::kBlendAlpha;
    const spelltest::LayerRow row = {73, false, L, 50 * age, kQuad, qx, qy, sx / 1000.0, sy / 3300.0, a};
    std::vector<spelltest::LayerDraw> got;
    for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, 51))
        if (d.slot == 73) got.push_back(d);
    spelltest::ExpectLayerDraws(got, std::vector<spelltest::LayerRow>{row, row}, kSize, kSize);
    for (const spelltest::LayerDraw& d : got)
        EXPECT_EQ((std::vector<int>{d.e.r, d.e.g, d.e.b}), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Field(s, 200, 0), age + 1);
}

// 904's first orb, on frame 1: its numbers drawn in field order, then its twelve head sparks from the shrunk radius
// and five streaks. The second, on frame 12, takes record 1 and the pink set; each bursts into 24 shards of its own
// set and keeps its record at age 40.
TEST_F(Character45SpellTest, OrbsOf904) {
    system->skipHitStop = 1;
    CSpell& s = Make(904);
    plat::ArmRandLog(100000);
    s.Animate(1);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    const int dx = w.Next(480), dy = w.Next(480), r = w.Next(1600), angle = w.Next(35999), step = w.Next(600),
              head = w.Next(600);
    const int radius = (r + 1600) * 100 * 90 / 100;
    for (int k = 0; k < 12; ++k)
        w.Each({radius / 2 * 2, radius / 2 * 2, radius / 2, 15, 71998, 480, 35999, 400, radius / 5, 10});
    for (int k = 0; k < 5; ++k)
        w.Each({2000, 1200, 3599, 20});
    w.ExpectEnd();
    std::vector<int> orb;
    for (int field = 0; field <= 10; ++field)
        orb.push_back(Field(s, 0, field));
    EXPECT_EQ(orb, (std::vector<int>{2, (s.TargetCenterX() + 240 - dx) * 100, (s.TargetCenterY() + 240 - dy) * 100,
                                     radius, 90, angle + step + 600, step + 600, (head + 1200) * 90 / 100, 90, 0, 12}));
    for (int f = 2; f <= 12; ++f)
        s.Animate(f);
    EXPECT_EQ((std::vector<int>{Field(s, 1, 0), Field(s, 1, 4), Field(s, 1, 8), Field(s, 1, 9), Field(s, 1, 10)}),
              (std::vector<int>{2, 90, 90, 50, 12}));
    for (int f = 13; f <= 50; ++f)
        s.Animate(f);
    EXPECT_EQ(Field(s, 0, 0), 40);
    EXPECT_EQ(Field(s, 1, 0), 40);
    EXPECT_EQ(Live(s, 200, 500), 48);
    for (int k = 0; k < 24; ++k) {
        EXPECT_EQ(Field(s, 200 + k, 11), 30) << k;
        EXPECT_EQ(Field(s, 224 + k, 11), 80) << k;
    }
}

// What 906 adds to 901's guard, read from the draws: its portrait glow, two a frame on frames 1..49 (x, y, speed,
// divisor, direction and its step, rotation and its step, scale and divisor), and its streaks from below the screen,
// one a frame on frames 1..13 over TCX +- (12 f + 100) px with a speed draw of R(800 f + 24000), twelve a frame on
// frames 28..33 over TCX +- 800 px with R(1200 f + 24000) (x, then the speed draw and the factor's).
TEST_F(Character45SpellTest, PortraitGlowsAndStreaksOf906ByFrame) {
    using spelltest::RandDrawsOn;
    using spelltest::RunsOf;
    system->skipHitStop = 1;
    const spelltest::Bounds glow = {32000, 64000, 4000, 15, 1000, 240, 35999, 400, 3600, 10};
    const struct {
        int id, frame, glows, streaks;
        spelltest::Bounds streak;
    } cases[] = {
        {906, 13, 2, 1, {2 * (12 * 13 + 100), 800 * 13 + 24000, 4}},
        {906, 14, 2, 0, {2 * (12 * 14 + 100), 800 * 14 + 24000, 4}},
        {906, 28, 2, 12, {1600, 1200 * 28 + 24000, 4}},
        {906, 33, 2, 12, {1600, 1200 * 33 + 24000, 4}},
        {906, 34, 2, 0, {1600, 1200 * 34 + 24000, 4}},
        {906, 49, 2, 0, {1600, 1200 * 49 + 24000, 4}},
        {906, 50, 0, 0, {1600, 1200 * 50 + 24000, 4}},
        {901, 13, 0, 0, {2 * (12 * 13 + 100), 800 * 13 + 24000, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        const std::vector<plat::RandDraw> draws = RandDrawsOn(Make(c.id), c.frame);
        EXPECT_EQ(RunsOf(draws, glow), c.glows);
        EXPECT_EQ(RunsOf(draws, c.streak), c.streaks);
    }
}

// 905's sparks from below the screen, counted by the draws of their numbers (x across 2112 px, speed, divisor,
// direction and its step, rotation and its step, scale and divisor): three for each jewel aged 20..35, and
// (f - 30) / 5 + 1 for each jewel aged 30 or more before frame 80. The jewels come on frames 1, 6, 11, 16 and 21.
TEST_F(Character45SpellTest, BottomSparksOf905ByFrame) {
    system->skipHitStop = 1;
    const spelltest::Bounds spark = {2112, 50000, 15, 1000, 200, 35999, 400, 10000, 10};
    const struct {
        int frame, sparks;
    } cases[] = {{20, 3 * 1}, {30, 3 * 3 + 1}, {40, 3 * 4 + 3 * 3}, {60, 5 * 7}, {79, 5 * 10}, {80, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        EXPECT_EQ(spelltest::RunsOf(spelltest::RandDrawsOn(Make(905), c.frame), spark), c.sparks);
    }
}

// A streak: its numbers at the making, then 19 draws racing toward the centre.
TEST_F(Character45SpellTest, StreakRacesInAndFreesItself) {
    system->skipHitStop = 1;
    CSpell& s = Make(903); // any spell's work area
    for (uint32_t seed : {3u, 30u, 300u}) {
        const std::vector<int> draws = Peek(seed, {2000, 1200, 3599, 20});
        character45::MakeStreak(s, 5000, 5001, 96000, 54000, 7, 160000);
        const int radius = (draws[0] + 320) * 100, width = radius * 100 / 160000;
        EXPECT_EQ((std::vector<int>{Field(s, 5000, 0), Field(s, 5000, 1), Field(s, 5000, 2), Field(s, 5000, 3),
                                    Field(s, 5000, 4), Field(s, 5000, 5), Field(s, 5000, 6), Field(s, 5000, 7),
                                    Field(s, 5000, 8)}),
                  (std::vector<int>{1, 96000, 54000, radius, width * (draws[1] + 200) / 100, width, draws[2],
                                    draws[3] + 120, 7}));
        character45::MakeStreak(s, 5000, 5001, 0, 0, 0, 160000); // the stretch is full: nothing
        EXPECT_EQ(Field(s, 5000, 1), 96000);
        const int shrink = draws[3] + 120;
        // One update: radius and width shrink by the record's divisor, the length by 120.
        const int length = width * (draws[1] + 200) / 100;
        character45::UpdateStreaks(s, 5000, 5001, -1);
        EXPECT_EQ((std::vector<int>{Field(s, 5000, 0), Field(s, 5000, 3), Field(s, 5000, 4), Field(s, 5000, 5)}),
                  (std::vector<int>{2, radius * 100 / shrink, length * 100 / 120, width * 100 / shrink}));
        for (int k = 2; k <= 19; ++k) {
            EXPECT_EQ(Field(s, 5000, 0), k);
            character45::UpdateStreaks(s, 5000, 5001, -1);
        }
        EXPECT_EQ(Field(s, 5000, 0), 0);
        // At its last draw it lies at most about 4 % of its start from the centre.
        int64_t r = radius;
        for (int k = 0; k < 18; ++k)
            r = r * 100 / shrink;
        EXPECT_LE(r * 100, int64_t{radius} * 4 + 100);
        character45::UpdateStreaks(s, 5000, 5001, -1); // a free record is neither drawn nor moved
        EXPECT_EQ(Field(s, 5000, 0), 0);
    }
}

// The layers drawn whole every frame, each parameter clamped to 0..255 by the platform. 901: on the target, the
// orange glows (40) and the shrinking ring (41) before the hit, the glow (40) and the widening ring (42) after it, the
// red glow (1) from frame 10, and from the hit the icon (0), the cross-light (2) and the two rings (3). 903: the circle
// (40), its burst, the jewel (0, rotated draws only: the ring nodes draw it too), the two glow bursts (1) and the
// jewel's shadow and burst at the screen centre; 908 then adds the flat circle (40) and its burst, turned first and
// then flattened, and the character image (90) sinking to the centre and fading from frame 41. 904 and 909: the two
// large flat circles (2 and 52, four-corner draws only: the orbs' centres draw them rotated) inside one screen-blend
// pass. 905: the flat circle (50) from frame 22, the flat glow (41), the ring bursting on the target (2) and the ground
// ring (2), which keeps the glow's blend before frame 24. 907: the large additive portrait (90) from frame 31 over the
// small alpha-blended one. 909: the mandala (90) sliding onto the target, its flare from frame 70 and its glow over the
// particles through frame 69. With `cleared` every record is emptied first, so that only these layers draw the slots
// the jewels share. 910: its portrait (71), alpha-blended over and under the particles.
// 913: the moon (71) rising out of its dark disc under the yellow glow (70), then the large glows and moon fading
// out from frame 50.
TEST_F(Character45SpellTest, WholeLayersDrawByFrame) {
    system->skipHitStop = 1;
    using spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 300;
    constexpr double kDeg = 0.01745329;
    constexpr int A = plat::kBlendAdd, L = plat::kBlendAlpha;
    const auto p = spelltest::ClampedParam;
    const auto in = [](double target, int duration, int t) {
        return CGameSystem::TweenReal(target, duration, TWEEN_EASE_IN, 3.0, t);
    };
    const auto rows = [&](int id, int f, const CSpell& s) {
        std::vector<LayerRow> r;
        if (id == 901) {
            const int x = s.TargetCenterX(), y = s.TargetCenterY();
            const double a = f - 10, b = f - 30;
            if (f >= 10 && f <= 29) {
                r.push_back({40, false, A, p(12 * (f - 10)), kRotated, double(x), double(y), 10 - 0.5 * a, 0, 0});
                r.push_back({40, false, A, p(12 * (f - 10)), kRotated, double(x), double(y), 0.1 * a, 0, 0});
                r.push_back(
                    {41, false, A, p(300 - 15 * (f - 10)), kRotated, double(x), double(y), 13.3 - 0.66 * a, 0, 0});
            }
            if (f >= 30 && f <= 59) {
                r.push_back({40, false, A, p(255 - 8 * (f - 30)), kRotated, double(x), double(y), 2.5, 0, 0});
                r.push_back({42, false, A, p(300 - 50 * (f - 30)), kRotated, double(x), double(y), 3 + 0.1 * b, 0, 0});
            }
            if (f >= 10)
                r.push_back({1, false, A, p(f <= 29 ? 10 * (f - 20) : 300 - 10 * (f - 30)), kRotated, double(x),
                             double(y), 3.0, 0, 0});
            if (f >= 30) {
                r.push_back(
                    {0, false, A, p(300 - 15 * (f - 30)), kRotated, double(x), double(y + 16), 1 + 0.01 * b, 0, 0});
                r.push_back({2, false, A, p(600 - 30 * (f - 30)), kRotated, double(x + 12), double(y), 15, 0, 0});
                r.push_back({3, false, A, p(300 - 10 * (f - 30)), kRotated, double(x), double(y), 0.8, 0, 0});
                r.push_back({3, false, A, p(300 - 10 * (f - 30)), kRotated, double(x), double(y), 1.2, 0, 0});
            }
        }
        if (id == 910) {
            // The portrait, drawn twice round the particles, sliding down to 80 pixels above the base line.
            const double y = s.TargetBaseY() + CGameSystem::Tween(480, 40, TWEEN_EASE_OUT, 3.0, f) - 560;
            r.push_back({71, false, L, p(f <= 29 ? 15 * f : 800 - 10 * f), kRotated, 960, y, 2.0, 0, 0});
            r.push_back({71, false, L, p(f <= 29 ? 5 * f : 220 - 2 * f), kRotated, 960, y, 2.0, 0, 0});
        }
        if (id == 903 || id == 908) {
            const double after = f - 40;
            r.push_back({40, false, A, p(f < 40 ? 15 * f : 400 - 15 * (f - 40)), kRotated, 960, 540, 0.66 + 0.01 * f, 0,
                         8 * f * kDeg});
            if (f >= 40)
                r.push_back({40, false, A, p(400 - 10 * (f - 40)), kRotated, 960, 540,
                             in(3.0, 10, f - 40) + 0.01 * after, 0, -8 * f * kDeg});
            if (f < 50) r.push_back({0, false, A, p(10 * f), kRotated, 960, 540, 1 + 0.01 * after, 0, 0});
            if (f >= 40) {
                const double glow = in(10.0, 7, f - 42) + 0.01 * after, jewel = in(1.0, 7, f - 42) + 0.002 * after;
                r.push_back({1, false, A, p(400 - 10 * (f - 40)), kRotated, 960, 540, glow, 0, 0});
                r.push_back({0, false, L, p(300 - 7 * (f - 40)), kRotated, 960, 540, jewel, 0, 0});
                r.push_back({0, false, A, p(400 - 10 * (f - 40)), kRotated, 960, 540, jewel, 0, 0});
                r.push_back({1, false, A, p(200 - 5 * (f - 40)), kRotated, 960, 540, glow, 0, 0});
            }
        }
        if (id == 908) { // the flat circle and its burst, then the character image sinking to the centre
            const double flat = 1.66 + 0.01 * f, turn = 8 * f * kDeg;
            r.push_back(
                {40, false, A, p(f < 40 ? 15 * f : 400 - 15 * (f - 40)), kTransformed, 960, 540, flat, flat / 3, turn});
            const double burst = in(3.0, 10, f - 40) + 0.02 * f;
            if (f >= 40)
                r.push_back({40, false, A, p(400 - 10 * (f - 40)), kTransformed, 960, 540, burst, burst / 3, turn});
            const double y = CGameSystem::Tween(480, 40, TWEEN_EASE_OUT, 3.0, f) + 60;
            r.push_back({90, false, L, p(f < 40 ? 10 * f : 250 - 12 * (f - 40)), kRotated, 960, y, 1 + 0.01 * f, 0, 0});
        }
        if (id == 904 || id == 909) {
            const int pivot = id == 904 ? 40 : 30;
            const int a = p(f < pivot ? 10 * f : 300 - 10 * (f - pivot));
            const double x = s.TargetCenterX(), y = s.TargetCenterY();
            const double near = CGameSystem::TweenReal(2.66, 30, TWEEN_EASE_OUT, 3.0, f);
            const double far = CGameSystem::TweenReal(3.33, 40, TWEEN_EASE_OUT, 3.0, f);
            r.push_back({2, true, A, a, kTransformed, x, y, near, near / 3, 8 * f * kDeg});
            r.push_back({52, true, A, a, kTransformed, x, y, far, far / 3, -8 * f * kDeg});
        }
        if (id == 905) {
            const double tby = s.TargetBaseY(), t = f - 22, turn = f * 1200 * 0.0001745329;
            const int glow = p(f <= 21 ? 20 * f : 300 - 15 * (f - 22));
            if (f >= 22)
                r.push_back({50, false, A, p(800 - 10 * (f - 22)), kTransformed, 960, tby, 3 + 0.05 * t,
                             (3 + 0.05 * t) / 3, turn});
            r.push_back({41, false, A, glow, kTransformed, 960, tby, 1.6, 1.6 / 3, turn});
            if (f >= 24)
                r.push_back({2, false, A, p(300 - 45 * (f - 24)), kTransformed, double(s.TargetX()),
                             double(s.TargetY()), 8 + 1.5 * t, (8 + 1.5 * t) / 3, turn});
            r.push_back({2, false, A, f >= 24 ? p(300 - 15 * (f - 24)) : glow, kTransformed, 960, tby, 5 + 0.12 * t,
                         (5 + 0.12 * t) / 3, turn});
        }
        if (id == 907) {
            const double y = s.TargetY() + CGameSystem::Tween(320, 40, TWEEN_EASE_OUT, 3.0, f) - 480;
            if (f >= 31) r.push_back({90, false, A, p(250 - 12 * (f - 30)), kRotated, 960, y, 4.0 + 0.01 * f, 0, 0});
            r.push_back(
                {90, false, L, p(f < 15 ? 16 * f : 250 - 10 * (f - 15)), kRotated, 960, y, 1.0 + 0.01 * f, 0, 0});
        }
        if (id == 913) {
            // The moon over its dark disc and yellow glow, rising 2/3 px a frame; from frame 50 the large fading glow
            // and moon, and the risen moon in the flare's additive blend.
            const double tby = s.TargetBaseY(), after = f - 50;
            const int mx = 960 + 2 * f / 3, my = s.TargetBaseY() - 2 * f / 3;
            int moonBlend = L, moonParam = p(12 * f);
            if (f >= 50) {
                r.push_back({70, false, L, p(300 - 9 * (f - 50)), kRotated, 960, tby, 5.0, 0, 0});
                r.push_back({71, false, L, p(300 - 9 * (f - 50)), kRotated, 960, tby, 5.0, 0, 0});
                r.push_back({70, false, A, p(600 - 16 * (f - 50)), kRotated, 960, tby, 2 + 0.01 * after, 0, 0});
                moonBlend = A, moonParam = p(600 - 16 * (f - 50));
            }
            for (int k = 0; k < 2; ++k)
                r.push_back(
                    {71, false, moonBlend, moonParam, kRotated, double(mx), double(my), 1 + 0.001 * after, 0, 0});
            if (f < 50) {
                r.push_back({71, false, L, p(12 * f), kRotated, 960, tby, 1.0, 0, 0});
                r.push_back({70, false, A, p(15 * f), kRotated, 960, tby, 3.0, 0, 0});
            }
        }
        if (id == 909 && f >= 30) {
            const double x = s.TargetCenterX();
            const double y = s.TargetCenterY() - 480 + CGameSystem::Tween(480, 40, TWEEN_EASE_OUT, 3.0, f - 30);
            const int a = p(f <= 69 ? (f - 30) * 15 : 250 - (f - 70) * 12);
            r.push_back({90, false, L, a, kRotated, x, y, 1.5, 0, 0});
            if (f >= 70) r.push_back({90, false, L, a, kRotated, x, y, 9.0, 0, 0});
            if (f <= 69) r.push_back({90, false, L, p(2 * f - 60), kRotated, x, y, 1.5, 0, 0});
        }
        return r;
    };
    struct Case {
        int id;
        std::set<int> slots;
        std::vector<int> frames;
        bool cleared;
        std::set<int> rotatedOnly, cornersOnly; // slots whose draws of the other kind belong to particles
    };
    const Case cases[] = {
        {901, {0, 1, 2, 3, 40, 41, 42}, {2, 10, 20, 21, 29, 30, 31, 45, 59, 60, 80}, false, {}, {}},
        {903, {0, 1, 40}, {20, 39, 40, 42, 45, 49, 50, 60}, false, {0}, {}},
        {908, {0, 1, 40, 90}, {20, 39, 40, 45, 50, 60, 61}, false, {0}, {}},
        {904, {2, 52}, {5, 30, 39, 40, 50, 70}, false, {}, {2, 52}},
        {905, {2, 41, 50}, {10, 20}, false, {}, {}},
        {905, {2, 41, 50}, {22, 23, 24, 30, 40}, true, {}, {}},
        {907, {90}, {10, 14, 15, 30, 31, 40, 50}, false, {}, {}},
        {909, {2, 52, 90}, {5, 29, 30, 47, 69, 70, 80, 91}, false, {}, {2, 52}},
        {910, {71}, {2, 10, 29, 30, 40, 55, 79, 80, 110}, false, {}, {}},
        {913, {70, 71}, {2, 10, 49, 50, 60, 84, 88, 100}, false, {}, {}},
    };
    for (const Case& c : cases)
        for (int f : c.frames) {
            SCOPED_TRACE(testing::Message() << c.id << " frame " << f);
            CSpell& s = MakeThrough(c.id, f - 1);
            spelltest::StandInEverySlot(s, kSize, kSize);
            if (c.cleared)
                for (int record = 0; record < 10000; ++record)
                    s.particles.Record(record)[0] = 0;
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f)) {
                if (c.slots.count(d.slot) == 0) continue;
                if (c.rotatedOnly.count(d.slot) > 0 && d.e.op != "DrawRotaGraph") continue;
                if (c.cornersOnly.count(d.slot) > 0 && d.e.op != "DrawModiGraph") continue;
                got.push_back(d);
            }
            std::vector<LayerRow> want;
            for (const LayerRow& row : rows(c.id, f, s))
                if (c.slots.count(row.slot) > 0) want.push_back(row);
            spelltest::ExpectLayerDraws(got, want, kSize, kSize);
        }
}

// 902's first beam (record 100, colour set 0, from the first launcher's age 2) on its second frame: the beam itself
// (slot 0) along its angle to its target point, then its head (slot 5) twice, turned a quarter further, all additive
// at the beam's alpha. The beam has not moved: its record holds the point it is drawn at.
TEST_F(Character45SpellTest, BeamOf902DrawsItsHeadTurnedAQuarter) {
    system->skipHitStop = 1;
    using spelltest::kQuad, spelltest::LayerRow;
    constexpr int kSize = 300;
    CSpell& s = MakeThrough(902, 2);
    ASSERT_GE(Field(s, 100, 0), 1);
    spelltest::StandInEverySlot(s, kSize, kSize);
    const double x = Field(s, 100, 1) / 100, y = Field(s, 100, 2) / 100, angle = Field(s, 100, 11) * 0.0001745329;
    const double length = 0.7;         // 500, grown by 40 % on its first update
    ASSERT_EQ(Field(s, 100, 13), 585); // 600 less one step: drawn at full strength
    const int alpha = 255;
    std::vector<spelltest::LayerDraw> got;
    for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, 3))
        if ((d.slot == 0 || d.slot == 5) && d.e.blendMode == plat::kBlendAdd) got.push_back(d); // not the launchers'

    const std::vector<LayerRow> want = {
        {0, false, plat::kBlendAdd, alpha, kQuad, x, y, length, 1.0, angle},
        {5, false, plat::kBlendAdd, alpha, kQuad, x, y, 1.0, 1.0, angle + 9000 * 0.0001745329},
        {5, false, plat::kBlendAdd, alpha, kQuad, x, y, 1.0, 1.0, angle + 9000 * 0.0001745329}};
    ASSERT_GE(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "draw " << i);
        spelltest::ExpectLayerDraw(got[i], want[i], kSize, kSize);
    }
}

} // namespace
