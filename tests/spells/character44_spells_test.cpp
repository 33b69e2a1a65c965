// Character 44's spell classes as the battle builds them: impact and end frames, hit stops, silent sounds, shakes, the
// records of the shared blocks.
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {"00881.ogg", "00882.ogg", "00883.ogg", "00885.ogg", "00886.ogg",
                                       "00887.ogg", "00889.ogg", "00890.ogg", "00891.ogg"};

constexpr int kCharacter = 44;

class Character44SpellTest : public spelltest::SpellGroupTest {
protected:
    Character44SpellTest() : SpellGroupTest("character44_spells", kSoundNames) {}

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
    {881, 20, 60, {{22, 25, 35}}},
    {882, 20, 70, {{22, 25, 35}}},
    {883, 32, 84, {{30, 33, 50}}},
    {884, 32, 88, {{30, 33, 50}, {38, 42, 67}}},
    {885, 50, 104, {{50, 55, 50}}},
    {886, 50, 100, {{50, 55, 50}}},
    {887, 50, 100, {{50, 55, 50}}},
    {888, 50, 104, {{50, 55, 50}}},
    {889, 40, 106, {{46, 50, 67}}},
    {890, 20, 60, {{22, 24, 35}}},
    {891, 20, 58, {}},
};

TEST_F(Character44SpellTest, ImpactEndHitStopsAndNoSound) {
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

TEST_F(Character44SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    constexpr int kUntouched = -7;
    struct Case {
        int id;
        std::map<int, int> shakes; // frame, request
    };
    const Case cases[] = {
        {881, {{19, kUntouched}, {20, 24}, {39, 24}, {40, 16}, {47, 2}, {48, kUntouched}}},
        {882, {{19, kUntouched}, {20, 32}, {47, 32}, {48, 24}, {59, 2}, {60, kUntouched}}},
        {883, {{27, 0}, {28, 50}, {59, 50}, {60, 30}, {74, 2}, {75, 0}}},
        {884, {{27, 0}, {28, 50}, {74, 2}, {75, 0}}},
        {885, {{1, 0}, {44, 14}, {45, 55}, {99, 1}, {100, 0}}},
        {886, {{34, kUntouched}, {35, 0}, {45, 10}, {46, 78}, {84, 2}, {85, kUntouched}}},
        {887, {{34, kUntouched}, {35, 0}, {45, 10}, {46, 78}, {84, 2}, {85, kUntouched}}},
        {888, {{3, 1}, {45, 55}, {99, 1}, {100, 0}}},
        {889, {{39, kUntouched}, {40, 50}, {69, 50}, {70, 30}, {99, 1}, {100, kUntouched}}},
        {890, {{19, 0}, {20, 15}, {34, 1}, {35, 0}}},
        {891, {{15, 0}, {16, 48}, {23, 6}, {24, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        EXPECT_EQ(ShakesByFrame(s, c.shakes, kUntouched), c.shakes);
    }
}

// How many records of a block are live after a frame: lines, beams, sparks and orbits start and stop on their frames.
TEST_F(Character44SpellTest, BlockRecordsLive) {
    system->skipHitStop = 1;
    struct Case {
        int id, frames, first, end;
        int least, most;
    };
    const Case cases[] = {
        // 881: six lines a frame from frame 1, none after frame 11 once they have run their 19 frames.
        {881, 1, 0, 100, 6, 6},
        {881, 11, 0, 100, 66, 66},
        {881, 31, 0, 100, 0, 0},
        // No beam, spark or glow before the hit frame; sparks are never freed (881: six a frame on 20..40).
        {881, 19, 100, 10000, 0, 0},
        {881, 20, 100, 500, 1, 1},
        {881, 60, 1000, 1500, 126, 126},
        {882, 70, 1000, 1500, 174, 174},
        // 883: the line range of 100 runs full; orbits only spawn on frames 1..19, two a frame.
        {883, 19, 500, 1000, 38, 38},
        {884, 29, 500, 1000, 116, 116},
        {883, 31, 100, 500, 0, 0},
        {884, 49, 0, 300, 200, 300},
        // 883's sparks are freed once both the spark and its ring are spent.
        {883, 300, 1000, 1500, 0, 0},
        // 885 keeps four comets, 888 sixteen; 888's comets shed blobs every third frame of their lives.
        {885, 25, 0, 100, 4, 4},
        {888, 54, 0, 100, 16, 16},
        {888, 54, 500, 800, 20, 300},
        // 886: two orbs a frame from the start, slashes only from frame 32; 887's blobs from the impact.
        {886, 1, 300, 400, 2, 2},
        {886, 31, 400, 800, 0, 0},
        {886, 32, 400, 800, 4, 4},
        {887, 49, 200, 500, 0, 0},
        {887, 50, 200, 500, 10, 10},
        // 889: fireballs on even frames only, seven speed lines on frame 1, no beam or rising spark before 40.
        {889, 1, 10, 200, 0, 0},
        {889, 2, 10, 200, 1, 1},
        {889, 1, 500, 1000, 7, 7},
        {889, 39, 4000, 6000, 0, 0},
        // 890: glows drawn in from frame 1, embers from the impact; 891: beams from frame 1, streaks from 16.
        {890, 1, 200, 300, 2, 2},
        {890, 19, 10, 200, 0, 0},
        {890, 20, 10, 200, 10, 10},
        {891, 1, 100, 200, 1, 1},
        {891, 15, 7800, 8000, 0, 0},
        {891, 16, 7800, 8000, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " after frame " << c.frames << " in " << c.first);
        const CSpell& s = MakeThrough(c.id, c.frames);
        const int live = Live(s, c.first, c.end);
        EXPECT_GE(live, c.least);
        EXPECT_LE(live, c.most);
    }
}

// A spawn fills its record's fields in their order once it has a record: the scale an emitter gives a ring spark, and
// the size of a blob or fireball, come between the record's rotation and its rotation step, not after its divisor.
TEST_F(Character44SpellTest, SpawnsDrawInTheOrderOfTheirFields) {
    using spelltest::Bounds;
    using spelltest::BoundsOf;
    using spelltest::ExpectBounds;
    using spelltest::Join;
    using spelltest::kAnyBound;
    using spelltest::RandDrawsOn;
    using spelltest::Times;
    constexpr int kAny = kAnyBound;
    system->skipHitStop = 1;
    // A beam's glow; a ring spark's (x, y, speed, divisor, direction, rotation, scale, rotation step, divisor, then
    // the roll for its ring or its doubled scale) and the two glows each spark of 883 sheds.
    const Bounds beamGlow = {400, 400, kAny, 10, 1600, 200, 35999, 400, kAny, 5};
    const auto spark = [](int spreadX, int spreadY, int scale, int roll) {
        return Bounds{2 * spreadX, 2 * spreadY, 800, 15, 3599, 3599, scale, 4, 20, roll};
    };
    const Bounds sparkGlow = {kAny, kAny, kAny, 10, 71998, 200, 35999, 400, kAny, 10};
    // A blob (x, y, speed, divisor, direction, rotation, size, rotation step, divisor) and the glow it sheds.
    const auto blob = [](int spreadX, int spreadY, int size) {
        return Bounds{2 * spreadX, 2 * spreadY, 400, 15, 3599, 3599, size, 4, 18};
    };
    const Bounds blobGlow = {kAny, kAny, kAny, 15, 35999, 35999, 400, kAny, 8};
    const auto line = [](int spread) { return Bounds{spread, 1200, 3599, 20}; };

    // 881, frame 20: a beam (x, speed, its factor, the roll of its tripling, stretch) and its glow; two sparks of
    // emitter A, four of emitter B.
    ExpectBounds(BoundsOf(RandDrawsOn(Make(881), 20)), Join({{1920, 40000, 4, 5, 300},
                                                             beamGlow,
                                                             Times(2, spark(320, 240, 1200, 6)),
                                                             Times(4, spark(1000, 160, 1300, 10))}));
    // 883, frame 32: three beams with two glows each; three sparks of A, two of B, two glows each.
    ExpectBounds(BoundsOf(RandDrawsOn(Make(883), 32)),
                 Join({Times(3, {1920, 49600, 4, 5, 300}), Times(3 * 2, beamGlow), Times(3, spark(360, 360, 1680, 5)),
                       Times(2, spark(1000, 160, 1780, 10)), Times(5 * 2, sparkGlow)}));
    // 882, frame 21: two beams a frame across the whole width, two glows for each of the four live beams; the sparks
    // of 881's emitters.
    ExpectBounds(BoundsOf(RandDrawsOn(Make(882), 21)),
                 Join({Times(2, {1920, 40800, 4, 5, 300}), Times(4 * 2, beamGlow), Times(2, spark(320, 240, 1240, 6)),
                       Times(4, spark(1000, 160, 1340, 10))}));
    // 884, frame 32: twelve lines, four beams with two glows each, 883's sparks with their glows, then the burst of
    // twelve glows from the point.
    ExpectBounds(BoundsOf(RandDrawsOn(Make(884), 32)),
                 Join({Times(12, line(2000)), Times(4, {1920, 49600, 4, 5, 300}), Times(4 * 2, beamGlow),
                       Times(3, spark(360, 360, 1680, 5)), Times(2, spark(1000, 160, 1780, 10)),
                       Times(5 * 2, sparkGlow), Times(12, {20000, 10, 71998, 200, 35999, 400, 8800, 10})}));
    // 883, frame 1: six lines, then two orbits (radius, the roll of its factor, angle, angle step, the roll of the
    // scale, scale factor, rotation, rotation step, and last the second roll of the radius); 884: twelve and four.
    const Bounds orbit = {118500, 2, 35999, 540, 80, 4, 35999, 360, 75};
    ExpectBounds(BoundsOf(RandDrawsOn(Make(883), 1)), Join({Times(6, line(2000)), Times(2, orbit)}));
    ExpectBounds(BoundsOf(RandDrawsOn(Make(884), 1)), Join({Times(12, line(2000)), Times(4, orbit)}));
    // 887, frame 50: six lines; two glows for each orb still live; ten blobs, each large enough to shed a glow;
    // twelve sparks of the spray.
    {
        CSpell& s = MakeThrough(887, 49);
        const int orbs = Live(s, 100, 200);
        ExpectBounds(BoundsOf(RandDrawsOn(s, 50, 50)),
                     Join({Times(6, line(2000)), Times(2 * orbs, {kAny, kAny, 1000, 15, 35999, 35999, 400, kAny, 8}),
                           Times(10, blob(120, 80, 2000)), Times(10, blobGlow),
                           Times(12, {39000, 15, 35999, 35999, 400, 7000, 8})}));
    }
    // 888, frame 8: the one comet (width 520) sheds four glows and, at age 3, a blob; three streaks; the blob's glow.
    ExpectBounds(BoundsOf(RandDrawsOn(Make(888), 8)),
                 Join({Times(4, {5200, 5200, 260, 10, 71998, 200, 35999, 400, 2080, 10}), blob(8000, 8000, 1040),
                       Times(3, {100, 3599, 10, 10, 17}), blobGlow}));
    // With every record of their range taken, ring sparks (881) and blobs (887) spawn nothing and draw nothing.
    {
        CSpell& s = MakeThrough(881, 19);
        for (int i = 1000; i < 1500; ++i)
            s.Particle(i)[0] = 1;
        ExpectBounds(BoundsOf(RandDrawsOn(s, 20, 20)), Join({{1920, 40000, 4, 5, 300}, beamGlow}));
    }
    {
        CSpell& s = MakeThrough(887, 49);
        const int orbs = Live(s, 100, 200);
        for (int i = 200; i < 500; ++i)
            s.Particle(i)[0] = 1; // size 0: freed by its first update, shedding nothing
        ExpectBounds(BoundsOf(RandDrawsOn(s, 50, 50)),
                     Join({Times(6, line(2000)), Times(2 * orbs, {kAny, kAny, 1000, 15, 35999, 35999, 400, kAny, 8}),
                           Times(12, {39000, 15, 35999, 35999, 400, 7000, 8})}));
    }
    // 889, frame 2: the first fireball, its glow when its size (120 + the roll) is above 330, seven speed lines and
    // the trail update's two divisors.
    {
        const std::vector<plat::RandDraw> draws = RandDrawsOn(Make(889), 2);
        ASSERT_GT(draws.size(), 6u);
        const bool glows = 120 + draws[6].result > 330;
        ExpectBounds(BoundsOf(draws),
                     Join({blob(140, 100, 640), glows ? blobGlow : Bounds{}, Times(7, line(3200)), {10, 5}}));
    }
}

// The layers drawn whole every frame, each parameter clamped to 0..255 by the platform. 881 and 882: the flat glow (20)
// and circle (21) at the target's row, then at the point 160 px above it the closing glows (20 twice) and ring (31)
// before the hit, the flat glow and the flat ring opening out (12, four-corner draws only; 882 adds a wider one) from
// it. 891: the flattened glows (1) from frame 8, the glows (10) and the turning mandala (20) 280 px up, the two
// mandalas (21) sliding apart, and from frame 16 the rising orb (33 twice, 32 flattened) and the two circles (32).
// 883 and 884: the turning circle (50) and three glows (51), and from frame 20 two sets of closing rings (52 twice,
// 53), the second one turned half a circle. 885: the centre orb (21). 886: the glows at the top and bottom edge (31)
// and from frame 32 the centre lines (32, and 33 from the impact). 889: the mandalas (21) sliding apart, the centre
// glows (22) and turning mandalas (20) from frame 8, the ground glow (12), the flat ring (7) from the impact and the
// spinning rings (23) from frame 30. With `cleared` every record is emptied first, so that only these layers draw the
// slots the particles share.
TEST_F(Character44SpellTest, WholeLayersDrawByFrame) {
    system->skipHitStop = 1;
    using spelltest::kQuad, spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 300;
    constexpr double kDeg = 0.01745329;
    constexpr int A = plat::kBlendAdd;
    const auto p = spelltest::ClampedParam;
    const auto rows = [&](int id, int f, const CSpell& s) {
        std::vector<LayerRow> r;
        if (id == 881 || id == 882) {
            const double cx = s.ScreenCenterX(), ty = s.TargetY(), py = ty - 160, turn = 6 * f * kDeg;
            const int a = p(f < 10 ? 25 * f : 400 - 10 * f);
            r.push_back({20, false, A, a, kTransformed, cx, ty, 5.0, 5.0 / 3, turn});
            r.push_back({21, false, A, a, kTransformed, cx, ty, 3.0, 1.0, turn});
            if (f < 20) {
                r.push_back({20, false, A, p(30 * f), kRotated, cx, py, 4.0 - 0.15 * f, 0, turn});
                r.push_back({20, false, A, p(30 * f), kRotated, cx, py, 2.0 - 0.08 * f, 0, turn});
                r.push_back({31, false, A, p(500 - 15 * f), kRotated, cx, py, 13.3 - 0.66 * f, 0, 0});
            } else {
                r.push_back({20, false, A, p(360 - 6 * f), kTransformed, cx, py, 8.0, 8.0 / 3, turn});
                const int b = id == 881 ? p(500 - 15 * f) : p(400 - 10 * f);
                const double open = 1.5 * (f - 20), wide = 5 + 2.0 * (f - 20);
                r.push_back({12, false, A, b, kTransformed, cx, py, open, open / 3, turn});
                if (id == 882) r.push_back({12, false, A, b, kTransformed, cx, py, wide, wide / 3, turn});
            }
        }
        if (id == 883 || id == 884) { // at the point 240 px above the target: the circle and glows, the closing rings
            const double x = s.TargetX(), y = s.TargetY() - 240;
            const int a = p(f < 10 ? 25 * f : id == 883 ? 650 - 15 * f : 580 - 8 * f);
            const double circle = CGameSystem::TweenReal(1.2, 20, TWEEN_EASE_OUT, 2.0, f) + 0.02 * f;
            r.push_back({50, false, A, a, kRotated, x, y, circle, 0, 12 * f * kDeg});
            for (double base : {1.5, 0.75, 0.33})
                r.push_back({51, false, A, a, kRotated, x, y, base + 0.01 * f, 0, 0});
            const struct {
                int fadeBase, fadeStep;
                double target, radians;
            } rings[] = {{780, 16, 5.0, 0}, {540, 8, 9.0, 3.1415922}};
            for (const auto& g : rings) {
                if (f < 20) break;
                const int b = p(f <= 29 ? 15 * (f - 20) : g.fadeBase - g.fadeStep * f);
                const double scale = 0.5 + CGameSystem::TweenReal(g.target, 20, TWEEN_EASE_IN, 4.0, f - 20);
                for (int slot : {52, 52, 53})
                    r.push_back({slot, false, A, b, kRotated, x, y, scale, 0, g.radians});
            }
        }
        if (id == 885) // the centre orb, swelling and turning
            r.push_back({21, false, A, p(f < 30 ? 10 * f : 900 - 10 * f), kRotated, 960, 540, 0.33 + 0.01 * f, 0,
                         8 * f * kDeg});
        if (id == 886) {
            const int a = p(f < 32 ? 12 * f : 624 - 7 * f);
            for (double base : {4.0, 1.0})
                for (double y : {0.0, 1080.0})
                    r.push_back({31, false, A, a, kRotated, 960, y, base + 0.05 * f, 0, 0});
            if (f >= 32) {
                const int b = p(f <= 49 ? 15 * f - 450 : 1050 - 15 * f);
                r.push_back({32, false, A, b, kQuad, 960, 540, 5, 2, 0});
                if (f >= 50) r.push_back({33, false, A, b, kQuad, 960, 540, 5, 0.33, 0});
            }
        }
        if (id == 889) {
            const int slide = p(f < 20 ? 15 * f : 500 - 10 * f);
            r.push_back({21, false, A, slide, kRotated, 960.0 + 8 * f, 432, 0.8, 0, 0});
            r.push_back({21, false, A, slide, kRotated, 960.0 - 8 * f, 864, 0.8, 0, 0});
            const bool rising = f >= 8 && f <= 17;
            if (f >= 8) {
                const int a = p(rising ? 20 * f - 160 : 516 - 12 * f), b = p(rising ? 20 * f - 160 : 294 - 3 * f);
                r.push_back({22, false, A, a, kRotated, 960, 648, 4.0, 0, 0});
                r.push_back({22, false, A, a, kRotated, 960, 648, 2.0, 0, 0});
                r.push_back({20, false, A, a, kRotated, 936, 624, 0.8 + 0.01 * f, 0, 4 * f * kDeg});
                r.push_back({20, false, A, b, kRotated, 984, 648, 3.2 + 0.01 * f, 0, -2 * f * kDeg});
            }
            const int ground = p(f < 40 ? 6 * f : 340 - 4 * f);
            r.push_back({12, false, A, ground, kRotated, 960, 1296, 10.0, 0, 0});
            r.push_back({12, false, A, ground, kRotated, 960, 1512, 15.0, 0, 0});
            if (f >= 40) {
                const double ring = 6 + 1.2 * (f - 40);
                r.push_back({7, false, A, p(800 - 10 * f), kQuad, 960, 756, ring, ring / 3, 0});
            }
            if (f >= 30) {
                const int t = f - 30, spin = p(f <= 39 ? 30 * f - 900 : 1400 - 15 * f);
                const struct {
                    double base, growth, turn, sign;
                } rings[] = {{1.5, 0.04, 360, -1}, {1.8, 0.06, 300, 1}, {2.4, 0.08, 200, -1}};
                for (const auto& g : rings) {
                    const double scale = g.base + g.growth * t;
                    const double turn = g.sign * CGameSystem::TweenReal(g.turn, 80, TWEEN_EASE_OUT, 2.0, t) * kDeg;
                    r.push_back({23, false, A, spin, kQuad, 960, 648, scale, scale / 3, turn});
                }
            }
        }
        if (id == 891) {
            const double x = s.TargetX(), y = s.TargetY();
            const bool rising = f >= 8 && f <= 17;
            if (f >= 8) {
                const int a = p(rising ? 25 * f - 200 : 960 - 20 * f), b = p(rising ? 20 * f - 160 : 516 - 12 * f);
                for (double scale : {1.0, 2.0, 8.0})
                    r.push_back({1, false, A, a, kQuad, x, y, scale, scale / 3, 0});
                r.push_back({10, false, A, b, kRotated, x, y - 280, 4.0, 0, 0});
                r.push_back({10, false, A, b, kRotated, x, y - 280, 2.0, 0, 0});
                r.push_back({20, false, A, b, kRotated, x, y - 280, 0.8 + 0.01 * f, 0, 4 * f * kDeg});
            }
            const int c = p(f < 20 ? 15 * f : 500 - 10 * f);
            r.push_back({21, false, A, c, kRotated, x + 8 * f, y - 440, 0.8, 0, 0});
            r.push_back({21, false, A, c, kRotated, x - 8 * f, y - 120, 0.8, 0, 0});
            if (f >= 16) {
                const double h = CGameSystem::Tween(240, 30, TWEEN_EASE_OUT, 3.0, f - 16), turn = 12 * f * kDeg;
                const double near = 1.2 + 0.012 * (f - 16), far = 1.6 + 0.018 * (f - 16);
                for (int i = 0; i < 2; ++i)
                    r.push_back({33, false, A, p(920 - 20 * f), kRotated, x, y + 30 - h, 1.33, 0, 0});
                r.push_back({32, false, A, p(920 - 20 * f), kTransformed, x, y + 30 - h, 0.75, 0.25, turn});
                r.push_back({32, false, A, p(720 - 20 * f), kTransformed, x, y - 20, near, near / 3, turn});
                r.push_back({32, false, A, p(720 - 20 * f), kTransformed, x, y - 40, far, far / 3, turn});
            }
        }
        return r;
    };
    struct Case {
        int id;
        std::set<int> slots;
        std::vector<int> frames;
        bool cleared;
    };
    const Case cases[] = {{881, {12, 20, 21, 31}, {5, 15, 19, 20, 30, 45}, false},
                          {882, {12, 20, 21, 31}, {19, 20, 30, 45}, false},
                          {891, {10, 20, 21}, {5, 8, 12, 15}, false},
                          {891, {20, 21, 32, 33}, {16, 20, 30}, false},
                          {891, {1, 10, 20, 21, 32, 33}, {36, 45}, true},
                          {883, {50, 51, 52, 53}, {5, 10, 19, 20, 25, 29, 30, 40, 45, 60}, false},
                          {884, {50, 51, 52, 53}, {10, 30, 60}, false},
                          {885, {21}, {2, 29, 30, 60, 89, 95}, false},
                          {886, {31, 32, 33}, {5, 31, 32, 40, 49, 50, 60, 89}, false},
                          {889, {7, 20, 21, 22, 23}, {5, 8, 17, 18, 29, 30, 39, 40, 45, 60, 93}, false},
                          // The ground glow shares slot 12 with the fireballs' halos: none is live or spawned on an
                          // odd frame once the records are emptied.
                          {889, {12}, {5, 39, 41, 85}, true}};
    for (const Case& c : cases)
        for (int f : c.frames) {
            SCOPED_TRACE(testing::Message() << c.id << " frame " << f);
            CSpell& s = MakeThrough(c.id, f - 1);
            spelltest::StandInEverySlot(s, kSize, kSize);
            if (c.cleared)
                for (int record = 0; record < 10000; ++record)
                    s.particles.Record(record)[0] = 0;
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
                // 881's ring sparks draw their rings from slot 12 too, as plain rotated draws.
                if (c.slots.count(d.slot) > 0 &&
                    !((c.id == 881 || c.id == 882) && d.slot == 12 && d.e.op != "DrawModiGraph"))
                    got.push_back(d);
            std::vector<LayerRow> want;
            for (const LayerRow& row : rows(c.id, f, s))
                if (c.slots.count(row.slot) > 0) want.push_back(row);
            spelltest::ExpectLayerDraws(got, want, kSize, kSize);
        }
}

} // namespace
