// The spells of character 14 (281 to 288): their numbers, the rules on its four counters (buffs 333 to 336), the
// ghosts' damage against ailing units, the random elements, the cleansing heal, the usability gates, 287's first
// frame, and their timelines (impact, end, sounds, hit stops, shakes).
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using spelltest::RunFrames;

constexpr const char* kSoundNames[] = {
    "00021_1.ogg",   "00021_2.ogg",  "00022.ogg",     "00023.ogg",       "00023_1.ogg",    "00026_2.ogg",
    "impact005.mp3", "fire001.ogg",  "fire004_1.mp3", "light006_3.mp3",  "buff004_1.mp3",  "fire005.mp3",
    "curse001.mp3",  "curse002.mp3", "bash004.mp3",   "bash006.mp3",     "shout001_1.mp3", "slash002_1.mp3",
    "slash002.mp3",  "down001.mp3",  "hl001.ogg",     "debuff001_2.mp3", "charge001.mp3",  "light001_2.mp3",
    "buff002.ogg",   "buff003.ogg",  "hl002.ogg",
};

constexpr int kCharacter = 14;
constexpr int kBoss = 7001;
constexpr int kFirst = 333, kSecond = 334, kStored = 335, kSealed = 336;

class Character14SpellTest : public spelltest::SpellGroupTest {
protected:
    Character14SpellTest() : SpellGroupTest("character14_spells", kSoundNames) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        system->skipHitStop = 1;
        CUnit* actor = Member(0, kCharacter);
        actor->mp = 100;
        actor->tp = 10;
        actor->turnCount = 10;
        Enemy(12);
        Act(0, kCharacter, 12);
        FillPopups();
    }
    // The popups stay full, so that they draw no random numbers.
    void Teach(const std::vector<int>& skills) {
        SpellGroupTest::Teach(kCharacter, skills);
        FillPopups();
    }
    void Counters(int64_t first, int64_t second, int64_t stored = 0, int64_t sealed = 0) {
        SetBuff(0, kFirst, first);
        SetBuff(0, kSecond, second);
        SetBuff(0, kStored, stored);
        SetBuff(0, kSealed, sealed);
    }
    std::vector<int64_t> CountersNow() {
        return {Buff(0, kFirst).value, Buff(0, kSecond).value, Buff(0, kStored).value, Buff(0, kSealed).value};
    }
};

// ---- Constructors: the row's numbers for every caster; only 283 has effect entries

TEST_F(Character14SpellTest, ConstructorsKeepTheRowForEveryCaster) {
    struct Case {
        int id, cutIn;
    };
    const Case cases[] = {{281, CUTIN_SHORT},  {282, CUTIN_SHORT}, {283, CUTIN_SHORT},  {284, CUTIN_MEDIUM},
                          {285, CUTIN_MEDIUM}, {286, CUTIN_LONG},  {287, CUTIN_MEDIUM}, {288, CUTIN_SHORT}};
    Teach({2756, 2757, 2758, 2759, 2760, 2761, 2762, 2774, 2775, 2776, 2777, 2778, 2779, 2780, 2781});
    Counters(5, 5);
    for (const Case& c : cases)
        for (bool boss : {false, true}) {
            SCOPED_TRACE(testing::Message() << "spell " << c.id << (boss ? " boss" : " party"));
            if (boss)
                Act(12, kBoss, 0);
            else
                Act(0, kCharacter, 12);
            const CSpell& s = Make(c.id);
            EXPECT_EQ(SpellClassOf(c.id), c.id);
            EXPECT_EQ(s.cutInLevel, c.cutIn);
            EXPECT_EQ((std::vector<int>{s.range, s.power[1], s.hitBonus, s.damageRatio, s.actionValue}),
                      (std::vector<int>{c.id % 7, 50, c.id % 5, 100 + c.id % 10, 4000 + c.id}));
            for (int id = 0; id < SPELL_EFFECT_COUNT; ++id) {
                const SpellEffectEntry& e = s.effects[id];
                std::vector<int> want{0, 0, 0};
                if (c.id == 283 && id == 14) want = {12800, 0, 72};
                if (c.id == 283 && id == 15) want = {7200, 0, 48};
                EXPECT_EQ((std::vector<int>{e.amount, e.turns, e.chance}), want) << "effect " << id;
            }
        }
}

// ---- The counters: what each spell's cast and impact do to buffs 333 to 336 of the actor

TEST_F(Character14SpellTest, ImpactsRaiseSpendAndConvertTheCounters) {
    struct Case {
        const char* what;
        int id;
        std::vector<int> skills;
        std::vector<int64_t> before, after; // buffs 333, 334, 335, 336
    };
    const Case cases[] = {
        {"281 raises 334", 281, {}, {3, 2, 0, 0}, {3, 3, 0, 0}},
        {"281 keeps 334 at its cap", 281, {}, {0, 10, 0, 0}, {0, 10, 0, 0}},
        {"282 lowers 334", 282, {}, {3, 2, 0, 0}, {3, 1, 0, 0}},
        {"282 clears 334 at 1", 282, {}, {1, 1, 0, 0}, {1, 0, 0, 0}},
        {"283 raises 334", 283, {}, {0, 4, 0, 0}, {0, 5, 0, 0}},
        {"284 spends 3 of 334", 284, {}, {0, 7, 0, 0}, {0, 4, 0, 0}},
        {"284 clears 334 at exactly 3", 284, {}, {0, 3, 0, 0}, {0, 0, 0, 0}},
        {"285 trades 333 for 334", 285, {}, {2, 1, 0, 0}, {1, 2, 0, 0}},
        {"285 clears 333 at 1", 285, {}, {1, 10, 0, 0}, {0, 10, 0, 0}},
        {"285 with 335 but no skill 2762 still spends", 285, {}, {2, 0, 4, 0}, {1, 1, 4, 0}},
        {"285 with 335 and skill 2762 keeps 333", 285, {2762}, {0, 0, 4, 0}, {0, 1, 4, 0}},
        {"286 moves 333 into 335", 286, {}, {7, 0, 0, 0}, {0, 0, 7, 0}},
        {"286 replaces an earlier 335", 286, {}, {7, 0, 10, 0}, {0, 0, 7, 0}},
        {"286 moves a 333 at the bottom of its range", 286, {}, {INT64_MIN, 0, 0, 0}, {0, 0, INT64_MIN, 0}},
        {"287 spends 4 of 333", 287, {}, {6, 0, 0, 0}, {2, 0, 0, 1}},
        {"287 clears 333 at 4", 287, {}, {4, 0, 0, 3}, {0, 0, 0, 4}},
        {"287 with 2756 spends 3", 287, {2756}, {4, 0, 0, 0}, {1, 0, 0, 1}},
        {"287 with 2757 spends 2, whatever 2756", 287, {2756, 2757}, {4, 0, 0, 0}, {2, 0, 0, 1}},
        {"287 keeps 336 at its cap", 287, {2757}, {4, 0, 0, 10}, {2, 0, 0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skills);
        Counters(c.before[0], c.before[1], c.before[2], c.before[3]);
        battle->appliedBuffs[0][kSecond] = 0;
        CSpell& s = Make(c.id);
        s.OnCast();
        s.OnImpact();
        EXPECT_EQ(CountersNow(), c.after);
        if (c.id == 284) {
            EXPECT_EQ(battle->appliedBuffs[0][kSecond], -3);
        }
    }
}

TEST_F(Character14SpellTest, UsabilityFollowsTheCounters) {
    struct Case {
        const char* what;
        int id;
        std::vector<int> skills;
        std::vector<int64_t> counters; // 333, 334, 335
        int expected;
    };
    const Case cases[] = {
        {"282 with both", 282, {}, {1, 1, 0}, 0},
        {"282 without 333", 282, {}, {0, 5, 0}, -1},
        {"282 without 334", 282, {}, {5, 0, 0}, -1},
        {"284 at 3", 284, {}, {0, 3, 0}, 0},
        {"284 at 2", 284, {}, {9, 2, 0}, -1},
        {"285 with 333", 285, {}, {1, 0, 0}, 0},
        {"285 with 335 alone", 285, {}, {0, 0, 1}, -1},
        {"285 with 335 and 2762", 285, {2762}, {0, 0, 1}, 0},
        {"286 at 1", 286, {}, {1, 0, 0}, 0},
        {"286 at 0", 286, {}, {0, 9, 9}, -1},
        {"287 at 4", 287, {}, {4, 0, 0}, 0},
        {"287 at 3, even with 2757", 287, {2757}, {3, 0, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skills);
        Counters(c.counters[0], c.counters[1], c.counters[2]);
        Make(c.id);
        EXPECT_EQ(battle->CheckSpellUsable(), c.expected);
    }
}

// ---- 281: buff 333 widens the range and strengthens MAG and the hit bonus; 282 has no cast rules

TEST_F(Character14SpellTest, Spell281GrowsWithBuff333) {
    struct Case {
        const char* what;
        int id;
        bool boss;
        std::vector<int> skills;
        int64_t v;
        int range, mag, hitBonus; // the row gives range 1, MAG 50, hit bonus 1
    };
    const Case cases[] = {
        {"no counter", 281, false, {2774, 2775, 2776, 2777}, 0, 1, 50, 1},
        {"no skills", 281, false, {}, 5, 1, 50, 1},
        {"2774 at 1", 281, false, {2774}, 1, 1, 50, 1},
        {"2774 at 2", 281, false, {2774}, 2, 21, 50, 1},
        {"2774 and 2775 at 3", 281, false, {2774, 2775}, 3, 21, 50, 1},
        {"2775 at 4", 281, false, {2775}, 4, 30, 50, 1},
        {"2776 at 1", 281, false, {2776}, 1, 1, 51, 4},
        {"2776 at 10", 281, false, {2776}, 10, 1, 60, 31},
        {"2776 and 2777 at 10", 281, false, {2776, 2777}, 10, 1, 65, 51},
        {"all at 4", 281, false, {2774, 2775, 2776, 2777}, 4, 30, 56, 21},
        {"an enemy never has the skills", 281, true, {2774, 2775, 2776, 2777}, 5, 1, 50, 1},
        {"282 has no cast rules", 282, false, {2774, 2775, 2776, 2777}, 5, 2, 50, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skills);
        if (c.boss) {
            Enemy(13)->buffs[kFirst].value = c.v;
            Act(13, kBoss, 0);
        } else {
            Counters(c.v, 1);
            Act(0, kCharacter, 12);
        }
        CSpell& s = Make(c.id);
        s.OnCast();
        EXPECT_EQ((std::vector<int>{s.range, s.power[1], s.hitBonus}), (std::vector<int>{c.range, c.mag, c.hitBonus}));
    }
}

// ---- 283: stronger ailment entries, and more damage against units with ailment 14 or 15

TEST_F(Character14SpellTest, Spell283HitsAilingUnitsHarder) {
    struct Target {
        bool fear, curse;
        int64_t pending, expected;
    };
    struct Case {
        const char* what;
        std::vector<int> skills;
        int64_t w;                   // buff 334 before the cast
        std::vector<Target> targets; // slots 12, 13, ...
        int fear, curse;             // entry amounts after the cast
        int64_t wAfter;
    };
    const Case cases[] = {
        {"no skills",
         {},
         3,
         {{true, false, 101, 151}, {false, false, 101, 101}, {true, true, -40, -40}},
         12800,
         7200,
         4},
        {"2781 at 3", {2781}, 3, {{false, true, 10, 15}}, 14780, 8700, 4},
        {"2781 at 0", {2781}, 0, {{false, false, 10, 10}}, 12800, 7200, 1},
        // w is 10 when step 4 reads it: both ailments cap the bonus at 100 %.
        {"2780 at 9",
         {2780},
         9,
         {{true, true, 101, 302}, {true, false, 100, 300}, {false, false, 100, 100}},
         12800,
         7200,
         10},
        {"2780 at 1 (2 by then)", {2780}, 1, {{false, true, 100, 180}}, 12800, 7200, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skills);
        Counters(0, c.w);
        for (int slot = 12; slot < UNIT_SLOT_COUNT; ++slot)
            battle->units[slot].reset();
        for (size_t i = 0; i < c.targets.size(); ++i) {
            CUnit* u = Enemy(12 + static_cast<int>(i));
            u->buffs[14].value = c.targets[i].fear ? 1 : 0;
            u->buffs[15].value = c.targets[i].curse ? 1 : 0;
            battle->pendingDamage[12 + i] = c.targets[i].pending;
        }
        CSpell& s = Make(283);
        s.OnCast();
        EXPECT_EQ((std::vector<int>{s.effects[14].amount, s.effects[15].amount}), (std::vector<int>{c.fear, c.curse}));
        s.OnImpact();
        for (size_t i = 0; i < c.targets.size(); ++i)
            EXPECT_EQ(battle->pendingDamage[12 + i], c.targets[i].expected) << "target " << i;
        EXPECT_EQ(Buff(0, kSecond).value, c.wAfter);
    }
}

TEST_F(Character14SpellTest, Spell283RollsForMoreOfBuff334PerAilingTarget) {
    struct Case {
        const char* what;
        std::vector<int> skills;
        std::vector<std::pair<int, int>> rolls; // the range of rand(99) of each of the three ailing targets
        int64_t gained;                         // beyond the impact's own point
    };
    const Case cases[] = {
        {"24 % until the first success, 12 % after", {2778}, {{0, 23}, {12, 23}, {0, 11}}, 2},
        {"a miss does not halve", {2778}, {{24, 99}, {0, 23}, {12, 23}}, 1},
        {"no success", {2778}, {{24, 99}, {24, 99}, {24, 99}}, 0},
        {"40 % and 20 % with 2779", {2778, 2779}, {{0, 39}, {0, 19}, {20, 39}}, 2},
        {"three successes", {2778, 2779}, {{0, 39}, {0, 19}, {0, 19}}, 3},
        {"2779 alone rolls nothing", {2779}, {{0, 19}, {0, 19}, {0, 19}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skills);
        Counters(0, 2);
        for (int slot = 12; slot < 15; ++slot) {
            Enemy(slot)->buffs[15].value = 1;
            battle->pendingDamage[slot] = 50;
        }
        CSpell& s = Make(283);
        SeedWhere({99, 99, 99}, [&](const std::vector<int>& d) {
            for (size_t i = 0; i < d.size(); ++i)
                if (d[i] < c.rolls[i].first || d[i] > c.rolls[i].second) return false;
            return true;
        });
        s.OnImpact();
        EXPECT_EQ(Buff(0, kSecond).value, 3 + c.gained);
    }
}

// ---- 285: extra elements drawn among the flags still clear

TEST_F(Character14SpellTest, Spell285AddsDifferentRandomElements) {
    struct Case {
        const char* what;
        std::vector<int> skills;
        std::vector<int> preset; // flags set by the table before the cast
        int added;
    };
    const Case cases[] = {
        {"no skill", {}, {}, 0},
        {"2760", {2760}, {}, 1},
        {"2761", {2761}, {}, 1},
        {"both", {2760, 2761}, {}, 2},
        {"both, six flags already set", {2760, 2761}, {0, 1, 2, 3, 4, 5}, 2},
        {"both, seven set: one left", {2760, 2761}, {0, 1, 2, 3, 4, 5, 6}, 1},
        {"both, all set: nothing", {2760, 2761}, {0, 1, 2, 3, 4, 5, 6, 7}, 0},
    };
    for (const Case& c : cases)
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << c.what << " seed " << seed);
            plat::SeedRand(seed);
            Teach(c.skills);
            CSpell& s = Make(285);
            for (int& flag : s.elementFlags)
                flag = 0;
            for (int k : c.preset)
                s.elementFlags[k] = 1;
            s.OnCast();
            int set = 0;
            for (int k = 0; k < SPELL_ELEMENT_COUNT; ++k) {
                set += s.elementFlags[k];
                ASSERT_TRUE(s.elementFlags[k] == 0 || s.elementFlags[k] == 1);
            }
            EXPECT_EQ(set, static_cast<int>(c.preset.size()) + c.added);
            for (int k : c.preset)
                EXPECT_EQ(s.elementFlags[k], 1);
        }
}

// 285's spiralling orbs draw their fields in order, the angle step last: radius, angle, size, rotation, its step, the
// radius and size factors, the radius step, then the angle step rand(frame + 120) (stream B alone on frame 1, two of
// stream A and two of stream B on frame 24).
TEST_F(Character14SpellTest, Spell285OrbsDrawTheirAngleStepLast) {
    const int cases[][2] = {{1, 1}, {24, 4}, {59, 7}};
    for (const auto& [frame, orbs] : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        CSpell& s = MakeThrough(285, frame - 1);
        plat::ArmRandLog(100000);
        s.Animate(frame);
        plat::DisarmRandLog();
        std::vector<int> bounds;
        for (const plat::RandDraw& d : plat::GetRandLog())
            bounds.push_back(d.bound);
        const std::vector<int> orb = {320000, 3599, 5000, 3599, 48, 16, 16, 30, frame + 120};
        int found = 0;
        for (auto at = bounds.begin(); (at = std::search(at, bounds.end(), orb.begin(), orb.end())) != bounds.end();
             at += static_cast<std::ptrdiff_t>(orb.size()))
            ++found;
        EXPECT_EQ(found, orbs);
    }
}

// 285's first converging line and first orb (both made on frame 1) after the step of that frame, from the numbers
// they drew: the line shrinks by its divisor; the orb's radius keeps its factor and gains the negated step, its size
// keeps its own factor, its angle and rotation move by their steps.
TEST_F(Character14SpellTest, Spell285FirstLineAndOrbAfterOneStep) {
    system->skipHitStop = 1;
    CSpell& s = Make(285);
    spelltest::RandDrawsOn(s, 1);
    spelltest::RandWalk w;
    const int64_t lineRadius = (w.Next(3200) + 320) * 100;
    const int64_t lineStretch = w.Next(1200) + 200, lineAngle = w.Next(3599), shrink = w.Next(20) + 130;
    w.Each({3200, 1200, 3599, 20}); // the second line
    const int64_t radius = w.Next(320000) + 160000, angle = w.Next(3599), size = w.Next(5000) + 1000;
    const int64_t rotation = w.Next(3599), rotationStep = w.Next(48) - 24;
    const int64_t radiusFactor = 90 - w.Next(16), sizeFactor = 90 - w.Next(16), radiusStep = -10 - w.Next(30);
    const int64_t angleStep = w.Next(121);
    struct Case {
        const char* what;
        int record, field;
        int64_t want;
    };
    const int64_t base = lineRadius * 100 / 100000;
    const Case cases[] = {
        {"line age", 0, 0, 2},
        {"line radius", 0, 3, lineRadius * 100 / shrink},
        {"line length", 0, 4, base * lineStretch / 100 * 100 / shrink},
        {"line width", 0, 5, base * 100 / shrink},
        {"line angle", 0, 6, lineAngle},
        {"line shrink divisor", 0, 7, shrink},
        {"orb radius", 300, 3, radius * radiusFactor / 100 - radiusStep},
        {"orb angle", 300, 4, angle + angleStep},
        {"orb size", 300, 5, size * sizeFactor / 100},
        {"orb rotation", 300, 6, rotation + rotationStep},
        {"orb rotation step", 300, 7, rotationStep},
        {"orb size factor", 300, 9, sizeFactor},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Field(s, c.record, c.field), c.want) << c.what;
}

// ---- 288: cures, clears the percent modifiers and heals by their size

TEST_F(Character14SpellTest, Spell288CleansesAndHealsByWhatItCleared) {
    struct Case {
        const char* what;
        std::vector<int> skills;
        std::vector<std::pair<int, int64_t>> modifiers; // buff 40..46 of the target
        int64_t first;                                  // the actor's buff 333
        int64_t maxHp;
        int64_t heal;
        std::vector<std::pair<int, int64_t>> left; // modifiers after
    };
    const Case cases[] = {
        {"nothing to clear", {}, {}, 5, 1000, 0, {}},
        {"ATK +20 and DEF -30", {}, {{40, 20}, {41, -30}}, 0, 1234, 300, {{40, 0}, {41, 0}}},
        {"2759 keeps the raise, still counts it", {2759}, {{40, 20}, {41, -30}}, 0, 1234, 300, {{40, 20}, {41, 0}}},
        {"DEF -20 alone", {}, {{41, -20}}, 0, 1000, 100, {{41, 0}}},
        {"all seven, odd total",
         {},
         {{40, 1}, {41, 2}, {42, 3}, {43, 4}, {44, 5}, {45, 6}, {46, -7}},
         0,
         1000,
         140,
         {{40, 0}, {46, 0}}},
        {"2758 with buff 333 at 3", {2758}, {}, 3, 1000, 150, {}},
        {"2758 adds after the halving", {2758}, {{42, 10}}, 2, 1000, 150, {{42, 0}}},
        {"buff 47 is not a modifier it clears", {}, {{47, 50}}, 0, 1000, 0, {{47, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Teach(c.skills);
        Counters(c.first, 0);
        CUnit* target = Member(1, 2, 500, c.maxHp);
        for (int k = 10; k <= 16; ++k)
            target->buffs[k].value = 1;
        for (const auto& [id, v] : c.modifiers)
            target->buffs[id].value = v;
        Act(0, kCharacter, 1);
        battle->pendingDamage[1] = 0;
        CSpell& s = Make(288);
        s.OnCast();
        s.OnImpact();
        EXPECT_EQ(battle->pendingDamage[1], -c.heal);
        for (const auto& [id, v] : c.left)
            EXPECT_EQ(target->buffs[id].value, v) << "buff " << id;
        for (int k = 10; k <= 15; ++k)
            EXPECT_EQ((std::vector<int>{s.effects[k].amount, s.effects[k].chance}), (std::vector<int>{-1, 10000}));
        EXPECT_EQ(s.effects[16].amount, 0);
    }
}

// ---- Timelines

struct Timeline {
    int id, hit, end;
    std::map<int, std::vector<int>> sounds; // frame: sound slots played
    std::vector<std::pair<int, int>> stopSpans;
    int stopMs;
};

const Timeline kTimelines[] = {
    {281, 30, 72, {{1, {2, 3}}, {6, {1}}, {15, {2}}, {30, {4, 5, 6}}}, {{34, 38}}, 50},
    {282, 30, 72, {{1, {2, 3}}, {6, {1}}, {15, {2}}, {30, {4, 5, 6, 7, 8, 9}}}, {{34, 38}}, 50},
    {283,
     22,
     78,
     {{1, {0, 1}}, {24, {2}}, {28, {2}}, {32, {2}}, {36, {2}}, {40, {2}}, {44, {2}}, {48, {2, 3}}},
     {{16, 20}, {28, 30}},
     35},
    {284, 60, 90, {{1, {0, 1}}, {54, {2, 3}}, {62, {4, 5, 6}}}, {{63, 67}}, 67},
    {285, 60, 90, {{1, {1, 2, 3}}, {60, {0, 4}}}, {{64, 68}}, 50},
    {286, 50, 84, {{1, {1, 2, 3}}, {50, {0, 5}}}, {{50, 55}}, 50},
    {287, 12, 50, {{1, {0, 2, 3}}, {6, {1}}, {15, {2}}, {30, {4}}}, {{14, 17}}, 35},
    {288, 10, 44, {{1, {1, 2, 3}}}, {{8, 11}}, 35},
};

// 287's frame 1 draws, in order: three fog puffs (x, y, direction, speed, scale, rotation, alpha, rotation step), the
// rotation and rotation step of each of the four hearts, four glows from each heart (RandomSigned(n) draws R(2n)),
// then the trail update's two divisors. The first puff and the first heart as they stand after their first step: the
// puff drifts along its direction in whole degrees at a third of its height, the heart has grown to 128 px on its
// orbit and turned 32 degrees.
TEST_F(Character14SpellTest, Spell287FirstFrameDrawsAndRecords) {
    CSpell& s = Make(287);
    plat::ArmRandLog(100000);
    s.Animate(1);
    plat::DisarmRandLog();
    spelltest::RandWalk w;
    std::vector<int> puff;
    for (int i = 0; i < 3; ++i)
        for (int bound : {160, 160, 359, 2400, 500, 3599, 70, 40}) {
            const int r = w.Next(bound);
            if (i == 0) puff.push_back(r);
        }
    std::vector<int> turns;
    for (int h = 0; h < 4; ++h) {
        turns.push_back(w.Next(35999));
        turns.push_back(w.Next(1200));
    }
    for (int g = 0; g < 16; ++g)
        w.Each({2000, 2000, 720, 10, 72000, 200, 35999, 400, 2400, 5});
    w.Each({10, 5});
    w.ExpectEnd();
    ASSERT_EQ(puff.size(), 8u);
    const int speed = puff[3] + 1000;
    const double heading = puff[2] * 0.01745329;
    const auto trunc = [](double v) { return static_cast<int64_t>(std::trunc(v)); };
    const std::map<int, int64_t> fog = {
        {0, 2},
        {1, (int64_t{s.TargetX()} + 80 - puff[0]) * 100 + trunc(speed * std::cos(heading))},
        {2, (int64_t{s.TargetY()} - 20 - puff[1]) * 100 + trunc(speed * std::sin(heading)) / 3},
        {3, puff[2]},
        {4, speed * 100 / 122},
        {5, (puff[4] + 500) * 102 / 100},
        {6, puff[5] + 20 - puff[7]},
        {7, puff[6] + 70 - 7},
        {8, 20 - puff[7]},
    };
    for (const auto& [field, value] : fog)
        EXPECT_EQ(Field(s, 1, field), value) << "puff field " << field;
    for (int h = 0; h < 4; ++h) {
        const std::map<int, int64_t> heart = {
            {0, 2},
            {1, int64_t{s.TargetCenterX()} * 100},
            {2, int64_t{s.TargetCenterY()} * 100},
            {3, 12800},
            {4, 122},
            {5, 400},
            {6, 9000 * h + 2400 + 3200},
            {7, 2880},
            {8, 90},
            {9, 1500},
            {10, 100},
            {11, 15},
            {12, turns[2 * h] + turns[2 * h + 1] + 400},
            {13, turns[2 * h + 1] + 400},
        };
        for (const auto& [field, value] : heart)
            EXPECT_EQ(Field(s, 500 + h, field), value) << "heart " << h << " field " << field;
    }
}

// The images 283 loads on frame 1 (in any order: the slots are what the frames draw).
TEST_F(Character14SpellTest, Spell283LoadsItsImagesOnFrame1) {
    std::vector<std::string> loaded = spelltest::FailedLoads("Content/img1/Spell/", [&] { MakeThrough(283, 1); });
    std::vector<std::string> expected;
    for (const char* name : {"Ghost01C_DA", "Blur01_PU", "Blur01_PU", "Blur01_PU", "SRing02Big_PU", "Spark01_BL",
                             "Spark02_WH", "CLine02_PU", "CLine02_BL", "Ghost01_DA"})
        expected.push_back(std::string("Content/img1/Spell/") + name + ".png");
    std::sort(loaded.begin(), loaded.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(loaded, expected);
}

TEST_F(Character14SpellTest, ImpactEndSoundsAndHitStopsByFrame) {
    system->skipHitStop = 0;
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.id);
        CSpell& s = Make(t.id);
        const spelltest::FrameLog log = RunFrames(s, t.hit, t.end, t.end + 10);
        EXPECT_EQ(log.sounds, t.sounds);
        std::map<int, std::pair<int64_t, int64_t>> stops;
        for (const auto& [first, last] : t.stopSpans)
            for (int f = first; f <= last; ++f)
                stops[f] = {1, t.stopMs};
        // 283 pauses longer on its last span.
        if (t.id == 283)
            for (int f = 50; f <= 54; ++f)
                stops[f] = {1, 80};
        EXPECT_EQ(log.waits, stops);
    }
}

TEST_F(Character14SpellTest, ShakeRequestsByFrame) {
    constexpr int kNone = 12345; // the spell leaves the request alone
    struct Case {
        int id;
        std::vector<std::pair<int, int>> shakes; // frame, request
    };
    const Case cases[] = {
        {281, {{26, kNone}, {27, 23}, {49, 1}, {50, kNone}}},
        {282, {{27, 23}, {50, kNone}}},
        {283, {{1, 0}, {5, 0}, {23, 9}, {24, 24}, {51, 24}, {52, 20}, {71, 1}, {72, 0}}},
        {284, {{55, kNone}, {56, 72}, {79, 3}, {80, kNone}}},
        {285, {{1, 1}, {69, 69}, {70, 15}, {84, 1}, {85, kNone}}},
        {286, {{34, kNone}, {35, 0}, {45, 10}, {46, 48}, {69, 2}, {70, kNone}}},
        {287, {{1, 8}, {23, 8}, {24, 8}, {31, 1}, {32, 0}, {60, 0}}},
        {288, {{9, 0}, {10, 10}, {29, 0}, {30, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CSpell& s = Make(c.id);
        const std::map<int, int> want(c.shakes.begin(), c.shakes.end());
        EXPECT_EQ(ShakesByFrame(s, want, kNone), want);
    }
}

// ---- Long after the end: the battle calls on until the player closes the action

// ---- A few marks of the animations

// Records of 281 and 283 after some steps, against their spawn values and rules. 281's fountain source (record 0,
// frame 30) stands 54 px above the target's base with its head flying up at 240 px a frame, slowing by a tenth and
// living 900 - 20 a frame; its orbits (1000..1199) keep their steps. 283's ghosts (0..99, even frames) start 6000 px
// below their anchor 756 px down, rise 300 px a frame and fade by 12 from age 24: the first (frame 2) has taken 29
// steps by frame 30, the last (frame 28) three. 288's first stroke (frame 1) rises 20 px a frame; its first small
// crescent (frame 8) turns 30 degrees and grows 12 a frame, its first large one (frame 14) shrinks by 8. 284's
// impact points (never freed) take records 300 (frame 54) and 301 (frame 60); the slash of the first, spawned at its
// age 1 and stepped on the same frame, slows to 80 % and narrows (97 % and 90 %, its factors falling by 3 and 1) while
// its line brightens by 35, and its first trail starts at 300 - 5 x age and fades by 20 on that frame; the first splash
// and the first drop (frame 58) after one step, the drop's size factor falling by 2 toward 100. 285's first orb and
// line (frame 1).
TEST_F(Character14SpellTest, RecordFieldsAfterTheirSteps) {
    struct Case {
        const char* what;
        int id, frames, record, field;
        int64_t lo, hi;
    };
    const Case cases[] = {
        {"281 source age", 281, 30, 0, 0, 2, 2},
        {"281 source speed", 281, 30, 0, 3, 0, 0},
        {"281 head speed", 281, 30, 0, 7, 21600, 21600},
        {"281 head speed factor", 281, 30, 0, 8, 90, 90},
        {"281 head direction", 281, 30, 0, 9, -9000, -9000},
        {"281 head direction step", 281, 30, 0, 10, 0, 0},
        {"281 life", 281, 31, 0, 11, 860, 860},
        {"281 life step", 281, 30, 0, 12, -20, -20},
        {"281 shard image", 281, 30, 0, 16, 10, 10},
        {"281 orbit radius", 281, 30, 1000, 3, 24240, 48480},
        {"281 orbit scale", 281, 30, 1000, 5, 102, 510},
        {"281 orbit alpha", 281, 30, 1000, 7, 180, 430},
        {"281 orbit rise", 281, 30, 1000, 8, -1200, -120},
        {"281 orbit angle step", 281, 30, 1000, 9, 12, 92},
        {"283 first ghost age", 283, 30, 0, 0, 30, 30},
        {"283 first ghost y", 283, 30, 0, 2, 59600, 91600},
        {"283 first ghost distance", 283, 30, 0, 3, -270000, -270000},
        {"283 distance factor", 283, 30, 0, 4, 100, 100},
        {"283 distance step", 283, 30, 0, 5, -30000, -30000},
        {"283 direction", 283, 30, 0, 6, 9000, 9000},
        {"283 direction step", 283, 30, 0, 7, 0, 0},
        {"283 width", 283, 30, 0, 8, 1200, 1200},
        {"283 height", 283, 30, 0, 10, 600, 600},
        {"283 first ghost alpha", 283, 30, 0, 12, 171, 171},
        {"283 last ghost distance", 283, 30, 13, 3, 510000, 510000},
        {"283 last ghost alpha", 283, 30, 13, 12, 255, 255},
        {"288 first stroke y", 288, 3, 100, 2, 112800, 112800},
        {"288 stroke rise", 288, 3, 100, 3, -2000, -2000},
        {"288 small crescent angle", 288, 15, 1, 6, 2400, 2400},
        {"288 small crescent size", 288, 15, 1, 5, 1096, 1096},
        {"288 large crescent angle", 288, 19, 1000, 6, 1800, 1800},
        {"288 large crescent size", 288, 19, 1000, 5, 2152, 2152},
        {"288 heart size factor", 288, 10, 200, 7, 85, 85},
        {"284 first impact direction", 284, 54, 300, 3, 21000, 21000},
        {"284 first impact size", 284, 54, 300, 5, 3000, 3000},
        {"284 first impact flag", 284, 54, 300, 19, 0, 0},
        {"284 second impact direction", 284, 60, 301, 3, 6000, 6000},
        {"284 second impact speed", 284, 60, 301, 4, 36000, 36000},
        {"284 second impact size", 284, 60, 301, 5, 5000, 5000},
        {"284 second impact flag", 284, 60, 301, 19, 1, 1},
        {"284 slash speed", 284, 54, 310, 3, 28800, 28800},
        {"284 slash speed factor", 284, 54, 310, 4, 79, 79},
        {"284 slash direction", 284, 54, 310, 5, 21000, 21000},
        {"284 slash size x", 284, 54, 310, 7, 2910, 2910},
        {"284 slash size y", 284, 54, 310, 8, 1350, 1350},
        {"284 slash size x factor", 284, 54, 310, 9, 94, 94},
        {"284 slash size y factor", 284, 54, 310, 10, 89, 89},
        {"284 slash line alpha", 284, 54, 310, 11, 36, 36},
        {"284 slash trail alpha", 284, 54, 400, 10, 270, 270},
        {"284 slash trail size x", 284, 54, 400, 4, 2910, 2910},
        {"284 first splash size", 284, 58, 1000, 7, 316, 1592},
        {"284 splash size divisor", 284, 58, 1000, 9, 94, 94},
        {"284 splash alpha", 284, 58, 1000, 11, 241, 270},
        {"284 splash alpha step", 284, 58, 1000, 12, -59, -30},
        {"284 splash image", 284, 58, 1000, 13, 41, 41},
        {"284 first drop size factor", 284, 58, 1100, 9, 108, 108},
        {"284 drop alpha step", 284, 58, 1100, 12, -29, -24},
        {"284 drop image", 284, 58, 1100, 19, 42, 42},
        {"285 first orb age", 285, 1, 300, 0, 2, 2},
        {"285 orb radius step", 285, 1, 300, 10, -40, -10},
        {"285 orb radius factor", 285, 1, 300, 8, 74, 90},
        {"285 orb angle step", 285, 1, 300, 11, 0, 121},
        {"285 orb image base", 285, 1, 300, 19, 30, 30},
        {"285 line shrink divisor", 285, 1, 0, 7, 130, 150},
        {"285 line image base", 285, 1, 0, 19, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = MakeThrough(c.id, c.frames);
        const int64_t v = Field(s, c.record, c.field);
        EXPECT_GE(v, c.lo);
        EXPECT_LE(v, c.hi);
    }
    // The source's foot stays put; its head has flown up once, each move truncated.
    CSpell& s = MakeThrough(281, 30);
    const int64_t x = int64_t{s.TargetX()} * 100, y = (int64_t{s.TargetY()} - 54) * 100;
    const double up = -9000 * 0.0001745329;
    EXPECT_EQ(Field(s, 0, 1), x);
    EXPECT_EQ(Field(s, 0, 2), y);
    EXPECT_EQ(Field(s, 0, 5), x + static_cast<int64_t>(std::trunc(24000 * std::cos(up))));
    EXPECT_EQ(Field(s, 0, 6), y + static_cast<int64_t>(std::trunc(24000 * std::sin(up))));
}

// One frame's step of 286's first orb against the frame before: its radius keeps its percent less 400, its width
// keeps the same percent.
TEST_F(Character14SpellTest, Spell286OrbStepsByItsRule) {
    system->skipHitStop = 1;
    using B = std::vector<int64_t>;
    ExpectRecordSteps({
        {"286 orb radius", 286, 2, 100, 3, [](const B& b) { return b[3] * b[4] / 100 - 400; }},
        {"286 orb width", 286, 2, 100, 7, [](const B& b) { return b[7] * b[8] / 100; }},
    });
}

// Spell 282's first ring fog (frame 4, the frame's first draws) and first petal (frame 30, found by its draws) after
// their first step: the fog stands on a flat ellipse about the target and only fades; the petal orbits its centre,
// widening, its turn slowing to 100/110, growing and fading by 16.
TEST_F(Character14SpellTest, Spell282RingFogAndPetalsByTheirNumbers) {
    const auto read = [](const CSpell& s, int record) {
        std::vector<int64_t> v(20);
        for (int k = 0; k < 20; ++k)
            v[static_cast<size_t>(k)] = Field(s, record, k);
        return v;
    };
    {
        CSpell& s = Make(282);
        spelltest::RandDrawsOn(s, 4);
        spelltest::RandWalk w;
        const int64_t direction = w.Next(359), distance = w.Next(10000), size = w.Next(800) + 800;
        const int64_t rotation = w.Next(3599), alpha = w.Next(240) + 320;
        const double a = static_cast<double>(direction) * 0.01745329;
        const int64_t dx = static_cast<int64_t>(std::trunc(static_cast<double>(distance) * std::cos(a)));
        const int64_t dy = static_cast<int64_t>(std::trunc(static_cast<double>(distance) * std::sin(a)));
        std::vector<int64_t> want(20);
        want[0] = 2;
        want[1] = int64_t{s.TargetX()} * 100 + dx;
        want[2] = int64_t{s.TargetY()} * 100 + dy / 3;
        want[3] = direction;
        want[4] = distance;
        want[5] = size;
        want[6] = rotation;
        want[7] = alpha - 20;
        want[19] = 13;
        EXPECT_EQ(read(s, 1200), want);
    }
    CSpell& s = Make(282);
    const std::vector<plat::RandDraw> draws = spelltest::RandDrawsOn(s, 30);
    const spelltest::Bounds petal = {160, 160, 32000, 2, 35999, 1600, 550, 550, 5, 35999, 1000, 250};
    const auto spawnsAt = [&](size_t at) {
        for (size_t k = 0; k < petal.size(); ++k)
            if (draws[at + k].bound != petal[k]) return false;
        return true;
    };
    size_t at = 0;
    while (at + petal.size() <= draws.size() && !spawnsAt(at))
        ++at;
    ASSERT_LE(at + petal.size(), draws.size());
    std::vector<int64_t> v;
    for (size_t k = 0; k < petal.size(); ++k)
        v.push_back(draws[at + k].result);
    const int64_t radius = v[2] + 32000, widening = v[3] + 102, step = v[5] + 400, growth = v[8] + 102;
    std::vector<int64_t> want(20);
    want[0] = 2;
    want[1] = (int64_t{s.TargetX()} + 80 - v[0]) * 100;
    want[2] = (int64_t{s.TargetY()} + 80 - v[1] - 80) * 100;
    want[3] = radius * widening / 100;
    want[4] = widening;
    want[5] = v[4] + step;
    want[6] = step * 100 / 110;
    want[7] = (v[6] + 150) * growth / 100;
    want[8] = (v[7] + 150) * growth / 100;
    want[9] = growth;
    want[10] = v[9] + v[10];
    want[11] = v[10];
    want[12] = v[11] + 250 - 16;
    want[19] = 18;
    EXPECT_EQ(read(s, 1400), want);
}

TEST_F(Character14SpellTest, RecordCountsOfTheSpawns) {
    struct Case {
        const char* what;
        int id, frames, first, end, live;
    };
    const Case cases[] = {
        {"281: no source before the hit", 281, 29, 0, 10, 0},
        {"281: one source at the hit", 281, 30, 0, 10, 1},
        {"281: sixty orbits, never freed", 281, 60, 1000, 1200, 60},
        {"282: twenty ring fogs, never freed", 282, 60, 1200, 1400, 20},
        {"283: fourteen ghosts, never freed", 283, 70, 0, 100, 14},
        {"284: two impact points", 284, 89, 300, 310, 2},
        {"284: two slashes", 284, 89, 310, 400, 2},
        {"286: one orb a frame", 286, 3, 100, 200, 3},
        {"287: four hearts", 287, 19, 500, 600, 4},
        {"287: hearts gone by frame 32", 287, 32, 500, 600, 0},
        {"287: record 0 unused", 287, 30, 0, 1, 0},
        {"287: sixty-nine puffs kept", 287, 40, 1, 200, 69},
        {"288: eight small crescents", 288, 15, 1, 100, 8},
        {"288: six large crescents", 288, 19, 1000, 1100, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSpell& s = MakeThrough(c.id, c.frames);
        EXPECT_EQ(Live(s, c.first, c.end), c.live);
    }
    // The first impact point of 284 sits up and to the right of the target's centre, the second on it; 288's
    // crescents stack upward by record index.
    CSpell& slash = MakeThrough(284, 60);
    const int cx = slash.TargetCenterX() * 100, cy = slash.TargetCenterY() * 100;
    EXPECT_NEAR(slash.particles.Peek(300 * SPELL_PARTICLE_INTS + 1), cx + 30000, 12000);
    EXPECT_NEAR(slash.particles.Peek(300 * SPELL_PARTICLE_INTS + 2), cy - 24000, 12000);
    EXPECT_EQ(slash.particles.Peek(301 * SPELL_PARTICLE_INTS + 1), cx);
    EXPECT_EQ(slash.particles.Peek(301 * SPELL_PARTICLE_INTS + 19), 1);
    CSpell& moons = MakeThrough(288, 15);
    EXPECT_EQ(moons.particles.Peek(1 * SPELL_PARTICLE_INTS + 2), (moons.TargetY() - 60) * 100);
    EXPECT_EQ(moons.particles.Peek(8 * SPELL_PARTICLE_INTS + 2), (moons.TargetY() - 270) * 100);
}

} // namespace
