// Character 16's animations 321 to 335: the impact and end frames, the frame-1 sounds and the hit stops of each, a few
// marks of their records (the line range that runs full, the card's spin, the figures' fade, the orb's end) and the
// screen shake by frame; the layers of 326 to 330; and every animation running on, defined, long after its end.
#include "spells/SpellToolkit.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using spelltest::RunFrames;

// Every sound the animations load, one short MP3 tone under each name.
constexpr const char* kSounds[] = {
    "zp_oke_001.mp3", "diffusion002.mp3", "charge002.mp3", "zp_oke_002.mp3", "impact005.mp3", "zp_oke_003.mp3",
    "zp_oke_004.mp3", "bash006.mp3",      "00324.ogg",     "light003.mp3",   "light008.mp3",  "impact001.mp3",
    "light006_3.mp3", "light006_1.mp3",   "charge001.mp3", "00027.ogg",      "00026_1.ogg",   "00021_1.ogg",
    "00012.ogg",      "fire003.mp3",      "ice005.ogg",    "ice001.mp3",     "fire001_1.ogg", "magic002_1.mp3",
    "buff004_1.mp3",  "buff006.mp3",      "fire001.ogg",   "ice002_1.ogg",   "summon001.mp3", "light007_1.ogg",
    "light006_1.ogg", "cat001.mp3",
};

class Character16SpellTest : public spelltest::SpellGroupTest {
protected:
    Character16SpellTest() : SpellGroupTest("character16_spells", kSounds) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Member(0, 16);
        Enemy(12);
        Act(0, 16, 12);
    }
};

struct Timeline {
    int id, hit, end;
    std::map<int, std::vector<int>> sounds; // frame: slots played, in slot order
    int stopFirst, stopLast, stopMs;        // 0: no hit stop
};

const std::map<int, std::vector<int>> kCardSounds = {{1, {2}}, {30, {0, 1, 3, 4, 5}}};
const std::map<int, std::vector<int>> kGrandCardSounds = {{1, {2}}, {30, {0, 1, 3, 4, 5, 10, 11}}};
const Timeline kTimelines[] = {
    {321, 50, 100, {{1, {1, 2}}, {40, {11}}, {55, {21, 22}}}, 46, 60, 35},
    {322, 24, 68, {{1, {1}}}, 25, 28, 50},
    {323, 48, 76, {{6, {1}}, {40, {11}}}, 54, 58, 67},
    {324, 54, 90, {{1, {3}}, {6, {1, 2}}, {56, {11, 12, 13, 14}}}, 56, 61, 67},
    {325, 26, 80, {{1, {1, 2, 3}}}, 0, 0, 0},
    {326, 32, 84, kCardSounds, 33, 38, 35},
    {327, 32, 84, {{1, {2}}, {30, {0, 1, 3, 4}}}, 33, 38, 35},
    {328, 32, 84, kGrandCardSounds, 33, 38, 35},
    {329, 32, 84, {{1, {2}}, {30, {0, 1, 3, 4, 10, 11}}}, 33, 38, 35},
    {330, 12, 44, {{1, {0, 1}}}, 0, 0, 0},
    {331, 12, 44, {{1, {0, 1}}}, 0, 0, 0},
    {332, 44, 80, {{1, {0, 1}}}, 0, 0, 0},
    {333, 44, 80, {{1, {0, 1, 2, 3}}}, 0, 0, 0},
    {334, 44, 80, {{1, {0, 1, 3}}}, 0, 0, 0},
    {335, 44, 80, {{1, {0, 1, 2, 3}}, {44, {4}}}, 0, 0, 0},
};

TEST_F(Character16SpellTest, ImpactEndSoundsAndHitStopsByFrame) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        const spelltest::FrameLog log = RunFrames(s, t.hit, t.end, t.end + 20);
        EXPECT_EQ(log.sounds, t.sounds);
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (int f = t.stopFirst; t.stopMs > 0 && f <= t.stopLast; ++f)
            stops[f] = {1, t.stopMs};
        EXPECT_EQ(log.waits, stops);
    }
}

TEST_F(Character16SpellTest, ShakeByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id;
        std::map<int, int> shake; // frame: the request it leaves (-1: not written)
    };
    const Case cases[] = {
        {321, {{44, -1}, {45, 15}, {59, 1}, {60, 45}, {89, 1}, {90, -1}}},
        {322, {{7, 0}, {8, 32}, {19, 10}, {20, 30}, {49, 1}, {50, 0}}},
        {323, {{17, -1}, {18, 28}, {52, 16}, {53, 28}, {60, 0}, {61, -1}}},
        {324, {{43, 8}, {44, 24}, {50, 0}, {51, -1}, {55, -1}, {56, 48}, {60, 40}, {75, 10}, {76, -1}}},
        {325, {{9, 0}, {10, 0}, {11, 1}, {69, 59}, {70, 20}, {79, 2}, {80, 0}}},
        {326, {{29, -1}, {30, 0}, {32, 0}, {69, 13}, {70, 10}, {79, 1}, {80, -1}}},
        {328, {{30, 0}, {69, 19}, {70, 20}, {79, 2}, {80, -1}}},
        {330, {{1, 8}, {23, 8}, {24, 8}, {31, 1}, {32, 0}}},
        {331, {{23, 8}, {25, 7}, {40, 0}}},
        {332, {{10, -1}, {50, -1}}},
        {334, {{20, -1}, {44, -1}}},
        {335, {{3, -1}, {4, 1}, {43, 10}, {44, 7}, {73, 0}, {74, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        EXPECT_EQ(ShakesByFrame(s, c.shake, -1), c.shake);
    }
}

// The full-screen boxes of a frame, as mode and parameter: the dim (alpha 210 or 220, ramped over the first and last
// ten frames), then the white additive flashes: 321 and 322 eight frames down from 80 by 10, 325 four ramps from frame
// 30 to 79 (two at once on 60 to 69) while its dim fades out, 326-329 on frames 30 to 35 (216 - 6 f); 330 never
// flashes. The strikes of 323 and 324 flash on their first five frames after arrival (40 - 8 per frame), ahead of the
// closing flash that falls from 60 by 6; 332-335 rise by 26 from frame 34 and fall from 1020 - 15 f at the impact.
TEST_F(Character16SpellTest, DimAndFlashByFrame) {
    system->skipHitStop = 1;
    using Boxes = std::vector<std::pair<int, int>>;
    constexpr int kAlpha = plat::kBlendAlpha, kAdd = plat::kBlendAdd;
    struct Case {
        int id;
        std::map<int, Boxes> boxes;
    };
    const Case cases[] = {
        {321,
         {{59, {{kAlpha, 210}}},
          {60, {{kAlpha, 210}, {kAdd, 80}}},
          {67, {{kAlpha, 210}, {kAdd, 10}}},
          {68, {{kAlpha, 210}}}}},
        {322,
         {{19, {{kAlpha, 210}}},
          {20, {{kAlpha, 210}, {kAdd, 80}}},
          {27, {{kAlpha, 210}, {kAdd, 10}}},
          {28, {{kAlpha, 210}}}}},
        {323,
         {{49, {{kAlpha, 210}, {kAdd, 32}}},
          {53, {{kAlpha, 210}, {kAdd, 0}, {kAdd, 32}}},
          {54, {{kAlpha, 210}, {kAdd, 24}, {kAdd, 60}}},
          {58, {{kAlpha, 210}, {kAdd, 36}}},
          {63, {{kAlpha, 210}, {kAdd, 6}}},
          {64, {{kAlpha, 210}}}}},
        {324,
         {{60, {{kAlpha, 210}, {kAdd, 32}}},
          {63, {{kAlpha, 210}, {kAdd, 8}}},
          {66, {{kAlpha, 210}, {kAdd, 48}}},
          {73, {{kAlpha, 210}, {kAdd, 6}}},
          {74, {{kAlpha, 210}}}}},
        {325,
         {{29, {{kAlpha, 220}}},
          {30, {{kAlpha, 220}, {kAdd, 100}}},
          {39, {{kAlpha, 220}, {kAdd, 10}}},
          {45, {{kAlpha, 220}, {kAdd, 50}}},
          {65, {{kAlpha, 220}, {kAdd, 250}, {kAdd, 75}}},
          {70, {{kAlpha, 220}, {kAdd, 128}}},
          {79, {{kAlpha, 22}, {kAdd, 20}}}}},
        {326,
         {{1, {{kAlpha, 22}}},
          {29, {{kAlpha, 220}}},
          {30, {{kAlpha, 220}, {kAdd, 36}}},
          {35, {{kAlpha, 220}, {kAdd, 6}}},
          {36, {{kAlpha, 220}}},
          {75, {{kAlpha, 198}}}}},
        {329, {{30, {{kAlpha, 220}, {kAdd, 36}}}, {33, {{kAlpha, 220}, {kAdd, 18}}}, {36, {{kAlpha, 220}}}}},
        {330, {{9, {{kAlpha, 198}}}, {12, {{kAlpha, 220}}}, {35, {{kAlpha, 198}}}}},
        {332,
         {{33, {{kAlpha, 210}}},
          {35, {{kAlpha, 210}, {kAdd, 26}}},
          {43, {{kAlpha, 210}, {kAdd, 234}}},
          {52, {{kAlpha, 210}, {kAdd, 240}}},
          {67, {{kAlpha, 210}, {kAdd, 15}}}}},
        {335,
         {{34, {{kAlpha, 210}, {kAdd, 0}}}, {43, {{kAlpha, 210}, {kAdd, 234}}}, {60, {{kAlpha, 210}, {kAdd, 120}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        for (int f = 1; f <= c.boxes.rbegin()->first; ++f) {
            const Boxes got = spelltest::ScreenBoxesOfFrame(s, f);
            if (c.boxes.count(f)) EXPECT_EQ(got, c.boxes.at(f)) << f;
        }
    }
}

TEST_F(Character16SpellTest, RecordsMarkTheirTimelines) {
    system->skipHitStop = 1;
    // Spell 321's hundred line records run full: 6 a frame living 19 frames leave 4 free on frame 22.
    {
        CSpell& s = MakeThrough(321, 21);
        EXPECT_EQ(Live(s, 0, 100), 96);
        s.Animate(22);
        EXPECT_EQ(Live(s, 0, 100), 100);
    }
    // The card of 326-329 spins fast, reflecting at either end: -551, then 25 widening, then 576 narrowing.
    for (int id : {326, 329}) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        std::vector<std::pair<int, int>> card;
        for (int f = 1; f <= 3; ++f) {
            s.Animate(f);
            card.emplace_back(s.particles.Peek(99999), s.particles.Peek(99998));
        }
        EXPECT_EQ(card, (std::vector<std::pair<int, int>>{{-551, 0}, {25, 1}, {576, 0}}));
        for (int f = 4; f <= 40; ++f)
            s.Animate(f);
        const int before = s.particles.Peek(99999);
        s.Animate(41);
        EXPECT_EQ(std::abs(s.particles.Peek(99999) - before), 30);
    }
    // The four figures of 330 and 331 fade in by 15 to 255, hold, fade by 20 and are gone after frame 32.
    for (int id : {330, 331}) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        std::vector<int> alpha;
        for (int f = 1; f <= 33; ++f) {
            s.Animate(f);
            if (f == 17 || f == 19 || f == 20 || f == 31) alpha.push_back(Field(s, 500, 11));
            if (f == 32) {
                EXPECT_EQ(Live(s, 500, 600), 0);
            }
        }
        EXPECT_EQ(alpha, (std::vector<int>{255, 255, 235, 15}));
    }
    // Strikes are never freed: 9 in 323, 8 in 324; the orb of 332-335 lives from frame 8 to frame 44.
    {
        CSpell& s323 = MakeThrough(323, 200);
        EXPECT_EQ(Live(s323, 1, 100), 9);
        CSpell& s324 = MakeThrough(324, 200);
        EXPECT_EQ(Live(s324, 1, 100), 8);
        EXPECT_EQ(Field(s324, 8, 6), 28500);
    }
    for (int id : {332, 335}) {
        SCOPED_TRACE(id);
        CSpell& s = Make(id);
        std::vector<int> orb;
        for (int f = 1; f <= 45; ++f) {
            s.Animate(f);
            if (f == 7 || f == 8 || f == 43 || f == 44) orb.push_back(Live(s, 10, 100));
        }
        EXPECT_EQ(orb, (std::vector<int>{0, 1, 1, 0}));
    }
}

// One frame's step of an own record against the frame before: 326's flake slows to 100/120 and shrinks by 5, its
// light pillar lengthens by its growth and thins to 100/105 less 4; 332's sinking orb slows to 92 %, its motes shrink
// by their divisor less 3 and its columns lengthen by 133 % and thin by 4.
TEST_F(Character16SpellTest, OwnRecordsStepByTheirRules) {
    system->skipHitStop = 1;
    using B = std::vector<int64_t>;
    ExpectRecordSteps({
        {"flake speed", 326, 2, 1, 4, [](const B& b) { return b[4] * 100 / 120; }},
        {"flake scale", 326, 2, 1, 5, [](const B& b) { return b[5] - 5; }},
        {"pillar length", 326, 31, 200, 4, [](const B& b) { return b[4] * b[7] / 100; }},
        {"pillar width", 326, 31, 200, 5, [](const B& b) { return b[5] * 100 / 105 - 4; }},
        {"orb speed", 332, 10, 10, 5, [](const B& b) { return b[5] * 92 / 100; }},
        {"mote scale", 332, 10, 5100, 7, [](const B& b) { return b[7] * 100 / b[9] - 3; }},
        {"column length", 332, 4, 5000, 4, [](const B& b) { return b[4] * 133 / 100; }},
        {"column width", 332, 4, 5000, 5, [](const B& b) { return b[5] - 4; }},
    });
}

// A tween of a real target by the curves the layers use: 0 before the start, the target from the duration on.
double TweenOf(double target, int duration, bool easeIn, double exponent, int t) {
    if (t <= 0) return 0;
    const double v =
        easeIn ? target / std::pow(duration, exponent) * std::pow(t, exponent)
               : target - target / std::pow(duration, exponent) * std::pow(std::max(duration - t, 0), exponent);
    return std::clamp(v, 0.0, target);
}

using spelltest::kQuad, spelltest::kRotated, spelltest::kTransformed, spelltest::LayerRow;
constexpr int kStandIn = 300; // the stand-in images' width and height
void ExpectLayerDraw(const spelltest::LayerDraw& d, const LayerRow& r) {
    spelltest::ExpectLayerDraw(d, r, kStandIn, kStandIn);
}

// The layers of 326 to 329 on the middle column, in draw order: the column and its glow until frame 29; from frame 30
// the ground rings, the flat circles and the column in screen-blend passes, the glow, the sign and the inner ring
// (328 and 329 add the second disc and two magic circles); the card's glow and the card at the line sinking onto the
// base line while frame 99 lasts, at the width it had before the frame's spin. The flakes, pillars, mantras and sparks
// draw into slots of their own.
TEST_F(Character16SpellTest, CardLayersByFrame) {
    system->skipHitStop = 1;
    constexpr int A = plat::kBlendAdd, L = plat::kBlendAlpha;
    constexpr double kDeg = 0.01745329, kUp = -1.5707961;
    const auto p = spelltest::ClampedParam;
    const auto rows = [&](int id, int f, double b, int width) {
        const bool grand = id >= 328;
        const double t = f - 30;
        std::vector<LayerRow> r;
        if (f <= 29) {
            r.push_back({5, true, L, p(12 * f), kQuad, 960, b, 2, 2, kUp});
            r.push_back({2, false, A, p(10 * f), kQuad, 960, b + 60, 1, 1.0 / 3, 0});
        } else {
            const double s3 = 12 + 0.2 * t, s4 = 3 + 0.015 * t, s9 = 3.5 + 0.02 * t;
            r.push_back({3, true, A, p(600 - 10 * f), kQuad, 960, b + 96, s3, s3 / 3, 0});
            r.push_back(
                {4, true, L, p(std::min(200, 540 - 6 * f)), kTransformed, 960, b + 96, s4, s4 / 3, 8 * f * kDeg});
            r.push_back({4, true, L, p(540 - 10 * f), kQuad, 960, b + 72, 2, 2.0 / 3, 0});
            r.push_back({5, true, L, p(600 - 10 * f), kQuad, 960, b, 2, 2, kUp});
            if (grand) r.push_back({14, false, A, p(480 - 8 * f), kTransformed, 960, b + 120, 6, 2, -6 * f * kDeg});
            r.push_back({2, false, A, p(600 - 10 * f), kQuad, 960, b + 60, 3, 1, 0});
            r.push_back({6, false, A, p(1200 - 30 * f), kRotated, 960, b, 1.2, 1.2, 8 * f * kDeg});
            r.push_back({3, false, A, p(600 - 10 * f), kQuad, 960, b + 60, s9, s9 / 3, 0});
            if (grand) {
                const double s13 = 3 + 0.02 * t + TweenOf(6, 60, true, 2, f - 30);
                const double s14 = 4.5 + 0.03 * t + TweenOf(8, 60, true, 2, f - 30);
                r.push_back({15, false, A, p(450 - 5 * f), kTransformed, 960, b + 60, s13, s13 / 3, 8 * f * kDeg});
                r.push_back({15, false, A, p(450 - 5 * f), kTransformed, 960, b + 60, s14, s14 / 3, -8 * f * kDeg});
            }
        }
        if (f <= 99) {
            const double c = b - 400 + std::trunc(TweenOf(400, 44, false, 3, f));
            const int g = p(f < 30 ? 15 * f : 600 - 10 * f);
            r.push_back({2, false, A, g, kQuad, 960, c, 1, 1, 0});
            if (f >= 30) r.push_back({0, false, L, p(495 - 8 * f), kTransformed, 960, c, width / 1000.0, 1, 0});
            r.push_back({0, false, A, g, kTransformed, 960, c, width / 1000.0, 1, 0});
        }
        return r;
    };
    struct Case {
        int id, frame;
    };
    const Case cases[] = {{326, 2},  {326, 20}, {326, 30}, {326, 43}, {326, 60}, {326, 100}, {327, 35},
                          {328, 29}, {328, 30}, {328, 50}, {328, 75}, {329, 40}, {329, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = MakeThrough(c.id, 1);
        spelltest::StandInEverySlot(s, kStandIn, kStandIn);
        for (int f = 2; f < c.frame; ++f)
            s.Animate(f);
        const int width = s.particles.Peek(99999);
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, c.frame))
            if (d.slot == 0 || (d.slot >= 2 && d.slot <= 6) || d.slot == 14 || d.slot == 15) got.push_back(d);
        const std::vector<LayerRow> want = rows(c.id, c.frame, s.TargetBaseY(), width);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "draw " << i);
            ExpectLayerDraw(got[i], want[i]);
        }
    }
}

// Spell 330's three layers over one target, first of its draws into slots 0 and 1: the large glow, the ground circle
// turning flat in a screen-blend pass, the small glow; the orbit balls' halos follow in slot 1, additive at 128.
TEST_F(Character16SpellTest, Spell330LayersByFrame) {
    system->skipHitStop = 1;
    constexpr int A = plat::kBlendAdd;
    constexpr double kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    for (int f : {2, 9, 10, 20, 40, 60}) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        CSpell& s = MakeThrough(330, 1);
        spelltest::StandInEverySlot(s, kStandIn, kStandIn);
        for (int g = 2; g < f; ++g)
            s.Animate(g);
        const double x = s.TargetX(), y = s.TargetY(), sc = 1.5 + 0.01 * f;
        const std::vector<LayerRow> want = {
            {1, false, A, p(f <= 9 ? 12 * f : 180 - 6 * f), kRotated, x, y - 100, 6, 6, 0},
            {0, true, A, p(f <= 9 ? 30 * f : 400 - 10 * f), kTransformed, x, y + 60, sc, sc / 3,
             TweenOf(1200, 40, false, 4, f) * kDeg},
            {1, false, A, p(f <= 9 ? 25 * f : 315 - 6 * f), kRotated, x, y - 100, 4, 4, 0},
        };
        std::vector<spelltest::LayerDraw> got;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
            if (d.slot <= 1) got.push_back(d);
        ASSERT_GE(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "draw " << i);
            if (i < want.size()) {
                ExpectLayerDraw(got[i], want[i]);
                continue;
            }
            EXPECT_EQ(got[i].slot, 1);
            EXPECT_EQ(std::pair(got[i].e.blendMode, got[i].e.blendParam), std::pair(A, 128));
        }
    }
}

// A strike in flight (ages 10 to 19) sheds its sparks along its line: each heads exactly along the line angle, and
// only its turn per frame is random. On frame 10 the first strike of 323 is the only one shedding: 8 + 4 sparks.
TEST_F(Character16SpellTest, StrikeSparksHeadAlongTheLine) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(323, 10);
    const int lineAngle = Field(s, 1, 12);
    ASSERT_EQ(Live(s, 8000, 10000), 12);
    for (int record = 8000; record < 8012; ++record) {
        SCOPED_TRACE(record);
        // The update after the spawn has turned each spark by its step once.
        EXPECT_EQ(Field(s, record, glow::kDirection) - Field(s, record, glow::kDirectionStep), lineAngle);
        EXPECT_LE(std::abs(Field(s, record, glow::kDirectionStep)), record < 8008 ? 120 : 40);
    }
}

// The battle calls on until the player closes the action.
TEST_F(Character16SpellTest, FarPastTheEndOnlyLastingRecordsStay) {
    system->skipHitStop = 1;
    plat::SeedRand(1);
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        spelltest::ExpectRunsFarPastTheEnd(s, t.hit, t.end);
        int blend = 0, param = 0;
        plat::GetDrawBlendMode(&blend, &param);
        EXPECT_EQ(blend, plat::kBlendNone);
        EXPECT_EQ(param, 255);
        // Every glow, mote and column has faded and freed itself; what is never freed stays: the strikes, spell
        // 325's pillars and rings (its sparks and mantras stand still from frame 70), the fog of 330 and 331.
        EXPECT_EQ(Live(s, 5000, 10000), 0);
        if (t.id == 325) {
            EXPECT_EQ(Live(s, 1000, 1100), 40);
            EXPECT_EQ(Live(s, 10, 100), 26);
            continue;
        }
        const int kept = t.id == 323 ? 9 : t.id == 324 ? 8 : t.id == 330 || t.id == 331 ? 69 : 0;
        EXPECT_EQ(Live(s, 0, 5000), kept);
    }
}

} // namespace
