// Character 24's spell classes as the battle builds them: their timelines (impact, end, dim, sounds, hit stops,
// shakes), a few counts of live records.
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"
#include "tests/spells/StandInImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {
    "rush001_1.mp3",      "charge001.mp3",      "light006_1.mp3", "blast003_1.mp3",     "bash006.mp3",
    "bash002.mp3",        "light002.mp3",       "blast001.mp3",   "bomb001_1.ogg",      "rush003_1.mp3",
    "rush003_2.mp3",      "zp_wix_001.mp3",     "magic009_1.ogg", "diffusion001_1.mp3", "diffusion001_2.mp3",
    "diffusion001_3.mp3", "diffusion001_4.mp3", "curse002_1.ogg", "charge002.mp3",      "blast002.mp3",
    "magic008_1.mp3",     "light002_1.mp3",     "bash004_1.mp3",  "impact005.mp3",      "light009_1w.mp3",
    "thunder003.mp3",     "buff004.ogg",        "buff006.mp3",    "fire001.ogg",        "charge006.mp3",
    "light003.mp3",       "light001_3.mp3",     "buff002.ogg",    "buff003.ogg",        "hl002.ogg",
    "water004_1.mp3",     "light005_1.mp3",
};

constexpr int kCaster = 24;

class Character24SpellTest : public spelltest::SpellGroupTest {
protected:
    Character24SpellTest() : SpellGroupTest("character24_spells", kSoundNames) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCaster);
        Member(0, kCaster);
        Enemy(12);
        Act(0, kCaster, 12);
    }
};

struct Timeline {
    int id, hit, end, dim;
    std::map<int, std::vector<int>> sounds;       // frame: slots played
    std::vector<std::tuple<int, int, int>> stops; // first..last frames of 1 wait each, of ms
};

const std::map<int, std::vector<int>> kGatherSounds = {{1, {0, 1}}};
const Timeline kTimelines[] = {
    {481, 20, 64, 220, {{1, {1, 2}}, {16, {0}}}, {{20, 23, 50}}},
    {482, 60, 100, 220, {{1, {1, 2}}, {16, {0}}, {32, {3}}, {60, {4, 5}}}, {{20, 23, 50}, {54, 58, 35}, {64, 67, 50}}},
    {483, 70, 120, 230, {{1, {1, 2, 6}}, {16, {0}}, {32, {3, 8}}, {60, {4, 5, 7}}}, {{65, 69, 50}, {75, 78, 67}}},
    {484, 20, 64, 220, {{1, {1, 2}}, {16, {0}}}, {{20, 23, 50}}},
    {485, 30, 76, 220, {{1, {1, 2, 3}}, {16, {0, 4}}}, {{20, 23, 50}}},
    {486, 20, 60, 220, {{1, {0, 2, 10}}, {20, {1, 3}}}, {{21, 26, 50}}},
    {487, 20, 60, 220, {{1, {0, 2, 10}}, {20, {1, 3}}, {30, {4, 5}}}, {{21, 25, 50}, {29, 33, 50}}},
    {488, 24, 60, 220, {{1, {0, 2, 10}}, {20, {1, 3, 6, 8}}, {30, {4, 5, 7, 9}}}, {{20, 25, 35}, {29, 33, 50}}},
    {489, 12, 60, 220, {{1, {0}}}, {{13, 18, 35}}},
    {490, 12, 60, 220, {{1, {0}}}, {{13, 18, 35}}},
    {491, 12, 44, 210, kGatherSounds, {}},
    {492, 12, 44, 210, kGatherSounds, {}},
    {493, 12, 44, 210, kGatherSounds, {}},
    {499, 30, 70, 220, {{1, {11, 12, 13}}, {30, {1, 2, 3, 14, 15}}}, {{32, 36, 35}}},
};

TEST_F(Character24SpellTest, ImpactEndDimSoundsAndHitStopsByFrame) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        const spelltest::FrameLog log = spelltest::RunFrames(s, t.hit, t.end, t.end + 10);
        EXPECT_EQ(log.sounds, t.sounds);
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (const auto& [first, last, ms] : t.stops)
            for (int f = first; f <= last; ++f)
                stops[f] = {1, ms};
        EXPECT_EQ(log.waits, stops);
        // The veil is the frame's first box: full strength from frame 10 to ten frames before the end.
        CSpell& fresh = Make(t.id);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        fresh.Animate(20);
        const auto boxes = testsupport::LoggedOps("DrawBox");
        plat::EnableDrawLog(false);
        plat::ClearDrawLog();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0].blendParam, t.dim);
    }
}

TEST_F(Character24SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request (12345: left alone)
    };
    const Case cases[] = {
        {481, {{7, 0}, {8, 30}, {37, 30}, {38, 30}, {39, 27}, {47, 3}, {48, 0}, {60, 0}}},
        {482, {{47, 3}, {48, 0}, {49, 2}, {59, 22}, {60, 60}, {89, 2}, {90, 0}}},
        {483, {{1, 30}, {7, 30}, {8, 0}, {9, 0}, {10, 0}, {69, 59}, {70, 80}, {109, 2}, {110, 0}}},
        {484, {{7, 0}, {8, 30}, {38, 30}, {47, 3}, {48, 0}}},
        {485, {{7, 0}, {8, 40}, {47, 40}, {48, 20}, {67, 1}, {68, 0}}},
        {486, {{16, 12345}, {17, 46}, {39, 2}, {40, 12345}}},
        {487, {{16, 12345}, {17, 38}, {24, 24}, {25, 80}, {44, 4}, {45, 12345}}},
        {488, {{24, 24}, {25, 100}, {49, 4}, {50, 12345}}},
        {489, {{9, 12345}, {10, 3}, {49, 16}, {50, 12345}}},
        {491, {{1, 8}, {23, 8}, {24, 8}, {25, 7}, {31, 1}, {32, 0}, {44, 0}}},
        {499, {{1, 12345}, {29, 12345}, {30, 10}, {31, 9}, {48, 1}, {49, 0}, {50, 12345}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, 12345), want);
    }
}

// Live records after a frame: a shine and twenty fan rays two frames into the rays (481, 484), a band every third
// frame (484); the two bolts of frame 16 burst on frame 20 (481) or shed sparks from frame 23 (484),
// 485's rising glows from frame 16, 482's one orb from frame 40 to the end;
// one mote a frame that soon shrinks away, fog never freed, six lines a frame living 19
// frames, and 499's forty wave rings of frames 30 to 34.
TEST_F(Character24SpellTest, RecordCountsOfTheSpawns) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, first, end, min, max;
    };
    const Case cases[] = {
        {481, 19, 4000, 6000, 0, 0},     {481, 20, 4000, 6000, 1, 2000}, {481, 17, 1, 100, 2, 2},
        {482, 39, 1200, 1300, 0, 0},     {482, 99, 1200, 1300, 1, 1},    {491, 1, 200, 300, 1, 1},
        {491, 23, 1, 200, 69, 69},       {491, 44, 1, 200, 69, 69},      {492, 3, 300, 500, 18, 18},
        {493, 19, 300, 500, 108, 108},   {493, 40, 300, 500, 0, 0},      {499, 29, 10, 200, 0, 0},
        {499, 34, 10, 200, 40, 40},      {499, 30, 200, 300, 6, 6},      {499, 29, 5000, 6000, 8, 8},
        {481, 13, 1000, 1200, 21, 21},   {484, 17, 5100, 5300, 21, 21},  {484, 22, 3000, 4000, 0, 0},
        {484, 23, 3000, 4000, 160, 160}, {484, 23, 4000, 5000, 24, 24},  {484, 17, 5000, 5100, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame << " records " << c.first);
        const CSpell& s = MakeThrough(c.id, c.frame);
        const int live = Live(s, c.first, c.end);
        EXPECT_GE(live, c.min);
        EXPECT_LE(live, c.max);
    }
}

// The storm's rays as spawned on frame 22 and advanced once, rebuilt from that frame's random draws: the shine (kind
// A, the first spawn of the frame, so the lowest new record) and the first of the ten fan rays (kind B) after it.
// RandomSigned(n) is n less R(2n).
TEST_F(Character24SpellTest, StormRaysTakeTheirSpawnNumbers) {
    system->skipHitStop = 1;
    CSpell& s = Make(481);
    const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, 22);
    const std::vector<int> kindA = {1000, 4, 35999, 200, 200, 13, 40}, kindB = {2400, 200, 35999, 16, 120, 2, 40};
    ASSERT_GE(draws.size(), 14u);
    std::vector<int> r, bounds;
    for (size_t i = 0; i < 14; ++i) {
        bounds.push_back(draws[i].bound);
        r.push_back(draws[i].result);
    }
    std::vector<int> want = kindA;
    want.insert(want.end(), kindB.begin(), kindB.end());
    ASSERT_EQ(bounds, want);
    std::vector<int> fresh;
    for (int i = 1000; i < 1200; ++i)
        if (Field(s, i, PARTICLE_AGE) == 2) fresh.push_back(i);
    ASSERT_EQ(fresh.size(), 11u);
    struct Ray {
        int width, height, angle, alpha, peak, alphaStep, widthStep;
    };
    const auto expect = [&](int record, const Ray& w) {
        SCOPED_TRACE(testing::Message() << "ray " << record);
        EXPECT_EQ(std::pair(Field(s, record, 1), Field(s, record, 2)), std::pair(s.TargetX() * 100, -21600));
        EXPECT_EQ(Field(s, record, 3), w.width + w.widthStep);
        EXPECT_EQ(Field(s, record, 4), w.height);
        EXPECT_EQ(Field(s, record, 5), w.angle);
        EXPECT_EQ(std::tuple(Field(s, record, 8), Field(s, record, 9), Field(s, record, 10)),
                  std::tuple(w.alpha + w.alphaStep, w.peak, 0));
        EXPECT_EQ(std::pair(Field(s, record, 11), Field(s, record, 12)), std::pair(w.alphaStep, w.widthStep));
    };
    expect(fresh[0], {1000 + r[0], 6 + (22 - 16) / 2 + r[1], r[2] + 100 - r[3], 0, 200 + r[4], 13 + r[5], 20 - r[6]});
    expect(fresh[1], {400 + 20 * (22 - 16) + r[7], 1 + r[8], r[9] + 8 - r[10], 20, 60 + r[11], 10 + r[12], 20 - r[13]});
}

// 483's moon comes down 40 pixels a frame and reaches the target's base point on the frame before the impact's draw.
TEST_F(Character24SpellTest, MoonReachesTheBasePointForTheImpact) {
    system->skipHitStop = 1;
    for (const auto& [frame, distance] :
         {std::pair{10, 236000}, std::pair{68, 4000}, std::pair{69, 0}, std::pair{119, 0}}) {
        const CSpell& s = MakeThrough(483, frame);
        EXPECT_EQ(Field(s, 1200, 3), distance) << frame;
    }
}

// 482's orb, made on frame 40 2400 pixels above the target's base point, falls 120 pixels a frame and stays on the
// base point from the end of frame 59, so the impact frame 60 draws it landed; its glow fades by 20 a frame from the
// draw of frame 61.
TEST_F(Character24SpellTest, OrbOf482LandsOnTheHitFrame) {
    system->skipHitStop = 1;
    struct Case {
        int frame, age, distance, alpha;
    };
    for (const Case& c : {Case{40, 2, 228000, 255}, Case{58, 20, 12000, 255}, Case{59, 21, 0, 255},
                          Case{60, 22, 0, 235}, Case{99, 61, 0, -545}}) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        const CSpell& s = MakeThrough(482, c.frame);
        EXPECT_EQ(Field(s, 1200, 0), c.age);
        EXPECT_EQ(Field(s, 1200, 1), s.TargetX() * 100);
        EXPECT_EQ(Field(s, 1200, 2), s.TargetY() * 100);
        EXPECT_EQ(Field(s, 1200, 3), c.distance);
        EXPECT_EQ(Field(s, 1200, 6), -9000);
        EXPECT_EQ(Field(s, 1200, 8), 1000);
        EXPECT_EQ(Field(s, 1200, 12), c.alpha);
    }
}

// The falling streaks of 486 to 488 are size x stretch / 100 / 200 wide in real numbers: on a 2000-pixel-wide image
// the fraction a whole-number division drops is up to 10 pixels. They fall turned a quarter, so their width runs
// down the screen.
TEST_F(Character24SpellTest, FallingStreaksKeepTheirWholeWidth) {
    system->skipHitStop = 1;
    constexpr int kStreak = 20;
    for (int id : {486, 487, 488}) {
        SCOPED_TRACE(id);
        CSpell& s = MakeThrough(id, 1);
        spelltest::StandInEverySlot(s, 2000, 4);
        // No streak is made after frame 36: the live ones before frame 38 are the ones it draws, in record order.
        for (int f = 2; f <= 37; ++f)
            s.Animate(f);
        std::vector<double> want;
        for (int i = 1000; i < 1500; ++i)
            if (Field(s, i, 0) > 0) want.push_back(2000.0 * Field(s, i, 7) * Field(s, i, 13) / 100 / 200);
        ASSERT_GE(want.size(), 10u);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        s.Animate(38);
        std::vector<double> got;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.image == s.images[kStreak] && e.op == "DrawModiGraph" && e.ints.size() >= 8) {
                const auto [low, high] = std::minmax({e.ints[1], e.ints[3], e.ints[5], e.ints[7]});
                got.push_back(high - low);
            }
        plat::EnableDrawLog(false);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], want[i], 2.0) << "streak " << i;
    }
}

// The image files the light storms, the circles, the wards and the return load on frame 1, one load per slot: no image
// files stand in the test folder, so every load reports its path as missing.
TEST_F(Character24SpellTest, SpellsLoadTheirOwnImageFiles) {
    const std::vector<std::string> plain = {"CLine01_CY", "Blur01_BL",  "Spark01_CY",      "Spark02_WH",  "CLine02_PU",
                                            "CLine02_BL", "SRing01_BL", "Blur01_PU",       "SRing01B_BL", "Shine01_BL",
                                            "Moon01_OR",  "Blur01_YE",  "MagicCircle03_YE"};
    std::vector<std::string> orb = plain;
    orb.insert(orb.end(), {"SRing02Big_YE", "Blur01_BR"});
    const std::vector<std::string> moon = {
        "CLine01_RE",       "Blur01_RE",     "Spark01_PI",  "Spark02_WH",     "CLine02_RE",    "CLine02_PI",
        "SRing01_RE",       "Blur01_PU",     "SRing01B_RE", "Shine01_PI",     "Moon01_OR",     "Blur01_YE",
        "MagicCircle03_YE", "SRing02Big_YE", "Blur01_BR",   "SlashMoon02_PI", "SlashMoon02_RE"};
    // The two wards differ in their colours only; the mandala, crescent and spark cores are the same files.
    const std::vector<std::string> moonWard = {"Card02_PI",  "Blur01_PI", "SRing02_PI", "Mandara_24Omberly_01_OR",
                                               "Line02_PU",  "Moon01_OR", "Line02_PI",  "Blur01_PI",
                                               "Spark01_PU", "Spark02_WH"};
    const std::vector<std::string> sunWard = {"Card02_PU",  "Blur01_BL", "SRing02_PU", "Mandara_24Omberly_01_OR",
                                              "Line02_BL",  "Moon01_OR", "Line02_PU",  "Blur01_BL",
                                              "Spark01_PU", "Spark02_WH"};
    const std::vector<std::string> comeback = {"Blur01_CY",  "Spark01_YE",   "Spark02_WH", "Ring02_CY",
                                               "CLine01_CY", "Bubble02_SP1", "Blur01_CY",  "Wave02_CY",
                                               "Wave01B_CY", "Blur01_YE",    "CLight01_CY"};
    // The circles of 486 to 488: 487 in red and pink, 488 with its petals, clock face and gears.
    const std::vector<std::string> turning = {"Blur01_PU",  "Spark01_BL",      "Spark02_WH", "CLine02_PU",
                                              "CLine02_BL", "Blur01_PU",       "Blur01_PU",  "MagicCircle01_PU",
                                              "CLine01_BL", "MagicCircle03_PU"};
    const std::vector<std::string> binding = {"Blur01_RE",  "Spark01_PI",      "Spark02_WH", "CLine02_PI",
                                              "CLine02_RE", "Blur01_PI",       "Blur01_RE",  "MagicCircle01_RE",
                                              "CLine01_PI", "MagicCircle03_RE"};
    const std::vector<std::string> clock = {"Blur01_PU",  "Spark01_BL",       "Spark02_WH",     "CLine02_PU",
                                            "CLine02_PI", "Blur01_PU",        "Blur01_PU",      "Petal05_PI",
                                            "CLine01_BL", "MagicCircle03_PU", "Clockface01_PU", "Gear01_PU"};
    struct Case {
        int id;
        const std::vector<std::string>* files;
    };
    for (const Case& c :
         {Case{481, &plain}, Case{482, &orb}, Case{483, &moon}, Case{486, &turning}, Case{487, &binding},
          Case{488, &clock}, Case{489, &moonWard}, Case{490, &sunWard}, Case{499, &comeback}}) {
        SCOPED_TRACE(c.id);
        std::vector<std::string> loaded = spelltest::FailedLoads("Content/img1/", [&] { MakeThrough(c.id, 1); });
        std::vector<std::string> want;
        for (const std::string& name : *c.files)
            want.push_back("Content/img1/Spell/" + name + ".png");
        std::sort(loaded.begin(), loaded.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(loaded, want);
    }
}

// The circling emitters of 486 to 488, read back after their first update: emitter A (six a frame from frame 1)
// starts 60 degrees apart at radius 24000 and turns back 6 degrees a frame, rising by the spell's own rise (486 with a
// radius percent of 102 + random 0..2); emitter B of 487 and 488 (from frame 6, after A's six of that frame) starts
// half a step further back and turns the other way, rising 320 with a percent of 106; 486 has no emitter B.
TEST_F(Character24SpellTest, ClockEmittersStartOnTheirCircles) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame, first;
        int angle0, angleStep, percentLow, percentHigh, rise;
    };
    const Case cases[] = {
        {486, 1, 500, 0, -600, 102, 104, 800},    {487, 1, 500, 0, -600, 102, 102, 1000},
        {488, 1, 500, 0, -600, 102, 102, 1000},   {487, 6, 536, -3000, 600, 106, 106, 320},
        {488, 6, 536, -3000, 600, 106, 106, 320}, {486, 6, 530, 0, -600, 102, 104, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        const CSpell& s = MakeThrough(c.id, c.frame);
        const int sign = c.angleStep < 0 ? 1 : -1;
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(k);
            const auto field = [&](int f) { return s.particles.Peek((c.first + k) * SPELL_PARTICLE_INTS + f); };
            EXPECT_EQ(field(0), 2);
            EXPECT_EQ(field(1), s.TargetX() * 100);
            EXPECT_EQ(field(2), (s.TargetY() - 80) * 100);
            EXPECT_GE(field(4), c.percentLow);
            EXPECT_LE(field(4), c.percentHigh);
            EXPECT_EQ(field(3), 24000 * field(4) / 100);
            EXPECT_EQ(field(5), sign * 6000 * k + c.angle0 + c.angleStep);
            EXPECT_EQ(field(6), c.angleStep);
            EXPECT_GE(field(12), 400 - 15);
            EXPECT_LE(field(12), 600 - 15);
            EXPECT_EQ(field(13), -15);
            EXPECT_EQ(field(14), c.rise);
        }
        if (c.id == 486) EXPECT_EQ(Live(s, c.first + 6, 1000), 0);
    }
}

// The ground circle of 486 to 488 under the target, flattened to a third and turning 8 degrees a frame: it grows from
// 1 by 0.01 a frame, rises by 20 a frame to frame 19 and fades from P = 300 (488: 400) by 15 a frame from frame 20, so
// it is gone from frame 40 (488: 47); from frame 28 two wider copies spread from 3 by 0.88 a frame. 488 adds its clock
// face turning 12 degrees a frame and, in a screen-blend pass, two pairs of gears turning 6 degrees either way.
TEST_F(Character24SpellTest, ClockCirclesByFrame) {
    system->skipHitStop = 1;
    using spelltest::kTransformed, spelltest::LayerRow;
    constexpr int kSize = 300, A = plat::kBlendAdd;
    constexpr double kDeg = 0.01745329;
    const auto p = spelltest::ClampedParam;
    for (const auto& [id, fade] : {std::pair{486, 300}, std::pair{487, 300}, std::pair{488, 400}})
        for (int f : {2, 13, 19, 20, 23, 28, 29, 39, 40, 46, 47}) {
            SCOPED_TRACE(testing::Message() << id << " frame " << f);
            CSpell& s = MakeThrough(id, f - 1);
            spelltest::StandInEverySlot(s, kSize, kSize);
            const double x = s.TargetX(), y = s.TargetY(), grow = 1 + 0.01 * f;
            const int param = p(f < 20 ? 20 * f : fade - 15 * (f - 20));
            std::vector<LayerRow> want = {{30, false, A, param, kTransformed, x, y, grow, grow / 3, 8 * f * kDeg}};
            if (f >= 28)
                for (int i = 0; i < 2; ++i) {
                    const double wide = 3 + 0.88 * (f - 28);
                    want.push_back({30, false, A, param, kTransformed, x, y, wide, wide / 3, 8 * f * kDeg});
                }
            if (id == 488) {
                want.push_back({31, false, A, param, kTransformed, x, y, grow, grow / 3, 12 * f * kDeg});
                for (const auto& [base, step, turn] : {std::tuple{3.0, 0.03, 6}, std::tuple{4.0, 0.04, -6}})
                    for (int i = 0; i < 2; ++i)
                        want.push_back({32, true, A, param, kTransformed, x, y, base + step * f, (base + step * f) / 3,
                                        turn * f * kDeg});
            }
            std::vector<spelltest::LayerDraw> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, f))
                if (d.slot >= 30 && d.slot <= 32) got.push_back(d);
            spelltest::ExpectLayerDraws(got, want, kSize, kSize);
        }
}

// 499's bubble falls onto the target from 480 pixels above it, easing in over 30 frames (480 / 900 x f squared,
// truncated), under additive 25 f: the bubble (slot 12) at scale 0.1, then its glow (slot 13) at 0.33; it is drawn
// for the last time on frame 29, 32 pixels above the target.
TEST_F(Character24SpellTest, ReturnBubbleFallsOntoTheTarget) {
    system->skipHitStop = 1;
    struct Case {
        int frame, above; // pixels above the target's slot position; 0: not drawn
    };
    for (const Case c : {Case{4, 472}, Case{10, 427}, Case{29, 32}, Case{30, 0}}) {
        SCOPED_TRACE(c.frame);
        for (const auto& [slot, scale] : {std::pair(12, 0.1), std::pair(13, 0.33)}) {
            SCOPED_TRACE(slot);
            CSpell& at = MakeThrough(499, c.frame - 1);
            spelltest::StandInImage image(at, slot);
            const std::vector<plat::DrawLogEntry> draws = image.Draws(c.frame);
            if (c.above == 0) {
                EXPECT_TRUE(draws.empty());
                continue;
            }
            ASSERT_EQ(draws.size(), 1u);
            const plat::DrawLogEntry& e = draws[0];
            ASSERT_EQ(e.op, "DrawRotaGraph");
            EXPECT_EQ(e.ints, (std::vector<int>{at.TargetX(), at.TargetY() - c.above, 1, 0}));
            EXPECT_NEAR(e.reals[0], scale, 1e-9);
            EXPECT_EQ(e.reals[1], 0.0);
            if (c.frame <= 10)
                EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAdd, 25 * c.frame));
        }
    }
}

// The wards' four orbs of frame 10 (records 200 on) circle the target's base point on a flattened orbit while they
// climb: read back after each update, a quarter turn apart from -75 degrees, each turning back by trunc(age^1.64)
// tenths of a degree and rising 2 pixels, fading by 20 from 500.
TEST_F(Character24SpellTest, WardOrbsCircleUpFromTheTarget) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame;
        std::vector<int> orb; // age, x and y from the base point, radius, angle of orb 0, size, alpha, rise
    };
    const Case cases[] = {
        {489, 10, {2, 0, -200, 24000, -753, 500, 480, -2400}},
        {490, 11, {3, 0, -400, 24000, -759, 500, 460, -2400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        const CSpell& s = MakeThrough(c.id, c.frame);
        ASSERT_EQ(Live(s, 200, 300), 4);
        for (int k = 0; k < 4; ++k) {
            const int r = 200 + k;
            const std::vector<int> orb = {Field(s, r, 0),
                                          Field(s, r, 1) - s.TargetCenterX() * 100,
                                          Field(s, r, 2) - s.TargetY() * 100,
                                          Field(s, r, 3),
                                          Field(s, r, 4) - 900 * k,
                                          Field(s, r, 6),
                                          Field(s, r, 7),
                                          Field(s, r, 8)};
            EXPECT_EQ(orb, c.orb) << "orb " << k;
        }
    }
}

// The fixed layers of the gathering spells 491 to 493 above their target: a large glow 100 pixels up and a smaller
// one 140 up (slot 1, before the motes' halos), and the sigil 140 up growing from 0.4 (slot 20), each rising on
// frames 1 to 9 and fading from frame 10; the smaller glow still shows on the last frame, 44.
TEST_F(Character24SpellTest, GatherGlowsAndSigilByFrame) {
    system->skipHitStop = 1;
    const auto p = spelltest::ClampedParam;
    const auto ramp = [&](int f, int rise, int base, int fall) { return p(f < 10 ? rise * f : base - fall * f); };
    for (int id : {491, 492, 493})
        for (int frame : {2, 9, 10, 29, 30, 35, 36, 44}) {
            SCOPED_TRACE(testing::Message() << id << " frame " << frame);
            CSpell& s = MakeThrough(id, 1);
            spelltest::StandInEverySlot(s);
            for (int f = 2; f < frame; ++f)
                s.Animate(f);
            std::map<int, std::vector<plat::DrawLogEntry>> got;
            for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, frame))
                got[d.slot].push_back(d.e);
            const int tx = s.TargetX(), ty = s.TargetY();
            const struct {
                int slot, dy, param;
                double scale;
            } want[] = {{1, -100, ramp(frame, 12, 180, 6), 6.0},
                        {1, -140, ramp(frame, 25, 315, 6), 4.0},
                        {20, -140, ramp(frame, 25, 355, 10), 0.4 + 0.004 * frame}};
            ASSERT_GE(got[1].size(), 2u);
            ASSERT_EQ(got[20].size(), 1u);
            for (size_t i = 0; i < std::size(want); ++i) {
                const plat::DrawLogEntry& e = got[want[i].slot][want[i].slot == 1 ? i : 0];
                ASSERT_EQ(e.op, "DrawRotaGraph") << i;
                EXPECT_EQ(e.ints, (std::vector<int>{tx, ty + want[i].dy, 1, 0})) << i;
                EXPECT_NEAR(e.reals[0], want[i].scale, 1e-9) << i;
                EXPECT_EQ(e.reals[1], 0.0) << i;
                EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAdd, want[i].param)) << i;
            }
        }
}

} // namespace
