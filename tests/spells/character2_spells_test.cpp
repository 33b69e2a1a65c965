// Character 2's spells 41 to 49: their numbers by the acting character, the rules they run at the impact, their
// timelines (impact, end, sounds, hit stops), a few of their layers (the framework sparks each throws up from below
// the screen, 49's swirl sparks among them) and their animations running on, defined, long after the end.
#include "spells/c01_02/Character2.h"
#include "tests/spells/LayerDraws.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using spelltest::Entry;
using spelltest::ExpectEffects;
using spelltest::RunFrames;

constexpr const char* kSoundFiles[] = {
    "buff004.ogg",      "buff002.ogg",    "buff003.ogg",  "hl002.ogg",   "buff004a.ogg", "hl001.ogg",   "fire001.ogg",
    "thunder001_1.ogg", "light007_1.ogg", "ice002_1.ogg", "00021_1.ogg", "00021_2.ogg",  "00026_4.ogg", "wind006.mp3",
    "wind009.mp3",      "ice003.mp3",     "buff005.mp3",  "buff004.mp3", "buff003.mp3"};

// Some of these spells keep records ten ints wide.
constexpr int kShortWidth = 10;

class Character2SpellTest : public spelltest::SpellGroupTest {
protected:
    Character2SpellTest() : SpellGroupTest("character2_spells", kSoundFiles) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(2);
        Unlearn(3);
        Member(0, 2);
        Enemy(12);
        Act(0, 2, 12);
    }
};

// ---- Numbers of the constructors (rows: action value 4000 + id, damage ratio 100 + id % 10)

TEST_F(Character2SpellTest, ConstructorsTakeTheRowThenTheCastersSkills) {
    struct Case {
        int id;
        std::vector<int> skills;
        int damageRatio;
        std::vector<Entry> effects; // every other entry stays empty
    };
    const std::vector<Entry> raise44 = {{41, 22, 0, 10000}, {43, 22, 0, 10000}};
    const std::vector<Entry> raise48 = {
        {40, 24, 0, 10000}, {41, 24, 0, 10000}, {42, 24, 0, 10000}, {43, 24, 0, 10000}, {44, 24, 0, 10000}};
    const std::vector<Entry> ailments = {{11, 6000, 0, 80}, {13, 100, 0, 90}, {15, 12000, 0, 100}};
    const Case cases[] = {
        {41, {}, 101, {}},
        {41, {2152, 2153}, 101, {{89, -20, 1, 10000}, {90, 20, 1, 10000}}},
        {41, {2153}, 101, {{90, 20, 1, 10000}}},
        {42, {}, 102, {}},
        {42, {2154}, 153, {}},
        {42, {44, 45, 46, 47}, 102, {}}, // the raise spells count only with skill 2155
        {42, {2155, 45, 46}, 102, {{40, 15, 0, 10000}, {42, 15, 0, 10000}, {44, 22, 0, 10000}}},
        {42, {2154, 2155, 44, 47}, 153, {{41, 22, 0, 10000}, {43, 22, 0, 10000}, {45, 22, 0, 10000}}},
        {43, {}, 103, {}},
        {43,
         {2154, 2155, 44, 45, 46, 47},
         103,
         {{40, 15, 0, 10000},
          {41, 22, 0, 10000},
          {42, 15, 0, 10000},
          {43, 22, 0, 10000},
          {44, 22, 0, 10000},
          {45, 22, 0, 10000}}},
        {44, {}, 104, raise44},
        {44, {2156, 2157}, 104, {{41, 30, 0, 10000}, {43, 30, 0, 10000}}},
        {45, {}, 105, {{40, 15, 0, 10000}, {42, 15, 0, 10000}}},
        {45, {2157}, 105, {{40, 22, 0, 10000}, {42, 22, 0, 10000}}},
        {46, {}, 106, {{44, 22, 0, 10000}}},
        {46, {2158}, 106, {{44, 30, 0, 10000}}},
        {47, {}, 107, {{45, 15, 0, 10000}}},
        {47, {2159, 2155}, 107, {{45, 23, 0, 10000}}},
        {48, {}, 108, raise48},
        {48,
         {2162},
         108,
         {{40, 32, 0, 10000}, {41, 32, 0, 10000}, {42, 32, 0, 10000}, {43, 32, 0, 10000}, {44, 32, 0, 10000}}},
        {49, {}, 109, ailments},
        {49, {2170, 2171}, 109, ailments},
    };
    // Character 2 in battle, character 2 in the menu's preview (no actor slot), and an enemy actor.
    for (int setting : {0, 1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "setting " << setting << " spell " << c.id << " skills " << c.skills.size());
            Teach(2, c.skills);
            if (setting == 0) Act(0, 2, 12);
            if (setting == 1) Act(-1, 2, 0);
            if (setting == 2) Act(12, 101, 0);
            const bool adjusted = setting != 2 && !c.skills.empty();
            const Case& expected = adjusted ? c : *std::find_if(std::begin(cases), std::end(cases), [&](const Case& k) {
                return k.id == c.id && k.skills.empty();
            });
            const CSpell& s = Make(c.id);
            EXPECT_EQ(SpellClassOf(c.id), c.id);
            EXPECT_EQ(s.spellId, c.id);
            EXPECT_EQ(s.cutInLevel, c.id <= 43 ? CUTIN_SHORT : CUTIN_MEDIUM);
            EXPECT_EQ(s.actionValue, 4000 + c.id);
            EXPECT_EQ(s.damageRatio, expected.damageRatio);
            EXPECT_EQ(s.power[0], 100);
            ExpectEffects(s, expected.effects);
        }
    }
}

// ---- Rules at the impact

TEST_F(Character2SpellTest, Spell41GivesMpTurnAndByChanceCures) {
    struct Case {
        const char* what;
        int target;              // slot: 1 character 3, 12 an enemy, 2 empty
        std::vector<int> skills; // of the target (character 3)
        std::vector<int> caster; // of the caster (character 2)
        int roll;                // the chance roll drawn
        int gaugeRaise;
        bool cured;
    };
    const Case cases[] = {
        {"plain success", 1, {}, {}, 10, 1200, true},
        {"plain failure", 1, {}, {}, 60, 1200, false},
        {"target skills", 1, {2151, 2153}, {}, 60, 3000, true},
        {"target's 2151 at the edge", 1, {2151}, {}, 79, 1200, true},
        {"failure with 2151", 1, {2151}, {}, 80, 1200, false},
        {"caster's skills do not count", 1, {}, {2151, 2153}, 60, 1200, false}, // (2153 adds effect 90)
        {"an enemy target", 12, {}, {}, 49, 1200, true},
        {"an empty slot", 2, {}, {}, 10, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(3, c.skills);
        Teach(2, c.caster);
        Member(1, 3)->mp = 10;
        Enemy(12);
        battle->units[2].reset();
        for (int slot : {1, 2, 12}) {
            battle->gauges[slot] = 4000;
            if (battle->units[slot]) {
                SetBuff(slot, 40, -30, 3);
                SetBuff(slot, 41, 20, 3);
                SetBuff(slot, 46, -10, 2);
            }
        }
        Act(0, 2, c.target);
        CSpell& s = Make(41);
        FillPopups();
        SeedWhere({99}, [&](const std::vector<int>& d) { return d[0] == c.roll; });
        s.OnImpact();
        EXPECT_EQ(battle->gauges[c.target], 4000 + c.gaugeRaise);
        if (c.target == 1) {
            EXPECT_EQ(battle->units[1]->mp, 16);
        }
        std::vector<Entry> effects;
        if (c.cured) effects = {{14, -1, 0, 10000}, {15, -1, 0, 10000}};
        if (!c.caster.empty()) effects.push_back({90, 20, 1, 10000});
        ExpectEffects(s, effects);
        if (battle->units[c.target]) {
            EXPECT_EQ(Buff(c.target, 40).value, c.cured ? 0 : -30);
            EXPECT_EQ(Buff(c.target, 40).turns, 3);
            EXPECT_EQ(Buff(c.target, 46).value, c.cured ? 0 : -10);
            EXPECT_EQ(Buff(c.target, 41).value, 20);
        }
    }
}

TEST_F(Character2SpellTest, ColumnSpellsGuardTheCasterByItsSkills) {
    struct Case {
        int id;
        std::vector<int> skills;
        int caster; // slot; 12 is an enemy
        int guard;
    };
    const Case cases[] = {
        {44, {}, 0, 0},
        {45, {2160}, 0, -15},
        {46, {2161}, 0, -25},
        {47, {2160, 2161}, 0, -25},
        {48, {2160, 2161}, 0, -25},
        {48, {2160}, 0, -15},
        {44, {2160, 2161}, 12, 0},
        {41, {2160, 2161}, 0, 0}, // not a column spell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " caster " << c.caster);
        Teach(2, c.skills);
        Member(0, 2);
        Enemy(12);
        Act(c.caster, c.caster == 0 ? 2 : 101, 1);
        CSpell& s = Make(c.id);
        FillPopups();
        s.OnImpact();
        EXPECT_EQ(Buff(c.caster, 89).value, c.guard);
        EXPECT_EQ(Buff(c.caster, 89).turns, c.guard ? 1 : 0);
    }
}

TEST_F(Character2SpellTest, Spell48PaysHastesAndSpendsWaitedTurns) {
    struct Case {
        const char* what;
        std::vector<int> skills;
        int turns;
        std::vector<int64_t> hp; // front slots 0, 1, 3 afterwards (slot 2 empty)
        int gaugeRaise;
        int bonus, turnsAfter;
    };
    const Case cases[] = {
        {"the plain price", {}, 10, {85, 9, 800}, 0, 0, 10},
        {"a lighter price and haste", {2165, 2163}, 0, {95, 9, 900}, 800, 0, 0},
        {"three turns", {2164}, 3, {85, 9, 800}, 0, 0, 0},
        {"two turns are not enough", {2164}, 2, {85, 9, 800}, 0, 0, 2},
        {"ten turns", {2164}, 10, {85, 9, 800}, 0, 28, 0},
        {"fifteen turns", {2164}, 15, {85, 9, 800}, 0, 48, 0},
        {"many turns", {2164}, 1000000, {85, 9, 800}, 0, 48, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(2, c.skills);
        Member(0, 2, 105)->turnCount = c.turns;
        Member(1, 3, 9);
        battle->units[2].reset();
        Member(3, 4, 1000);
        Member(5, 5, 1000);
        for (int slot : {0, 1, 2, 3, 5})
            battle->gauges[slot] = 1000 + slot;
        Act(0, 2, 1);
        CSpell& s = Make(48);
        FillPopups();
        s.OnImpact();
        EXPECT_EQ((std::vector<int64_t>{battle->units[0]->hp, battle->units[1]->hp, battle->units[3]->hp}), c.hp);
        EXPECT_EQ(battle->units[5]->hp, 1000);
        for (int slot : {0, 1, 3})
            EXPECT_EQ(battle->gauges[slot], 1000 + slot + c.gaugeRaise) << "slot " << slot;
        EXPECT_EQ(battle->gauges[2], 1002);
        EXPECT_EQ(battle->gauges[5], 1005);
        for (int buff = 40; buff <= 44; ++buff)
            EXPECT_EQ(s.effects[buff].amount, 24 + c.bonus) << "buff " << buff;
        EXPECT_EQ(battle->units[0]->turnCount, c.turnsAfter);
    }
}

TEST_F(Character2SpellTest, Spell49TakesFrontGaugesAndSpendsWaitedTurns) {
    struct Case {
        const char* what;
        int caster; // slot of character 2
        std::vector<int> skills;
        int turns;
        std::vector<int> gauges; // slots 0, 1, 2 (empty), 3 afterwards, from 9999, 5000, 7777, 100
        std::vector<int> amounts, chances;
        int turnsAfter;
    };
    const std::vector<int> plainAmounts = {6000, 100, 12000}, plainChances = {80, 90, 100};
    const Case cases[] = {
        {"the plain cost", 0, {}, 4, {8000, 4000, 7777, 80}, plainAmounts, plainChances, 4},
        {"a lighter cost", 0, {2170}, 0, {9000, 4500, 7777, 90}, plainAmounts, plainChances, 0},
        {"from the reserve", 5, {}, 0, {9999, 5000, 7777, 100}, plainAmounts, plainChances, 0},
        {"four turns", 0, {2171}, 4, {8000, 4000, 7777, 80}, {7200, 120, 14400}, {88, 98, 108}, 0},
        {"no turns", 0, {2171}, 0, {8000, 4000, 7777, 80}, plainAmounts, plainChances, 0},
        {"twenty turns", 0, {2171}, 20, {8000, 4000, 7777, 80}, {12000, 200, 24000}, {120, 130, 140}, 0},
        {"many turns", 5, {2171}, 1000000, {9999, 5000, 7777, 100}, {12000, 200, 24000}, {120, 130, 140}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(2, c.skills);
        for (int slot = 0; slot < 12; ++slot)
            battle->units[slot].reset();
        Member(c.caster, 2)->turnCount = c.turns;
        if (c.caster != 0) Member(0, 6);
        Member(1, 3);
        Member(3, 4);
        const int start[] = {9999, 5000, 7777, 100};
        for (int slot = 0; slot < 4; ++slot)
            battle->gauges[slot] = start[slot];
        Act(c.caster, 2, 12);
        CSpell& s = Make(49);
        FillPopups();
        s.OnImpact();
        EXPECT_EQ((std::vector<int>{battle->gauges[0], battle->gauges[1], battle->gauges[2], battle->gauges[3]}),
                  c.gauges);
        EXPECT_EQ((std::vector<int>{s.effects[11].amount, s.effects[13].amount, s.effects[15].amount}), c.amounts);
        EXPECT_EQ((std::vector<int>{s.effects[11].chance, s.effects[13].chance, s.effects[15].chance}), c.chances);
        EXPECT_EQ(battle->units[c.caster]->turnCount, c.turnsAfter);
    }
}

// ---- Timelines

struct Timeline {
    int id, hit, end;
    std::vector<int> sounds; // slots played on frame 1
    int stopFirst, stopLast, stopMs;
};

const Timeline kTimelines[] = {
    {41, 10, 50, {0}, 6, 10, 35},
    {42, 10, 44, {1, 2, 3}, 6, 10, 35},
    {43, 10, 46, {0, 1, 2, 3, 4}, 6, 10, 50},
    {44, 15, 60, {0, 1, 2}, 6, 10, 50},
    {45, 15, 60, {0, 1, 2}, 6, 10, 50},
    {46, 15, 60, {0, 1, 2}, 6, 10, 50},
    {47, 15, 60, {0, 1, 2}, 6, 10, 50},
    {48, 16, 72, {0, 1, 2, 3, 4, 5}, 6, 10, 50},
    {49, 24, 64, {0, 1, 2, 3}, 9, 12, 50},
};

TEST_F(Character2SpellTest, ImpactEndSoundsAndHitStopsByFrame) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        const spelltest::FrameLog log = RunFrames(s, t.hit, t.end, t.end + 20);
        EXPECT_EQ(log.sounds, (std::map<int, std::vector<int>>{{1, t.sounds}}));
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (int f = t.stopFirst; f <= t.stopLast; ++f)
            stops[f] = {1, t.stopMs};
        EXPECT_EQ(log.waits, stops);
    }
}

// ---- Long after the end: the battle calls on until the player closes the action

TEST_F(Character2SpellTest, FarPastTheEndOnlyLastingRecordsStay) {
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
        // Only the groups that are never freed remain: spell 41's glows, the column's rising sparks, spell 49's fog.
        const int glows41 = t.id == 41 ? 23 : 0;
        const int rising = t.id >= 44 && t.id <= 47 ? 33 : t.id == 48 ? 41 : 0;
        // (Spell 49 keeps only records of 20 ints; spell 48's petals share ints with short records 1000-1999.)
        if (t.id == 49) {
            EXPECT_EQ(Live(s, 1, 200), 199);
            EXPECT_EQ(Live(s, 200, 10000), 0);
            continue;
        }
        EXPECT_EQ(Live(s, 1, 200, kShortWidth), 0);
        EXPECT_EQ(Live(s, 200, 300, kShortWidth), t.id == 41 ? glows41 : rising);
        if (t.id != 48) {
            EXPECT_EQ(Live(s, 1000, 1300, kShortWidth), 0);
        }
        EXPECT_EQ(Live(s, 2000, 4000, kShortWidth), 0);
        EXPECT_EQ(Live(s, 500, 10000), 0);
    }
}

// ---- A few marks of the animations

// Spell 48 shakes harder and longer than the rest of the family: 24 through frame 31, then 56 - frame to frame 55.
// The rising lights shake by the frame number: 41 and 42 through frame 11, 43 through frame 15.
TEST_F(Character2SpellTest, EachSpellShakesThroughItsOwnFrames) {
    system->skipHitStop = 1;
    const struct {
        int id;
        std::map<int, int> want;
    } cases[] = {
        {48, {{1, 24}, {31, 24}, {32, 24}, {40, 16}, {55, 1}, {56, -7}, {80, -7}}},
        {41, {{1, 1}, {11, 11}, {12, -7}, {16, -7}}},
        {42, {{1, 1}, {11, 11}, {12, -7}, {16, -7}}},
        {43, {{1, 1}, {11, 11}, {15, 15}, {16, -7}, {30, -7}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        EXPECT_EQ(ShakesByFrame(s, c.want, -7), c.want);
    }
}

// Frame 2 of spell 48, every random draw in order: two streaks, six petals, a spark from each of the twelve petals
// (its scale drawn up to the petal's scale x), two framework sparks and one more with an image of the three sets.
TEST_F(Character2SpellTest, Spell48DrawsItsPetalsAndSparksInOrder) {
    using spelltest::kAnyBound;
    system->skipHitStop = 1;
    CSpell& s = Make(48);
    const spelltest::Bounds spark = {1920, 50000, 15, 1000, 200, 35999, 400, 10000, 10};
    const spelltest::Bounds want = spelltest::Join({
        spelltest::Times(2, {1920, 360, 240, 200, 15}),
        spelltest::Times(6, {160, 160, 24000, 2, 35999, 900, 550, 550, 2, 35999, 1000, 250}),
        spelltest::Times(12, {10, 35999, 200, 35999, 400, kAnyBound, 10, 2}),
        spark,
        spark,
        spark,
        {2},
    });
    spelltest::ExpectBounds(spelltest::BoundsOf(spelltest::RandDrawsOn(s, 2)), want);
    EXPECT_EQ(Live(s, 500, 1000), 12);
}

// Every random draw of a frame in order. Spells 41 and 42 on frame 10: a streak, a glow (41's never freed, without
// an angle; 42's slower, with one), two sparks from below. Spell 43 on frame 10: a streak, two glows of the first
// group, one of the second, three sparks from below; on frame 24 the streaks and sparks have stopped. Spell 49 on frame
// 1: six fogs, eight lines, eighteen swirl records, two sparks from each (their spread and scale follow the record),
// two outer lines.
TEST_F(Character2SpellTest, Spells41To43And49DrawTheirNumbersInOrder) {
    using spelltest::kAnyBound;
    using spelltest::Times;
    system->skipHitStop = 1;
    const spelltest::Bounds glowC = {320, 400, 800, 500, 3599};
    const spelltest::Bounds glowD = {400, 600, 800, 400, 3599};
    const spelltest::Bounds swirlSpark = {kAnyBound, kAnyBound, 10, 35999, 200, 35999, 400, kAnyBound, 10};
    struct Case {
        int id, frame;
        spelltest::Bounds want;
    };
    const spelltest::Bounds spark = {768, 50000, 15, 1000, 200, 35999, 400, 10000, 10};
    const Case cases[] = {
        {41, 10, spelltest::Join({{400, 360, 240, 200, 15}, {240, 400, 1600, 300}, Times(2, spark)})},
        {42, 10, spelltest::Join({{400, 360, 240, 200, 15}, {240, 400, 800, 300, 3599}, Times(2, spark)})},
        {43, 10, spelltest::Join({{400, 360, 240, 200, 15}, Times(2, glowC), glowD, Times(3, spark)})},
        {43, 24, spelltest::Join({Times(2, glowC), glowD})},
        {49, 1,
         spelltest::Join({Times(6, {320, 320, 359, 2400, 500, 3599, 70, 40}), Times(8, {2000, 1200, 3599, 20}),
                          Times(18, {160, 160, 160000, 2, 35999, 900, 550, 2, 240}), Times(36, swirlSpark),
                          Times(2, {3200, 1200, 3599, 20})})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " frame " << c.frame);
        CSpell& s = Make(c.id);
        spelltest::ExpectBounds(spelltest::BoundsOf(spelltest::RandDrawsOn(s, c.frame)), c.want);
    }
}

// Frame 10 of spell 48: three flat circles at the column's foot, 100, 80 and 60 below the base line, at the column's
// rising strength, each 2 + 0.01 f, 2.5 + 0.02 f and 3 + 0.03 f wide and a third as high, turned 8 degrees a frame,
// the middle one the other way; and each live petal drawn as its glow (additive) under its petal (alpha).
TEST_F(Character2SpellTest, Spell48TurnsThreeCirclesAndDrawsEachPetalTwice) {
    system->skipHitStop = 1;
    constexpr int kFrame = 10, kSide = 300;
    CSpell& s = MakeThrough(48, kFrame - 1);
    spelltest::StandInEverySlot(s, kSide, kSide);
    plat::EnableDrawLog(true);
    plat::ClearDrawLog();
    s.Animate(kFrame);
    struct Circle {
        int dy;
        double scale, turnSign;
    };
    const Circle circles[] = {
        {100, 2.0 + 0.01 * kFrame, 1}, {80, 2.5 + 0.02 * kFrame, -1}, {60, 3.0 + 0.03 * kFrame, 1}};
    size_t circle = 0;
    int glows = 0, petals = 0;
    for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
        const int slot = spelltest::SlotOf(s, e.image);
        if (slot == 31 || slot == 30) {
            EXPECT_EQ(e.blendMode, slot == 31 ? plat::kBlendAdd : plat::kBlendAlpha);
            EXPECT_GE(e.blendParam, 250);
            ++(slot == 31 ? glows : petals);
        }
        if (slot != 20) continue;
        ASSERT_LT(circle, std::size(circles));
        ASSERT_GE(e.ints.size(), 8u);
        const Circle& c = circles[circle++];
        SCOPED_TRACE(c.dy);
        const std::vector<int>& q = e.ints;
        EXPECT_NEAR((q[0] + q[2] + q[4] + q[6]) / 4.0, s.ScreenCenterX(), 1.0);
        EXPECT_NEAR((q[1] + q[3] + q[5] + q[7]) / 4.0, s.TargetBaseY() + c.dy, 1.0);
        // The top edge: the image's width turned, then scaled along the screen's axes.
        const double turn = c.turnSign * 8 * kFrame * 0.01745329;
        EXPECT_NEAR(q[2] - q[0], kSide * std::cos(turn) * c.scale, 2.0);
        EXPECT_NEAR(q[3] - q[1], kSide * std::sin(turn) * c.scale / 3, 2.0);
        EXPECT_EQ(e.blendMode, plat::kBlendAdd);
        EXPECT_EQ(e.blendParam, 20 * kFrame);
    }
    plat::ClearDrawLog();
    plat::EnableDrawLog(false);
    EXPECT_EQ(circle, std::size(circles));
    EXPECT_EQ(glows, 6 * kFrame);
    EXPECT_EQ(petals, 6 * kFrame);
}

TEST_F(Character2SpellTest, CrescentColumnsStandWhereTheyWereSpawned) {
    system->skipHitStop = 1;
    // Each also keeps its size, grown (shrunk) by the size step on every update, and turns 30 degrees an update.
    struct Case {
        int id, frames, first, count, base, step, size, sizeStep;
    };
    const Case cases[] = {
        {41, 11, 1, 8, 100, 30, 1000, 12}, {43, 11, 1, 8, 100, 30, 1000, 12}, {43, 15, 1000, 6, 50, 45, 2400, -8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " from " << c.first);
        CSpell& s = MakeThrough(c.id, c.frames);
        for (int k = 0; k < c.count; ++k) {
            const int rec = c.first + k;
            EXPECT_GT(s.particles.Peek(rec * 10), 0) << rec;
            EXPECT_EQ(s.particles.Peek(rec * 10 + 1), s.TargetCenterX() * 100) << rec;
            EXPECT_EQ(s.particles.Peek(rec * 10 + 2), (s.TargetCenterY() + c.base - c.step * k) * 100) << rec;
            const int updates = s.particles.Peek(rec * 10) - 1;
            EXPECT_EQ(s.particles.Peek(rec * 10 + 5), c.size + c.sizeStep * updates) << rec;
            EXPECT_EQ(s.particles.Peek(rec * 10 + 6), 300 * updates) << rec;
        }
        EXPECT_EQ(s.particles.Peek((c.first + c.count) * 10), 0);
    }
    // Spell 49's fog takes its 199 records by frame 34, six a frame, and then spawns no more.
    CSpell& fog = MakeThrough(49, 33);
    EXPECT_EQ(Live(fog, 1, 200), 198);
    fog.Animate(34);
    EXPECT_EQ(Live(fog, 1, 200), 199);
}

// The column's fog by spell: 44 spawns two a frame at alpha 50..110, drawn whole and falling by 2 a frame; 45 to 47
// spawn three at 350..700, drawn at a tenth and falling by 13.
TEST_F(Character2SpellTest, ColumnFogSpawnsFadesAndDrawsByItsSpell) {
    system->skipHitStop = 1;
    struct Case {
        int id, perFrame, low, high, step, divisor;
    };
    const Case cases[] = {
        {44, 2, 50, 110, 2, 1}, {45, 3, 350, 700, 13, 10}, {46, 3, 350, 700, 13, 10}, {47, 3, 350, 700, 13, 10}};
    constexpr int kFog = 3000, kFogEnd = 4000, kAlpha = 9;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Frame 4 spawns the first fog, draws it and lowers its alpha once.
        CSpell& s = MakeThrough(c.id, 4);
        spelltest::StandInEverySlot(s);
        ASSERT_EQ(Live(s, kFog, kFogEnd, kShortWidth), c.perFrame);
        std::vector<int> before;
        for (int rec = kFog; rec < kFog + c.perFrame; ++rec) {
            const int alpha = Field(s, rec, kAlpha, kShortWidth);
            EXPECT_GE(alpha + c.step, c.low) << rec;
            EXPECT_LE(alpha + c.step, c.high) << rec;
            before.push_back(alpha);
        }
        // Frame 5 draws them first, then the frame's new ones.
        std::vector<int> drawn;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, 5))
            if (d.slot == 4) drawn.push_back(d.e.blendParam);
        ASSERT_EQ(drawn.size(), static_cast<size_t>(2 * c.perFrame));
        for (int k = 0; k < c.perFrame; ++k) {
            EXPECT_EQ(drawn[static_cast<size_t>(k)], before[static_cast<size_t>(k)] / c.divisor) << k;
            EXPECT_EQ(Field(s, kFog + k, kAlpha, kShortWidth), before[static_cast<size_t>(k)] - c.step) << k;
        }
    }
}

// The column's rising sparks (records 200..) and fragments (2000..): their numbers within their ranges, heading
// straight up, and one frame's update: speed x 100 / slowdown, angle + spin, the fragment's size x 100 / 110 - 3
// (the spark's stays).
TEST_F(Character2SpellTest, ColumnSparksAndFragmentsSpawnInRangeAndUpdateByTheirRules) {
    system->skipHitStop = 1;
    struct Group {
        const char* name;
        int first, end;
        int slowLow, slowHigh, sizeLow, sizeHigh;
        bool shrinks;
    };
    const Group groups[] = {{"rising sparks", 200, 300, 102, 114, 30, 1530, false},
                            {"fragments", 2000, 3000, 110, 125, 0, 1600, true}};
    using namespace character2::mover;
    CSpell& s = MakeThrough(44, 20);
    std::vector<std::vector<int>> before;
    for (const Group& g : groups)
        for (int rec = g.first; rec < g.end; ++rec) {
            std::vector<int> fields;
            for (int k = 0; k < kShortWidth; ++k)
                fields.push_back(Field(s, rec, k, kShortWidth));
            before.push_back(fields);
        }
    s.Animate(21);
    size_t at = 0;
    for (const Group& g : groups) {
        SCOPED_TRACE(g.name);
        int live = 0;
        for (int rec = g.first; rec < g.end; ++rec, ++at) {
            const std::vector<int>& b = before[at];
            if (b[0] < 1) continue;
            ++live;
            SCOPED_TRACE(rec);
            EXPECT_GE(b[kSlowdown], g.slowLow);
            EXPECT_LE(b[kSlowdown], g.slowHigh);
            EXPECT_EQ(b[kDirection], -900);
            EXPECT_GE(b[kSpin], 20);
            EXPECT_LE(b[kSpin], 24);
            EXPECT_GE(b[kSize], g.sizeLow);
            EXPECT_LE(b[kSize], g.sizeHigh);
            const int size = g.shrinks ? b[kSize] * 100 / 110 - 3 : b[kSize];
            if (size < 10) continue; // freed this frame
            EXPECT_EQ(Field(s, rec, 0, kShortWidth), b[0] + 1);
            EXPECT_EQ(Field(s, rec, kSpeed, kShortWidth), b[kSpeed] * 100 / b[kSlowdown]);
            EXPECT_EQ(Field(s, rec, kAngle, kShortWidth), b[kAngle] + b[kSpin]);
            EXPECT_EQ(Field(s, rec, kSize, kShortWidth), size);
        }
        EXPECT_GT(live, 10);
    }
}

// Frame 15 of spells 41 to 43, the layers of images 0 to 5 in draw order with their blends: the band (additive
// 295 - 8 f), the crescents of frames 4 to 11 (alpha 200 - 10 age over image 4, additive 400 - 20 age over image 0,
// the later ones clamped), 43's second column of frames 10 to 15 (alpha 100 - 8 age, additive 200 - 16 age), every
// streak at its own alpha, then the glows (41: image 2 twice and 3; 42: 2 and 3; 43: two a frame of 2 and 3, then
// its second group of 2 and 5).
TEST_F(Character2SpellTest, RiseLayersDrawInOrderWithTheirBlends) {
    system->skipHitStop = 1;
    struct Layer {
        int slot, mode, param;
        bool operator==(const Layer&) const = default;
    };
    constexpr int kFrame = 15;
    for (int id : {41, 42, 43}) {
        SCOPED_TRACE(id);
        CSpell& s = MakeThrough(id, kFrame - 1);
        spelltest::StandInEverySlot(s);
        const int glowsBefore = Live(s, 200, 300, kShortWidth);
        const int secondGlowsBefore = Live(s, 1200, 1300, kShortWidth);
        std::vector<Layer> got;
        int bandX = 0, bandY = 0;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, kFrame)) {
            const plat::DrawLogEntry& e = d.e;
            const int slot = d.slot;
            if (slot < 0 || slot > 5) continue;
            if (got.empty() && e.ints.size() >= 8) {
                bandX = (e.ints[0] + e.ints[2] + e.ints[4] + e.ints[6]) / 4;
                bandY = (e.ints[1] + e.ints[3] + e.ints[5] + e.ints[7]) / 4;
            }
            got.push_back({slot, e.blendMode, e.blendParam});
        }

        std::vector<Layer> want = {{2, plat::kBlendAdd, 295 - 8 * kFrame}};
        for (int k = 1; k <= 8; ++k) {
            const int age = kFrame - (3 + k) + 1;
            want.push_back({4, plat::kBlendAlpha, 200 - 10 * age});
            want.push_back({0, plat::kBlendAdd, std::min(255, 400 - 20 * age)});
        }
        if (id == 43)
            for (int k = 0; k < 6; ++k) {
                const int age = kFrame - (10 + k) + 1;
                want.push_back({4, plat::kBlendAlpha, 100 - 8 * age});
                want.push_back({0, plat::kBlendAdd, 200 - 16 * age});
            }
        // One streak a frame from frame 1, none freed yet; each was drawn at its alpha before this frame's - 5.
        for (int rec = 100; rec < 100 + kFrame; ++rec)
            want.push_back({1, plat::kBlendAdd, std::min(255, Field(s, rec, 6, kShortWidth) + 5)});
        // Every glow live before the frame and the one it spawns is drawn, a glow freed on this frame included.
        for (int g = 0; g < glowsBefore + (id == 43 ? 2 : 1); ++g) {
            want.push_back({2, plat::kBlendAdd, 255});
            if (id == 41) want.push_back({2, plat::kBlendAdd, 255});
            want.push_back({3, plat::kBlendAdd, 255});
        }
        if (id == 43)
            for (int g = 0; g < secondGlowsBefore + 1; ++g) {
                want.push_back({2, plat::kBlendAdd, 255});
                want.push_back({5, plat::kBlendAdd, 255});
            }
        EXPECT_EQ(got.size(), want.size());
        EXPECT_TRUE(got == want);
        EXPECT_EQ(bandX, s.TargetCenterX());
        EXPECT_EQ(bandY, s.TargetCenterY() + 100);
    }
}

// The rising glows as each spell draws them, records 200 onwards in order: 41 each at size / 600 and size / 1000 of
// image 2 and size / 1000 of image 3, all unturned; 42 at size / 1000 of image 2 unturned and size / 100 of image 3
// turned by its angle (tenths of a degree).
TEST_F(Character2SpellTest, RiseGlowsKeepTheirOwnScalesAndTurn) {
    system->skipHitStop = 1;
    for (int id : {41, 42}) {
        SCOPED_TRACE(id);
        CSpell& s = MakeThrough(id, 4);
        spelltest::StandInEverySlot(s);
        std::vector<plat::DrawLogEntry> glows;
        for (const spelltest::LayerDraw& d : spelltest::LayerDrawsOfFrame(s, 5))
            if ((d.slot == 2 || d.slot == 3) && d.e.op == "DrawRotaGraph") glows.push_back(d.e);
        const size_t per = id == 41 ? 3 : 2;
        const int live = Live(s, 200, 300, kShortWidth);
        ASSERT_GE(live, 4);
        ASSERT_EQ(glows.size(), per * static_cast<size_t>(live));
        for (int k = 0; k < live; ++k) {
            SCOPED_TRACE(k);
            const plat::DrawLogEntry* g = &glows[per * static_cast<size_t>(k)];
            if (id == 41) {
                EXPECT_NEAR(g[0].reals[0] * 600, g[1].reals[0] * 1000, 1e-9);
                EXPECT_NEAR(g[2].reals[0], g[1].reals[0], 1e-12);
                for (size_t i = 0; i < per; ++i)
                    EXPECT_EQ(g[i].reals[1], 0.0);
            } else {
                EXPECT_NEAR(g[1].reals[0], g[0].reals[0] * 10, 1e-9);
                EXPECT_EQ(g[0].reals[1], 0.0);
                EXPECT_NEAR(g[1].reals[1], Field(s, 200 + k, 5, kShortWidth) * 0.001745329, 1e-9);
            }
        }
    }
}

// The rising glows and streaks frame by frame: a glow climbs by its speed, slows and shrinks (42's by a further 12),
// a streak stretches by its growth and thins; glows are spawned through frame 23 (41) or 27 (42), one a frame.
TEST_F(Character2SpellTest, RiseGlowsAndStreaksUpdateByTheirRules) {
    system->skipHitStop = 1;
    const struct { int id, shrink, lastSpawn; } cases[] = {{41, 0, 23}, {42, 12, 27}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = MakeThrough(c.id, 1);
        const auto f = [&s](int rec, int field) { return Field(s, rec, field, kShortWidth); };
        const int y = f(200, 2), speed = f(200, 3), size = f(200, 4);
        const int scaleX = f(100, 4), scaleY = f(100, 5), growth = f(100, 7);
        s.Animate(2);
        EXPECT_EQ(f(200, 2), y + speed);
        EXPECT_EQ(f(200, 3), speed * 100 / 110);
        EXPECT_EQ(f(200, 4), size * 100 / 110 - c.shrink);
        EXPECT_EQ(f(100, 4), scaleX * growth / 100);
        EXPECT_EQ(f(100, 5), scaleY * 100 / 105 - 4);
        // A glow spawned on a frame has been updated once: age 2.
        const auto spawnedNow = [&] {
            int n = 0;
            for (int rec = 200; rec < 300; ++rec)
                n += f(rec, 0) == 2 ? 1 : 0;
            return n;
        };
        for (int frame = 3; frame <= c.lastSpawn + 1; ++frame) {
            s.Animate(frame);
            EXPECT_EQ(spawnedNow(), frame <= c.lastSpawn ? 1 : 0) << frame;
        }
    }
}

// The sparks' halos (image 10) by spell, against the cores (image 11) drawn right after them: 41 and 43 at a third
// of the core's alpha and half its scale, 42 at a quarter and 0.33 of it.
TEST_F(Character2SpellTest, RiseSparkHalosTakeTheirSpellsShare) {
    system->skipHitStop = 1;
    const struct {
        int id, alphaDivisor;
        double scaleShare;
    } cases[] = {{41, 3, 0.5}, {42, 4, 0.33}, {43, 3, 0.5}};
    constexpr int kFrame = 19;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = MakeThrough(c.id, kFrame - 1);
        spelltest::StandInEverySlot(s);
        const std::vector<spelltest::LayerDraw> draws = spelltest::LayerDrawsOfFrame(s, kFrame);
        int checked = 0;
        for (size_t i = 0; i + 1 < draws.size(); ++i) {
            if (draws[i].slot != 10 || draws[i + 1].slot != 11) continue;
            const plat::DrawLogEntry& halo = draws[i].e;
            const plat::DrawLogEntry& core = draws[i + 1].e;
            ASSERT_FALSE(halo.reals.empty());
            ASSERT_FALSE(core.reals.empty());
            EXPECT_NEAR(halo.reals[0], core.reals[0] * c.scaleShare, 1e-9);
            if (core.blendParam >= 255) continue; // the core's own alpha is clamped there
            EXPECT_EQ(halo.blendParam, core.blendParam / c.alphaDivisor);
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
}

// The framework sparks thrown up from below the screen (x, speed, its divisor, heading, turn, rotation, spin, scale,
// its divisor) on each spell's last frame of them and none the frame after: 41 and 42 two a frame until frame 21 and
// 43 three until 23, all within 384 px of the target; 44 two a frame until 35 and 48 three until 47, from anywhere
// across the screen.
TEST_F(Character2SpellTest, FrameworkSparksRiseUntilTheirSpellsLastFrame) {
    system->skipHitStop = 1;
    const struct {
        int id, last, spread, count;
    } cases[] = {{41, 21, 768, 2}, {42, 21, 768, 2}, {43, 23, 768, 3}, {44, 35, 1920, 2}, {48, 47, 1920, 3}};
    for (const auto& c : cases)
        for (const int f : {c.last, c.last + 1}) {
            SCOPED_TRACE(testing::Message() << "spell " << c.id << " frame " << f);
            CSpell& s = Make(c.id);
            EXPECT_EQ(spelltest::RunsOf(spelltest::RandDrawsOn(s, f),
                                        {c.spread, 50000, 15, 1000, 200, 35999, 400, 10000, 10}),
                      f == c.last ? c.count : 0);
        }
}

// Each of spell 49's swirl records scatters two sparks a frame within a hundredth of its radius, their scale random
// up to twice its spark size: the first record on frame 2, read as frame 1 left it.
TEST_F(Character2SpellTest, Spell49SwirlSparksScaleByTwiceTheSparkSize) {
    system->skipHitStop = 1;
    CSpell& s = MakeThrough(49, 1);
    const int spread = 2 * (Field(s, 500, 3) / 100), scale = 2 * Field(s, 500, 7);
    const std::vector<plat::RandDraw> log = spelltest::RandDrawsOn(s, 2, 2);
    EXPECT_EQ(spelltest::RunsOf(log, {spread, spread, 10, 35999, 200, 35999, 400, scale, 10}), 2);
}

} // namespace
