// The classes of character 21's spells: their cut-ins and numbers, their timelines (impact, end, waits, shakes), the
// records their launches take.
#include "spells/c21_22/Character21.h"
#include "tests/spells/SpellGroupTest.h"
#include "tests/spells/StandInImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int kCharacter = 21;

constexpr const char* kSoundFiles[] = {
    "impact008_1.mp3", "impact008_2.mp3", "impact008_3.mp3", "impact008.mp3", "impact008_4.mp3", "impact008_5.mp3",
    "zp_van_001.mp3",  "charge004_1.mp3", "impact001.mp3",   "wind003_1.mp3", "impact005.mp3",   "charge001.mp3",
    "curse003.mp3",    "shout003.mp3",    "wing001_1.mp3",   "wind004_1.mp3", "curse002_2.ogg",  "ss001_2.ogg",
    "00022.ogg",       "00023.ogg",       "00021_2.ogg",     "00021_1.ogg",   "00023_1.ogg",     "blast003_1.mp3",
    "blast002.mp3",    "slash002_1.mp3",  "curse008.mp3",    "charge002.mp3", "00026_2.ogg",     "ss001_1.ogg",
    "buff006.mp3",     "fire001.ogg",
};

class Character21SpellTest : public spelltest::SpellGroupTest {
protected:
    Character21SpellTest() : SpellGroupTest("character21_spells", kSoundFiles) {}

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
    {421, 12, 44, CUTIN_NONE},  {422, 40, 74, CUTIN_NONE},  {423, 28, 60, CUTIN_NONE},  {424, 16, 60, CUTIN_NONE},
    {425, 20, 60, CUTIN_NONE},  {426, 20, 70, CUTIN_SHORT}, {427, 16, 64, CUTIN_SHORT}, {428, 12, 48, CUTIN_SHORT},
    {429, 12, 48, CUTIN_SHORT}, {430, 24, 60, CUTIN_SHORT}, {431, 12, 50, CUTIN_SHORT}, {432, 32, 80, CUTIN_MEDIUM},
    {433, 12, 44, CUTIN_SHORT},
};

TEST_F(Character21SpellTest, ClassesTakeTheirCutInAndTheSharedNumbers) {
    Learn(kCharacter, {3102, 3126, 3136, 3139});
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        EXPECT_EQ(s.spellId, t.id);
        EXPECT_EQ(s.cutInLevel, t.cutIn);
        CSpell plain;
        plain.Bind(battle, t.id, 1, t.cutIn);
        character21::SetUpNumbers(plain);
        EXPECT_EQ(s.drainPercent, plain.drainPercent);
        EXPECT_EQ(s.partyDrainPercent, plain.partyDrainPercent);
        std::vector<spelltest::Entry> want;
        for (int id = 0; id < SPELL_EFFECT_COUNT; ++id)
            want.push_back({id, plain.effects[id].amount, plain.effects[id].turns, plain.effects[id].chance});
        spelltest::ExpectEffects(s, want);
    }
}

// With hit stops on: the milliseconds waited on each frame (hit stops and the thrusts' pauses eight frames after
// each arrives), every other frame waiting nothing.
TEST_F(Character21SpellTest, HitStopsAndPausesFallOnTheirFrames) {
    system->skipHitStop = 0;
    struct Case {
        int id;
        std::map<int, int64_t> waits;
    };
    auto range = [](std::map<int, int64_t> m, int from, int to, int64_t ms) {
        for (int f = from; f <= to; ++f)
            m[f] += ms;
        return m;
    };
    const Case cases[] = {
        {421, range({{20, 35}}, 16, 20, 35)},
        {422, range(range({{18, 35}, {26, 35}, {45, 50}}, 24, 28, 18), 40, 48, 18)},
        {423, range(range({{17, 35}, {22, 35}, {27, 35}, {32, 35}}, 15, 20, 18), 30, 35, 18)},
        {424, range({{21, 35}, {29, 35}, {37, 35}}, 30, 33, 35)},
        {425, range({{27, 50}}, 22, 26, 18)},
        {426, range({{26, 50}}, 22, 26, 50)},
        {427, range({}, 20, 23, 50)},
        {428, range({}, 12, 15, 35)},
        {429, range({}, 12, 15, 35)},
        {430, range({}, 24, 27, 67)},
        {431, range({}, 22, 26, 50)},
        {432, range({}, 32, 36, 50)},
        {433, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Timeline& t = kTimelines[c.id - 421];
        CSpell& s = Make(c.id);
        const spelltest::FrameLog log = spelltest::RunFrames(s, t.hit, t.end, t.end + 10);
        std::map<int, int64_t> got;
        for (const auto& [frame, wait] : log.waits)
            got[frame] = wait.second;
        EXPECT_EQ(got, c.waits);
    }
}

// The sound slots started on each frame (in slot order); no other frame starts one.
TEST_F(Character21SpellTest, SoundsStartOnTheirFrames) {
    using Sounds = std::map<int, std::vector<int>>;
    auto every = [](Sounds m, int from, int to, int step, int slot) {
        for (int f = from; f <= to; f += step)
            m[f].push_back(slot);
        return m;
    };
    const std::pair<int, Sounds> cases[] = {
        {421, {{1, {0}}}},
        {422, {{1, {0}}}},
        {423, {{10, {0}}, {15, {0}}, {20, {0}}, {25, {1}}}},
        {424, {{10, {0}}, {20, {1}}, {30, {2}}}},
        {425, {{1, {1, 3}}, {20, {0, 2}}}},
        {426, {{1, {1, 3, 5, 6}}, {20, {0, 2, 4}}}},
        {427, every({{1, {0, 1, 2, 3, 4}}}, 6, 30, 6, 5)},
        {428, {{1, {0, 2, 3}}, {6, {1}}, {15, {2}}, {30, {4}}}},
        {429, {{1, {0, 2, 3, 5}}, {6, {1}}, {15, {2}}, {30, {4}}}},
        {430, {{1, {0, 1}}, {12, {2}}}},
        {431, {{1, {0}}, {16, {1, 2}}}},
        {432, every({{1, {1, 2}}, {30, {11, 12}}}, 32, 64, 4, 13)},
        {433, every({{1, {0, 1}}}, 4, 24, 4, 13)},
    };
    for (const auto& [id, want] : cases) {
        SCOPED_TRACE(id);
        const Timeline& t = kTimelines[id - 421];
        CSpell& s = Make(id);
        EXPECT_EQ(spelltest::RunFrames(s, t.hit, t.end, t.end + 10).sounds, want);
    }
}

TEST_F(Character21SpellTest, ShakeRequestsByFrame) {
    constexpr int kNone = 12345; // the spell leaves the request alone
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {421, {{11, 0}, {12, 36}, {23, 3}, {24, 0}}},
        {422, {{15, 0}, {16, 24}, {23, 3}, {24, 24}, {31, 3}, {32, 0}, {40, 60}, {54, 4}, {55, 0}}},
        {423, {{14, 0}, {15, 30}, {29, 30}, {30, 24}, {41, 2}, {42, 0}}},
        {424, {{15, 0}, {16, 30}, {23, 9}, {24, 30}, {39, 9}, {40, 0}}},
        {425, {{21, 0}, {22, 36}, {39, 2}, {40, 0}}},
        {426, {{21, 0}, {22, 40}, {35, 1}, {36, -2}, {39, -11}, {40, 0}}},
        {427, {{7, 0}, {8, 30}, {37, 30}, {38, 30}, {47, 3}, {48, 0}}},
        {428, {{3, kNone}, {4, 16}, {19, 16}, {20, 16}, {35, 1}, {36, kNone}}},
        {429, {{3, kNone}, {4, 16}, {20, 16}, {35, 1}, {36, kNone}}},
        {430, {{1, 0}, {2, 1}, {35, 17}, {36, 10}, {45, 1}, {46, kNone}}},
        {431, {{5, kNone}, {6, 0}, {11, 15}, {12, 54}, {29, 3}, {30, kNone}}},
        {432, {{29, 0}, {30, 24}, {59, 24}, {60, 24}, {71, 2}, {72, 0}}},
        {433, {{1, 8}, {23, 8}, {24, 8}, {31, 1}, {32, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, kNone), want);
    }
}

// The launches take the lowest free record: the thrusts of 422 their angles by record, the knives of 432 theirs. On
// frame 32 432's first pair, 30 frames old, leaves its first chain afterimages (an even age: records 200 on), each
// at its knife's position and angle, scale 2100, image 13, alpha 300 (the knife's 957 held down) less its step of 10.
TEST_F(Character21SpellTest, LaunchesTakeTheirRecordsInOrder) {
    CSpell& thrusts = MakeThrough(422, 16);
    EXPECT_EQ(Field(thrusts, 1, 1), 3000);
    EXPECT_EQ(Field(thrusts, 2, 1), 15000);
    EXPECT_EQ(Live(thrusts, 1, 100), 2);

    CSpell& knives = MakeThrough(432, 24);
    EXPECT_EQ(Live(knives, 0, 100), 16);
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ(Field(knives, j, 3), 1200 * j + 18000 * (j % 2)) << "knife " << j;
    for (int f = 25; f <= 31; ++f)
        knives.Animate(f);
    const int x[] = {Field(knives, 0, 1), Field(knives, 1, 1)}, y[] = {Field(knives, 0, 2), Field(knives, 1, 2)};
    knives.Animate(32);
    EXPECT_EQ(Live(knives, 200, 800), 2);
    for (int j = 0; j < 2; ++j) {
        SCOPED_TRACE(testing::Message() << "afterimage " << j);
        EXPECT_EQ(std::tuple(Field(knives, 200 + j, 1), Field(knives, 200 + j, 2)), std::tuple(x[j], y[j]));
        EXPECT_EQ(Field(knives, 200 + j, 3), 2100);
        EXPECT_EQ(Field(knives, 200 + j, 4), 1200 * j + 18000 * j);
        EXPECT_EQ(Field(knives, 200 + j, 5), 290);
        EXPECT_EQ(Field(knives, 200 + j, 6), -10);
        EXPECT_EQ(Field(knives, 200 + j, 7), 13);
    }
    // A knife lives until its height runs out: the pair of frame 3 is gone after frame 59, the last pair after 80.
    for (int f = 33; f <= 59; ++f)
        knives.Animate(f);
    EXPECT_EQ(Live(knives, 0, 2), 0);
    EXPECT_EQ(Live(knives, 14, 16), 2);
}

// 425's wedge (record 1) after its first step on frame 16: launched at -45 degrees 1000 px from the target's centre,
// 3000 px out and closing by a fifth a frame; its first afterimage (record 100) takes its alpha and fades half again
// as fast, once on the same frame; it sheds 24 edge sparks a frame. It arrives on frame 20, so its head has moved
// twice by frame 22 and its glow faded three times; the burst streaks break out on frames 24 and 25.
TEST_F(Character21SpellTest, Spell425WedgeStepsAndSpawnsByFrame) {
    CSpell& s = MakeThrough(425, 16);
    const int64_t cx = int64_t{s.TargetCenterX()} * 100, cy = int64_t{s.TargetCenterY()} * 100;
    const double a = -4500 * 0.0001745329;
    const int64_t apexX = cx + static_cast<int64_t>(std::trunc(100000 * std::cos(a)));
    const int64_t apexY = cy + static_cast<int64_t>(std::trunc(100000 * std::sin(a)));
    const std::vector<int64_t> wedge = {2,  -4500, 0,   apexX, apexY, 240000, 80, 48000, 2000,
                                        cx, cy,    760, -40,   400,   100000, 0,  50,    -10000};
    for (int field = 0; field < static_cast<int>(wedge.size()); ++field)
        EXPECT_EQ(Field(s, 1, field), wedge[static_cast<size_t>(field)]) << "wedge field " << field;
    EXPECT_EQ(std::pair(Field(s, 100, 9), Field(s, 100, 10)), std::pair(700, -60));
    EXPECT_EQ(Live(s, 200, 1000), 24);
    for (int f = 17; f <= 22; ++f)
        s.Animate(f);
    EXPECT_EQ(std::tuple(Field(s, 1, 13), Field(s, 1, 15), Field(s, 1, 17)), std::tuple(370, 3, -7000));
    s.Animate(23);
    EXPECT_EQ(std::pair(Live(s, 1000, 2000), Live(s, 2000, 3000)), std::pair(0, 0));
    s.Animate(24);
    EXPECT_EQ(std::pair(Live(s, 1000, 2000), Live(s, 2000, 3000)), std::pair(80, 12));
    s.Animate(25);
    EXPECT_EQ(std::pair(Live(s, 1000, 2000), Live(s, 2000, 3000)), std::pair(160, 24));
}

// 426's ring sparks (records 3000-3099) lie across the wedge: one a frame while it trails, spawned and first moved on
// frame 16 (the wedge's inner radius 240000 after its first step). Each widens by 100 / 95 less 3 a frame, turned a
// quarter turn from the wedge's angle, and fades by 20 from 300 until it is freed below 10, on its fifteenth step.
TEST_F(Character21SpellTest, Spell426RingSparksLieAcrossTheWedge) {
    CSpell& s = MakeThrough(426, 16);
    EXPECT_EQ(Live(s, 3000, 3100), 1);
    const int scale = (240000 / 2 + 40) * 100 / 95 - 3;
    // Age, speed, direction, rotation, scale, rotation step, scale divisor, direction step, alpha, alpha step.
    const std::pair<int, int> fields[] = {{0, 2}, {3, 0},  {5, -450}, {6, 450},  {7, scale},
                                          {8, 0}, {9, 95}, {10, 0},   {11, 280}, {12, -20}};
    for (const auto& [field, value] : fields)
        EXPECT_EQ(Field(s, 3000, field), value) << "ring spark field " << field;
    EXPECT_GE(Field(s, 3000, 4), 110);
    EXPECT_LE(Field(s, 3000, 4), 120);
    for (int f = 17; f <= 29; ++f)
        s.Animate(f);
    EXPECT_EQ(std::pair(Field(s, 3000, 0), Field(s, 3000, 11)), std::pair(15, 20));
    s.Animate(30);
    EXPECT_EQ(Field(s, 3000, 0), 0);
}

// 423's first spear (record 1, launched on frame 10 at its random impact point and angle) closes two rings on the
// impact point: scale 10.8 less 1.2 a frame of its age, turned to its angle less 90 degrees, fading by 30 a frame
// from 360 (so at full strength to age 3).
TEST_F(Character21SpellTest, Spell423RingsCloseOnTheImpactPoint) {
    struct Case {
        int frame, slot;
        double scale;
        int param;
    };
    const Case cases[] = {{12, 21, 7.2, 255}, {12, 20, 7.2, 255}, {14, 21, 4.8, 210}, {14, 20, 4.8, 210}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << " slot " << c.slot);
        CSpell& s = MakeThrough(423, c.frame - 1);
        spelltest::StandInImage image(s, c.slot);
        const std::vector<plat::DrawLogEntry> draws = image.Draws(c.frame);
        ASSERT_EQ(draws.size(), 1u);
        const plat::DrawLogEntry& e = draws[0];
        ASSERT_EQ(e.op, "DrawRotaGraph");
        EXPECT_EQ(e.ints, (std::vector<int>{Field(s, 1, 9) / 100, Field(s, 1, 10) / 100, 1, 0}));
        EXPECT_NEAR(e.reals[0], c.scale, 1e-9);
        EXPECT_NEAR(e.reals[1], (Field(s, 1, 1) - 9000) * 0.0001745329, 1e-9);
        EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(plat::kBlendAdd, c.param));
    }
}

// The battle offers a spending spell only while its counter holds the price (either counter for 432 and 433), and
// 431 only while its regeneration is not on the actor.
TEST_F(Character21SpellTest, CountersGateTheSpendingSpells) {
    struct Case {
        int id;
        int64_t hit, hurt, regen;
        bool usable;
    };
    const Case cases[] = {
        {421, 0, 0, 0, true},     {422, 33, 0, 0, true},    {422, 32, 150, 0, false}, {423, 50, 0, 0, true},
        {423, 49, 150, 0, false}, {424, 0, 0, 0, true},     {425, 0, 30, 0, true},    {425, 150, 29, 0, false},
        {426, 0, 50, 0, true},    {426, 150, 49, 0, false}, {427, 0, 100, 0, true},   {427, 150, 99, 0, false},
        {428, 50, 0, 0, true},    {428, 49, 150, 0, false}, {429, 16, 0, 0, true},    {429, 15, 150, 0, false},
        {430, 0, 40, 0, true},    {430, 150, 39, 0, false}, {431, 0, 0, 0, true},     {431, 150, 150, 15, false},
        {432, 100, 20, 0, true},  {432, 20, 100, 0, true},  {432, 99, 99, 0, false},  {433, 80, 0, 0, true},
        {433, 0, 80, 0, true},    {433, 79, 79, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " gauges " << c.hit << "/" << c.hurt << " regen "
                                        << c.regen);
        CUnit* actor = Member(0, kCharacter);
        actor->stats[STAT_MAX_MP] = 1000;
        actor->mp = 1000;
        actor->stats[STAT_MAX_TP] = 100;
        actor->tp = 100;
        actor->turnCount = 60;
        SetBuff(0, 357, 150);
        SetBuff(0, 358, 150);
        Make(c.id);
        ASSERT_EQ(battle->CheckSpellUsable(), 0); // every other rule lets it through
        SetBuff(0, 357, c.hit);
        SetBuff(0, 358, c.hurt);
        SetBuff(0, 88, c.regen, c.regen ? 4 : 0);
        EXPECT_EQ(battle->CheckSpellUsable(), c.usable ? 0 : -1);
    }
}

// The first frame fills exactly the image and sound slots the spell draws and plays from, and no others.
TEST_F(Character21SpellTest, FirstFrameLoadsItsOwnSlotsOnly) {
    struct Case {
        int id;
        std::vector<int> images, sounds;
    };
    const Case cases[] = {
        {421, {0, 1, 2, 3, 4, 10, 11, 12, 20, 21, 30}, {0}},
        {422, {0, 1, 2, 3, 4, 10, 11, 20, 21, 30, 40, 41}, {0}},
        {423, {0, 1, 2, 3, 4, 10, 11, 20, 21, 30}, {0, 1}},
        {424, {0, 1, 2, 3, 4, 10, 11, 12, 13, 20, 21, 30, 31}, {0, 1, 2}},
        {425, {0, 1, 2, 3, 4, 10, 11, 20, 21, 30, 31}, {0, 1, 2, 3}},
        {426, {0, 1, 2, 3, 4, 10, 11, 20, 21, 30, 31, 32}, {0, 1, 2, 3, 4, 5, 6}},
        {427, {1, 2, 3, 10, 11, 12, 20, 21, 22, 30, 40, 50, 51}, {0, 1, 2, 3, 4, 5}},
        {428, {0, 1, 2, 10}, {0, 1, 2, 3, 4}},
        {429, {0, 1, 2, 10, 11, 12}, {0, 1, 2, 3, 4, 5}},
        {430, {0, 1, 2, 5, 6, 10, 11, 20, 21}, {0, 1, 2}},
        {431, {1, 2, 3, 4, 20, 21, 22, 30, 31, 32, 40, 41, 42, 50, 51}, {0, 1, 2}},
        {432, {0, 1, 2, 10, 13, 14, 15, 20, 21, 22, 23, 24, 30, 31, 32, 33}, {1, 2, 11, 12, 13}},
        {433, {0, 1, 2, 3, 4, 10, 11, 12, 20, 30, 31}, {0, 1, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        s.Animate(1);
        std::vector<int> images, sounds;
        for (int slot = 0; slot < SPELL_IMAGE_COUNT; ++slot)
            if (s.images[slot] != 0) images.push_back(slot);
        for (int slot = 0; slot < SPELL_SOUND_COUNT; ++slot)
            if (s.sounds[slot] != 0) sounds.push_back(slot);
        EXPECT_EQ(images, c.images);
        EXPECT_EQ(sounds, c.sounds);
    }
}

// The sparks a knife of 432 sheds draw their numbers in the order of their fields: position, speed and divisor,
// direction, direction step, rotation and its step, scale, scale divisor. Frame 3 draws nothing else.
TEST_F(Character21SpellTest, KnifeSparksDrawInTheOrderOfTheirFields) {
    CSpell& s = MakeThrough(432, 2);
    plat::ArmRandLog(1000);
    s.Animate(3);
    plat::DisarmRandLog();
    std::vector<int> bounds;
    for (const plat::RandDraw& d : plat::GetRandLog())
        bounds.push_back(d.bound);
    std::vector<int> want;
    for (int knife = 0; knife < 2; ++knife)
        for (int spark = 0; spark < 6; ++spark)
            want.insert(want.end(), {2400, 2400, 5000, 10, 3000, 200, 35999, 400, spark == 0 ? 5000 : 1000, 10});
    EXPECT_EQ(bounds, want);
}

// Every record of [first, end) alive and lasting: age 1, speed divisor and scale divisor 100, a large scale, alpha
// kept below its peak.
void FillLasting(CSpell& s, int first, int end) {
    for (int i = first; i < end; ++i) {
        SpellInt* r = s.particles.Record(i);
        r[0] = 1;
        for (int field = 3; field <= 12; ++field)
            r[field] = 100;
        r[7] = 1000000;
        r[9] = 1000; // a shine ray's peak
        r[4] = 100;
    }
}
std::vector<int> BoundsOfFrame(CSpell& s, int frame) {
    plat::ArmRandLog(10000);
    s.Animate(frame);
    plat::DisarmRandLog();
    std::vector<int> bounds;
    for (const plat::RandDraw& d : plat::GetRandLog())
        bounds.push_back(d.bound);
    return bounds;
}

// A record dropped for a full range draws none of its numbers: 422's edge sparks on frame 9, its burst streaks on
// frame 15 (only the groups' bases are drawn), and 427's shine rays on frame 2 (only the trails' two divisors).
TEST_F(Character21SpellTest, RecordsDroppedForAFullRangeDrawNothing) {
    CSpell& sparks = MakeThrough(422, 8);
    FillLasting(sparks, 200, 1000);
    EXPECT_EQ(BoundsOfFrame(sparks, 9), std::vector<int>{});

    CSpell& rays = MakeThrough(427, 1);
    FillLasting(rays, 0, 300);
    EXPECT_EQ(BoundsOfFrame(rays, 2), (std::vector<int>{10, 5}));

    CSpell& streaks = MakeThrough(422, 14);
    FillLasting(streaks, 200, 3000);
    const std::vector<int> bases = BoundsOfFrame(streaks, 15);
    ASSERT_EQ(bases.size(), 3u * (12 + 5));
    for (size_t g = 0; g < bases.size(); g += 3) {
        EXPECT_EQ(bases[g], g < 36 ? 40 : 50) << g;
        EXPECT_EQ(bases[g + 2], 3599) << g;
    }
}

// Fixed layers by frame, each the n-th draw of its slot on that frame: the point in whole pixels (from the target
// for an enemy in slot 12 at (396, 760)), scale, angle, blend and colour. 421's spear on frame 14 is the first frame
// after its arrival, 70 pixels back along 70 degrees less one 30-pixel step.
TEST_F(Character21SpellTest, FixedLayersByFrame) {
    system->skipHitStop = 1;
    constexpr int A = plat::kBlendAdd;
    struct Case {
        int id, frame, slot, nth;
        int x, y;
        double scale, angle;
        int param, r, g, b;
    };
    const Case cases[] = {
        {421, 14, 21, 0, 396, 760, 4.3, -2000 * 0.0001745329, 210, 255, 255, 255},
        {421, 14, 20, 0, 396, 760, 4.3, -2000 * 0.0001745329, 210, 255, 255, 255},
        {421, 14, 30, 0, 372, 694, 1.5, 7000 * 0.0001745329, 380, 255, 255, 255},
        {422, 40, 40, 1, 396, 760, 5.0, 3.1415922, 300, 255, 50, 50},
        {422, 47, 30, 2, 396, 760, 2.5, 1.5707961, 240, 255, 255, 255},
        {432, 5, 30, 0, 960, 540, 0.575, 60 * 0.01745329, 125, 255, 255, 255},
        {432, 5, 30, 1, 960, 540, 4.15 - (3.0 - 3.0 / 144 * 49), -60 * 0.01745329, 125, 255, 255, 255},
        {433, 5, 1, 0, 396, 660, 6.0, 0, 60, 255, 255, 255},
        {433, 5, 20, 0, 396, 660, 0.42, 0, 125, 255, 255, 255},
        // 426's side glow 1000 px down and to the left of the target's centre (twice at 12, then at 24), and the
        // flare of image 32 growing over the target from frame 22.
        {426, 21, 1, 0, -311, 1467, 12.0, 0, 210, 255, 255, 255},
        {426, 25, 1, 2, -311, 1467, 24.0, 0, 140, 255, 255, 255},
        {426, 25, 32, 0, 396, 760, 5.3, 0, 210, 255, 255, 255},
        {424, 5, 11, 0, 396, 760, 1.0, 0, 75, 255, 255, 255},
        {424, 20, 12, 0, 396, 760, 11 - 0.38 * 20, 0, 140, 255, 255, 255},
        {424, 20, 10, 0, 396, 760, 11 - 0.38 * 20, 0, 140, 255, 255, 255},
        // 431's light point, 120 px above the target's base from frame 10 (age 2 there): its ring closes in by 1.8 a
        // frame, then its glow widens by 0.1 a frame from age 10 and fades by 20.
        {431, 10, 3, 0, 396, 640, 10 - 1.8 * 2, 0, 600, 255, 255, 255},
        {431, 22, 2, 0, 396, 640, 3 + 0.1 * 4, 0, 220, 255, 255, 255},
        {431, 22, 1, 0, 396, 640, 0.5, 0, 220, 255, 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame << " slot " << c.slot << " draw " << c.nth);
        CSpell& s = MakeThrough(c.id, c.frame - 1);
        ASSERT_EQ(std::pair(s.TargetCenterX(), s.TargetCenterY()), std::pair(396, 760));
        spelltest::StandInImage image(s, c.slot);
        const std::vector<plat::DrawLogEntry> draws = image.Draws(c.frame);
        ASSERT_GT(draws.size(), static_cast<size_t>(c.nth));
        const plat::DrawLogEntry& e = draws[static_cast<size_t>(c.nth)];
        ASSERT_EQ(e.op, "DrawRotaGraph");
        EXPECT_EQ(e.ints, (std::vector<int>{c.x, c.y, 1, 0}));
        EXPECT_NEAR(e.reals[0], c.scale, 1e-9);
        EXPECT_NEAR(e.reals[1], c.angle, 1e-9);
        EXPECT_EQ(std::pair(e.blendMode, e.blendParam), std::pair(A, std::min(c.param, 255))); // the platform clamps
        EXPECT_EQ(std::tuple(e.r, e.g, e.b), std::tuple(c.r, c.g, c.b));
    }
}

// 429 raises 428's column with three lines a frame instead of four and two bats a frame among them on frames 4-19,
// fanning wider each frame (x within 12 x (frame - 4) + 80 px, speed up to 18000 + 500 x (frame - 4) more, heading
// within 1.2 x frame degrees of straight up). The runs of each part's draws on one frame (RandomSigned(n) draws R(2n)).
TEST_F(Character21SpellTest, BatsRiseAmongTheLines) {
    system->skipHitStop = 1;
    const auto line = [](int f) { return spelltest::Bounds{2 * (16 * (f - 4) + 80), 24000 + 800 * (f - 4), 4, 300}; };
    const auto bat = [](int f) {
        return spelltest::Bounds{2 * (12 * (f - 4) + 80), 18000 + 500 * (f - 4), 4, 240 * f, 300};
    };
    struct Row {
        int id, frame, lines, bats;
    };
    for (const Row& r : {Row{428, 4, 4, 0}, Row{428, 19, 4, 0}, Row{429, 4, 3, 2}, Row{429, 12, 3, 2},
                         Row{429, 19, 3, 2}, Row{429, 20, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << r.id << " frame " << r.frame);
        CSpell& s = Make(r.id);
        const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, r.frame);
        EXPECT_EQ(spelltest::RunsOf(draws, line(r.frame)), r.lines);
        EXPECT_EQ(spelltest::RunsOf(draws, bat(r.frame)), r.bats);
    }
}

} // namespace
