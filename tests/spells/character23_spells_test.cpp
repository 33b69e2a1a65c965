// Character 23's spell classes 461 to 470 as the battle builds them: their timelines (impact, end, dim, sounds, hit
// stops, shakes), the shared ray and orb records, a few counts of live records, the fields of the frost records.
#include "spells/SpellToolkit.h"
#include "spells/effects/strikes/BoltRecords.h"
#include "system/Angles.h"
#include "tests/spells/SpellGroupTest.h"
#include "tests/spells/StandInImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

constexpr const char* kSoundNames[] = {
    "light005_1.mp3", "light006_2.mp3", "bash006.mp3",    "fall001.mp3",    "fire005.mp3",  "ice002_1.ogg",
    "impact005.mp3",  "bash007.ogg",    "light008_2.mp3", "light007_2.mp3", "blast001.mp3", "water001.mp3",
    "magic006.mp3",   "light001_1.mp3", "stab002_1.mp3",  "water005_1.mp3", "magic008_2s",  "zp_bel_002.mp3",
    "wind005.mp3",    "blast003.mp3",   "buff004a.ogg",   "buff002.ogg",    "buff003.ogg",  "hl002.ogg",
    "hl001.ogg",      "light008.mp3",   "curse008.mp3",   "00022.ogg",      "00021_2.ogg",  "00021_1.ogg",
    "00023.ogg",      "00023_1.ogg",
};

constexpr int kCaster = 23;

class Character23SpellTest : public spelltest::SpellGroupTest {
protected:
    Character23SpellTest() : SpellGroupTest("character23_spells", kSoundNames) {}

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

const std::map<int, std::vector<int>> kMandalaSounds = {{1, {0, 2, 3}}, {6, {1}}, {12, {2}}, {24, {4}}};
const Timeline kTimelines[] = {
    {461, 18, 50, 210, {{1, {3}}, {18, {0, 1, 2}}}, {{20, 23, 50}}},
    {462,
     54,
     90,
     220,
     {{1, {3}}, {12, {0, 1, 2, 4}}, {18, {3}}, {30, {0, 1, 2, 5}}, {44, {3}}, {54, {0, 1, 4, 6, 7, 8, 9, 10}}},
     {{20, 22, 35}, {30, 32, 35}, {43, 48, 35}, {56, 60, 50}}},
    {463, 16, 64, 210, {{1, {0, 1, 2, 3}}}, {{4, 10, 35}}},
    {464, 16, 60, 220, {{1, {0, 1, 2, 3, 4}}}, {{11, 15, 18}}},
    {465, 16, 72, 220, {{1, {0, 1}}}, {{12, 16, 35}}},
    {466, 36, 92, 220, {{1, {2}}, {6, {2}}, {11, {2}}, {16, {2}}, {20, {0, 1, 3}}}, {{32, 36, 35}}},
    {467, 16, 48, 220, {{1, {0, 1, 2, 3, 4, 5}}}, {{16, 20, 35}}},
    {468, 16, 48, 220, {{1, {0, 1, 2, 3, 4, 5}}}, {{16, 20, 35}}},
    {469, 20, 52, 210, kMandalaSounds, {}},
    {470, 20, 52, 210, kMandalaSounds, {}},
};

TEST_F(Character23SpellTest, ImpactEndDimSoundsAndHitStopsByFrame) {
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
        fresh.Animate(30);
        const auto boxes = testsupport::LoggedOps("DrawBox");
        plat::EnableDrawLog(false);
        plat::ClearDrawLog();
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0].blendParam, t.dim);
    }
    system->skipHitStop = 1;
    CSpell& s = Make(462);
    const plat::Stats before = plat::GetStats();
    for (int f = 1; f <= 90; ++f)
        s.Animate(f);
    EXPECT_EQ(plat::GetStats().waitCalls, before.waitCalls);
}

// The beams 467 and 468 share one loader: the exposure's halo, motes, streaks and last sound are its own, the cores
// and the other sounds the same, each in its slot and in this order.
TEST_F(Character23SpellTest, BeamsLoadTheirOwnFilesBySlot) {
    using Files = std::vector<std::pair<int, std::string>>;
    const Files shared = {
        {0, "buff004a.ogg"}, {1, "buff002.ogg"}, {2, "buff003.ogg"}, {3, "hl002.ogg"}, {4, "hl001.ogg"}};
    struct Case {
        int id;
        Files images;
        std::string lastSound;
    };
    const Case cases[] = {
        {467,
         {{10, "Blur01_PH"}, {11, "Spark01_PU"}, {12, "Spark02_WH"}, {30, "Fog03_PH"}, {40, "CLine01_PH"}},
         "light008.mp3"},
        {468,
         {{10, "Blur01_PU"}, {11, "Spark01_PU"}, {12, "Spark02_WH"}, {30, "Fog03_PI"}, {40, "CLine01_BL"}},
         "curse008.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Files sounds = shared;
        sounds.emplace_back(5, c.lastSound);
        spelltest::ExpectFirstFrameLoads(Make(c.id), c.images, sounds);
    }
}

TEST_F(Character23SpellTest, ShakeRequestsByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request (12345: left alone)
    };
    const Case cases[] = {
        {461, {{7, 0}, {8, 0}, {15, 14}, {16, 40}, {35, 2}, {36, 0}}},
        {462, {{15, 12345}, {16, 40}, {26, 40}, {39, 14}, {40, 0}, {53, 26}, {54, 60}, {83, 2}, {84, 12345}}},
        {463, {{5, 12345}, {6, 0}, {15, 27}, {16, 32}, {35, 32}, {36, 32}, {51, 2}, {52, 12345}}},
        {464, {{9, 0}, {10, 24}, {29, 24}, {30, 24}, {37, 3}, {38, 0}}},
        {465, {{1, 0}, {9, 1}, {10, 12}, {45, 47}, {46, 40}, {65, 2}, {66, 12345}}},
        {466, {{9, 12345}, {10, 0}, {29, 3}, {30, 12}, {65, 47}, {66, 40}, {85, 2}, {86, 12345}}},
        {467, {{1, 20}, {17, 20}, {18, 20}, {37, 1}, {38, 12345}}},
        {469, {{15, 0}, {16, 48}, {23, 6}, {24, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, 12345), want);
    }
}

// 463's fixed layers: the huge blue ball centred above the top edge (additive 30 x frame, from frame 10 400 - 10 x
// frame; the platform clamps) and the white flash of frames 10 to 19 (100 - 10 x (frame - 10)).
TEST_F(Character23SpellTest, MeteorBackdropAndFlashByFrame) {
    system->skipHitStop = 1;
    struct Case {
        int frame, backdrop, flash; // blend parameters; -1: no flash box
    };
    const Case cases[] = {{5, 150, -1}, {9, 255, -1}, {10, 255, 100}, {19, 210, 10}, {20, 200, -1}, {30, 100, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        int flash = -1;
        {
            CSpell& s = MakeThrough(463, c.frame - 1);
            plat::ClearDrawLog();
            plat::EnableDrawLog(true);
            s.Animate(c.frame);
            plat::EnableDrawLog(false);
            for (const plat::DrawLogEntry& e : testsupport::LoggedOps("DrawBox"))
                if (e.ints.size() >= 5 && e.ints[4] == 0xFFFFFF && e.blendMode == plat::kBlendAdd) flash = e.blendParam;
            plat::ClearDrawLog();
        }
        EXPECT_EQ(flash, c.flash);
        CSpell& s = MakeThrough(463, c.frame - 1);
        spelltest::StandInImage image(s, 20);
        const std::vector<plat::DrawLogEntry> draws = image.Draws(c.frame);
        ASSERT_FALSE(draws.empty());
        const plat::DrawLogEntry& e = draws.front();
        ASSERT_EQ(e.op, "DrawRotaGraph");
        EXPECT_EQ(e.ints, (std::vector<int>{960, -216, 1, 0}));
        EXPECT_NEAR(e.reals[0], 10.0, 1e-9);
        EXPECT_NEAR(e.reals[1], 0.0, 1e-9);
        EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAdd, c.backdrop));
    }
}

// Live records of a range after a frame: orbs never freed, one beam source, the whirls that never end.
TEST_F(Character23SpellTest, RecordCountsOfTheSpawns) {
    system->skipHitStop = 1;
    struct Case {
        int id, first, end;
        std::map<int, int> live; // frame: live records of [first, end) after it
    };
    const Case cases[] = {
        {461, 0, 100, {{7, 0}, {8, 1}, {200, 1}}},
        {462, 0, 100, {{8, 1}, {18, 2}, {44, 4}, {300, 4}}},
        {462, 1000, 1200, {{53, 0}, {54, 2}, {56, 4}, {100, 0}}},
        {463, 0, 100, {{3, 0}, {4, 1}, {33, 30}, {100, 0}}},
        {464, 200, 400, {{9, 0}, {10, 5}, {400, 5}}},
        {465, 100, 500, {{5, 5}, {6, 7}}},           // f / 6 + 1 streaks a frame
        {465, 500, 800, {{3, 0}, {4, 1}, {29, 26}}}, // a shard a frame, living 29 frames
        {466, 100, 500, {{9, 0}, {10, 2}, {11, 4}}},
        {466, 500, 800, {{23, 0}, {24, 2}, {25, 4}}},
        {466, 800, 1500, {{1, 12}, {2, 24}}}, // twelve slashes a burst
        {467, 1, 100, {{7, 0}, {8, 1}, {52, 1}, {53, 0}}},
        {469, 100, 200, {{1, 1}, {2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        int f = 0;
        for (const auto& [frame, count] : c.live) {
            while (f < frame)
                s.Animate(++f);
            EXPECT_EQ(Live(s, c.first, c.end), count) << "frame " << frame;
        }
    }
}

// The streaks, shards and slashes of 465 and 466 that a frame makes, after their first step: each field within the
// range its spawn draws, or moved from it by one step (-1: no second field; else the field must equal that one).
TEST_F(Character23SpellTest, FrostRecordsByTheirFieldsAfterTheirFirstStep) {
    system->skipHitStop = 1;
    struct Range {
        int field;
        int64_t low, high;
        int sameAs;
    };
    struct Case {
        const char* what;
        int id, frame, first, end, made;
        std::vector<Range> ranges;
    };
    const std::vector<Range> shard = {
        {1, 96000, 96000, -1}, {2, 40800, 40800, -1}, {3, 800 * 110 / 100 + 10, 2400 * 125 / 100 + 40, -1},
        {4, 0, 3599, -1},      {5, 11, 50, -1},       {7, -24, 24, -1},
        {8, 110, 125, -1},     {9, 110, 125, 8},      {10, -40, -10, -1},
        {11, 0, 0, -1},        {12, 0, 35999, -1},
    };
    const Case cases[] = {
        {"465 streaks",
         465,
         40,
         100,
         500,
         40 / 6 + 1,
         {{1, 96000, 96000, -1},
          {2, 40800, 40800, -1},
          {6, 0, 3599, -1},
          {7, 130, 130 + 30 / 10 + 10, -1},
          {8, 120, 130, -1},
          {9, 130, 170, -1},
          {10, 1, 1, -1}}},
        {"465 early streaks", 465, 5, 100, 500, 5 / 6 + 1, {{7, 130, 140, -1}, {9, 130, 135, -1}}},
        {"465 shards", 465, 10, 500, 800, 1, shard},
        {"466 shards", 466, 30, 500, 800, 30 / 12, shard},
        {"466 first burst",
         466,
         5,
         800,
         1500,
         12,
         {{1, 90000, 102000, -1}, {2, 34800, 46800, -1}, {4, 2, 17, -1}, {7, 0, 240, -1}, {8, 300, 460, -1}}},
        {"466 second burst",
         466,
         40,
         800,
         1500,
         24,
         {{1, 48000, 144000, -1}, {2, 10800, 70800, -1}, {4, 2, 52, -1}, {7, 0, 240, -1}, {8, 440, 690, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = MakeThrough(c.id, c.frame);
        int made = 0;
        for (int r = c.first; r < c.end; ++r) {
            if (Field(s, r, 0) != 2) continue;
            ++made;
            for (const Range& k : c.ranges) {
                SCOPED_TRACE(testing::Message() << "record " << r << " field " << k.field);
                EXPECT_GE(Field(s, r, k.field), k.low);
                EXPECT_LE(Field(s, r, k.field), k.high);
                if (k.sameAs >= 0) {
                    EXPECT_EQ(Field(s, r, k.field), Field(s, r, k.sameAs));
                }
            }
        }
        EXPECT_EQ(made, c.made);
    }
}

// The converging lines of a frame, in record order: 461 draws each line alone (slot 40), 462 each line right after
// its own haze (slot 41); the second frame of lines draws both frames' twelve.
TEST_F(Character23SpellTest, EachLineDrawsAfterItsOwnHaze) {
    system->skipHitStop = 1;
    struct Case {
        int id, frame;
        std::vector<int> perLine;
    };
    const Case cases[] = {{461, 5, {40}}, {462, 31, {41, 40}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        spelltest::StandInEverySlot(s);
        std::vector<int> got;
        for (const spelltest::SlotDraw& d : spelltest::SlotDrawsOfFrame(s, c.frame))
            if (d.slot == 40 || d.slot == 41) got.push_back(d.slot);
        std::vector<int> want;
        for (int line = 0; line < 24; ++line)
            want.insert(want.end(), c.perLine.begin(), c.perLine.end());
        EXPECT_EQ(got, want);
    }
}

// A ray fades in by its step to its peak and out again; an orb falls by its step and fades from age 10.
TEST_F(Character23SpellTest, RayAndOrbRecordsAdvanceByTheirFields) {
    using namespace boltrecords;
    CSpell& s = Make(461);
    SpellInt* r = s.SpawnRecord(600, 602);
    r[ray::kAlpha] = 20;
    r[ray::kAlphaStep] = 8;
    r[ray::kPeakAlpha] = 50;
    r[ray::kWidthScale] = 400;
    r[ray::kWidthScaleStep] = 60;
    std::vector<int> alphas;
    for (int i = 0; i < 12 && r[PARTICLE_AGE] > 0; ++i) {
        UpdateRays(s, 600, 602, kRayImageFromStep);
        alphas.push_back(r[ray::kAlpha].Get());
    }
    EXPECT_EQ(alphas, (std::vector<int>{28, 36, 44, 52, 44, 36, 28, 20, 12, 4, -4}));
    EXPECT_EQ(r[PARTICLE_AGE], 0);
    EXPECT_EQ(r[ray::kWidthScale], 400 + 60 * 11);
    // The freed record is the first taken; a full range makes nothing.
    EXPECT_EQ(s.SpawnRecord(600, 602), r);
    EXPECT_NE(s.SpawnRecord(600, 602), nullptr);
    EXPECT_EQ(s.SpawnRecord(600, 602), nullptr);

    SpellInt* o = s.SpawnRecord(0, 1);
    o[orb::kDistance] = 240000;
    o[orb::kDistancePercent] = 100;
    o[orb::kDistanceStep] = -24000;
    o[orb::kDirection] = -9000;
    o[orb::kScaleXPercent] = 100;
    o[orb::kScaleX] = 400;
    o[orb::kAlpha] = 255;
    for (int age = 1; age <= 12; ++age) {
        EXPECT_EQ(o[orb::kDistance], age <= 11 ? 240000 - 24000 * (age - 1) : 0) << age;
        AdvanceOrb(o, 10, 20);
    }
    EXPECT_EQ(o[orb::kAlpha], 255 - 20 * 4);
    EXPECT_EQ(o[orb::kScaleX], 400);
    // The fade starts at the age its caller gives and falls by its caller's step.
    o[PARTICLE_AGE] = 1;
    o[orb::kAlpha] = 255;
    for (int i = 0; i < 12; ++i)
        AdvanceOrb(o, 6, 15);
    EXPECT_EQ(o[orb::kAlpha], 255 - 15 * 8);
}

// A bolt's near end passes its radius on the fourth advance and the bolt ends on the sixteenth; its wedge lies back
// past the aim point, symmetric about its direction; an afterimage fades out on its thirteenth frame.
TEST_F(Character23SpellTest, BoltAndTrailRecordsAdvanceByTheirFields) {
    using namespace boltrecords;
    CSpell& s = Make(461);
    s.Animate(1);
    SpellInt* b = s.SpawnRecord(1, 2);
    b[bolt::kDistance] = 240000;
    b[bolt::kDecayPercent] = 66;
    b[bolt::kLength] = 16000;
    b[bolt::kHalfWidth] = 600;
    b[bolt::kLife] = 600;
    b[bolt::kLifeStep] = -40;
    b[bolt::kPassCountdown] = 300;
    b[bolt::kRadius] = 50000;
    const Wedge w = BoltWedge(b, 256);
    EXPECT_EQ(w.x[0], w.x[3]);
    EXPECT_EQ(w.y[0], -w.y[3]);
    EXPECT_EQ(w.x[1], PolarX(240000 + 409600, 17400 * angles::kHundredthDegree));
    EXPECT_LT(w.x[1], w.x[0]);
    std::vector<int> passFrames;
    for (int advance = 1; advance <= 16; ++advance) {
        ASSERT_GT(b[PARTICLE_AGE], 0) << advance;
        AdvanceBolt(b);
        passFrames.push_back(b[bolt::kPassFrames].Get());
    }
    EXPECT_EQ(b[PARTICLE_AGE], 0);
    EXPECT_EQ(passFrames, (std::vector<int>{0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));

    SpawnBoltTrail(s, 100, 101, w);
    SpellInt* t = s.Particle(100);
    EXPECT_EQ(t[bolttrail::kCorners + 2], w.x[1]);
    int frames = 0;
    while (t[PARTICLE_AGE] > 0 && frames < 20) {
        UpdateBoltTrails(s, 100, 101, 0);
        ++frames;
    }
    EXPECT_EQ(frames, 13);
}

// The shines at an orb's base (orb ages 5 to 9) draw their fields in record order: width, height percent, angle, its
// step, alpha (no draw), peak, alpha step and width step. Frame 12 of 461 and 462: the first orb at age 5 after the
// eight upward glows it sheds from age 1 on; frame 48 of 462: its two last orbs, with five wide shines each.
TEST_F(Character23SpellTest, OrbShinesDrawTheirFieldsInRecordOrder) {
    system->skipHitStop = 1;
    const std::vector<int> glow = {32000, 32000, 10000, 15, 1000, 200, 35999, 400, 2000, 10};
    const std::vector<int> singleShine = {1600, 200, 35999, 16, 100, 1, 40};
    const std::vector<int> twinShine = {800, 200, 35999, 16, 100, 4};
    const std::vector<int> wideShine = {1600, 200, 35999, 16, 100, 1};
    struct Whole {
        int id, shines;
        const std::vector<int>* shine;
    };
    for (const Whole& c : {Whole{461, 20, &singleShine}, Whole{462, 15, &twinShine}}) {
        SCOPED_TRACE(c.id);
        CSpell& s = MakeThrough(c.id, 11);
        plat::ArmRandLog(10000);
        s.Animate(12);
        plat::DisarmRandLog();
        spelltest::RandWalk walk;
        for (int i = 0; i < 8; ++i)
            for (int bound : glow)
                walk.Next(bound);
        for (int i = 0; i < c.shines; ++i)
            for (int bound : *c.shine)
                walk.Next(bound);
        walk.ExpectEnd();
    }
    CSpell& s = MakeThrough(462, 47);
    plat::ArmRandLog(100000);
    s.Animate(48);
    plat::DisarmRandLog();
    std::vector<int> bounds;
    for (const plat::RandDraw& d : plat::GetRandLog())
        bounds.push_back(d.bound);
    const auto count = [&](const std::vector<int>& pattern) {
        int n = 0;
        for (auto at = bounds.begin();
             (at = std::search(at, bounds.end(), pattern.begin(), pattern.end())) != bounds.end();
             at += static_cast<ptrdiff_t>(pattern.size()))
            ++n;
        return n;
    };
    EXPECT_EQ(count(twinShine), 30);
    EXPECT_EQ(count(wideShine), 10);
}

// Characters 23 to 25 (ids 461 to 520): only these runs of ids have a class of their own; every other id is built
// as the defend command's class, under its own id and with its own row of the spell table.
TEST_F(Character23SpellTest, IdsWithoutAClassFallBackToTheDefendClass) {
    struct Run {
        int first, last;
    };
    constexpr Run kOwn[] = {{461, 470}, {481, 493}, {499, 499}, {501, 509}, {519, 519}};
    const CSpell& defendSpell = Make(SPELL_DEFEND);
    const std::string defend = typeid(defendSpell).name();
    for (int id = 461; id <= 520; ++id) {
        bool own = false;
        for (const Run& r : kOwn)
            own = own || (id >= r.first && id <= r.last);
        EXPECT_EQ(SpellClassOf(id), own ? id : SPELL_DEFEND) << id;
        const CSpell& s = Make(id);
        EXPECT_EQ(s.spellId, id);
        EXPECT_EQ(s.mpCost, id % 50) << id;
        EXPECT_EQ(s.damageRatio, 100 + id % 10) << id;
        EXPECT_EQ(std::string(typeid(s).name()) == defend, !own) << id;
    }
}

// Spell 464's emitter makes nothing in a full range, and draws nothing for it either (its range does fill during a
// cast).
TEST_F(Character23SpellTest, Spell464SparksIntoAFullRangeDrawNothing) {
    // RandomSigned(a) draws R(2a).
    const spelltest::SpawnDraws cases[] = {
        {"emitter sparks", 10, 400, 2000, {4800, 4800, 24000, 20, 80, 3599, 5000, 30, 8, 20, 400}, 20},
        {"whirl sparks", 11, 400, 2500, {3200, 3200, 1000, 15, 7198, 3599, 2000, 30, 10, 72}, 30},
    };
    for (const spelltest::SpawnDraws& c : cases)
        spelltest::ExpectDrawsOnlyInFreeRecords(c, [&](int last) -> CSpell& { return MakeThrough(464, last); });
}

// Spell 464's eight flowers, each at its own offset from the target's slot position, scale, angle and mirror, under
// their own additive ramp and fade: on frame 17 those from frame 10 stand at 30 x 7 and those from frame 15 at
// 30 x 2; on frame 44 the first fade (flowers 1, 2, 6) is at 600 - 20 x 24 and the two others at 180.
TEST_F(Character23SpellTest, Spell464FlowersByFrame) {
    system->skipHitStop = 1;
    struct Flower {
        int dx, dy;
        double scale;
        int degrees, flip, from, fadeAt44;
    };
    const Flower flowers[] = {
        {160, 0, 1.0, -50, 0, 10, 120},   {150, -200, 0.6, 100, 1, 10, 120}, {0, -250, 0.75, -90, 0, 15, 180},
        {40, -40, 0.9, -150, 0, 15, 180}, {0, 0, 0.66, -120, 0, 10, 180},    {120, 0, 0.8, 60, 1, 10, 120},
        {40, -40, 1.1, 40, 1, 15, 180},   {0, 0, 0.66, 100, 1, 10, 180},
    };
    for (const int frame : {17, 44}) {
        SCOPED_TRACE(frame);
        CSpell& s = MakeThrough(464, frame - 1);
        spelltest::StandInImage image(s, 14);
        const std::vector<plat::DrawLogEntry> draws = image.Draws(frame);
        ASSERT_EQ(draws.size(), std::size(flowers));
        for (size_t i = 0; i < draws.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "flower " << i + 1);
            const Flower& w = flowers[i];
            const plat::DrawLogEntry& e = draws[i];
            ASSERT_EQ(e.op, "DrawRotaGraph");
            EXPECT_EQ(e.ints, (std::vector<int>{s.TargetX() + w.dx, s.TargetY() + w.dy, 1, w.flip}));
            EXPECT_NEAR(e.reals[0], w.scale, 1e-9);
            EXPECT_NEAR(e.reals[1], w.degrees * 0.01745329, 1e-9);
            const int param = frame == 17 ? 30 * (frame - w.from) : w.fadeAt44;
            EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAdd, param));
            EXPECT_EQ(std::tuple(e.r, e.g, e.b), std::tuple(255, 255, 255));
        }
    }
}

// Spell 464's spikes of frames 10 to 17, five a frame, read back from their records after their first update: each
// lies on the flattened ring at its drawn distance d (drawn again below 32000) and angle a, leans outward by the
// quarter of a, and starts wider, taller, brighter and faster growing the closer it lies.
TEST_F(Character23SpellTest, Spell464SpikesByTheirDraws) {
    system->skipHitStop = 1;
    const auto lean = [](int64_t a, int64_t d) -> int64_t {
        if (a < 9000) return (9000 - a) / 2 * d / 64000 - 9000;
        if (a < 18000) return -9000 - (a - 9000) / 2 * d / 64000;
        if (a < 27000) return -9000 - (27000 - a) / 2 * d / 64000;
        return (a - 27000) / 2 * d / 64000 - 9000;
    };
    CSpell& s = MakeThrough(464, 9);
    std::map<int, int> quarters;
    int redrawn = 0;
    for (int frame = 10; frame <= 17; ++frame) {
        SCOPED_TRACE(frame);
        plat::ArmRandLog(100000);
        s.Animate(frame);
        plat::DisarmRandLog();
        const std::vector<plat::RandDraw>& log = plat::GetRandLog();
        // The spikes draw after the frame's sparks and whirls, none of which draws a bound of 64000.
        size_t at = 0;
        while (at < log.size() && log[at].bound != 64000)
            ++at;
        const auto next = [&](int bound) {
            EXPECT_LT(at, log.size());
            if (at >= log.size()) return 0;
            EXPECT_EQ(log[at].bound, bound) << "draw " << at;
            return log[at++].result;
        };
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(testing::Message() << "spike " << i);
            int64_t d = next(64000);
            if (d < 32000) {
                d = next(64000);
                ++redrawn;
            }
            const int64_t a = next(35999);
            const int64_t scaleX = (64000 - d) / 96 + 200 + next(200);
            const int64_t scaleY = (64000 - d) / 727 + 100 + next(100);
            const int64_t growth = (64000 - d) / 3200 + 100;
            ++quarters[static_cast<int>(a / 9000)];
            const int record = 10 + 5 * (frame - 10) + i;
            const auto field = [&](int k) { return int64_t{s.particles.Peek(record * SPELL_PARTICLE_INTS + k)}; };
            const double radians = Hundredths(static_cast<double>(a));
            EXPECT_EQ(field(0), 2);
            EXPECT_EQ(field(1), int64_t{s.TargetX()} * 100 + PolarX(d, radians));
            EXPECT_EQ(field(2), int64_t{s.TargetY()} * 100 + PolarY(d, radians) / 3);
            EXPECT_EQ(field(3), scaleX * growth / 100);
            // A growth of 101 loses its 2 and is then raised back to 100.
            EXPECT_EQ(field(4), std::max<int64_t>(100, growth > 100 ? growth - 2 : growth));
            EXPECT_EQ(field(5), scaleY * growth / 100);
            EXPECT_EQ(field(6), field(4));
            EXPECT_EQ(field(7), lean(a, d));
            EXPECT_EQ(field(8), 0);
            EXPECT_EQ(field(9), 0);
            EXPECT_EQ(field(10), scaleX / 3 + 400 - 25);
            EXPECT_EQ(field(11), -25);
        }
    }
    // The seeded draws reach every quarter of the ring and the second distance draw.
    EXPECT_EQ(quarters.size(), 4u);
    EXPECT_GT(redrawn, 0);
}

} // namespace
