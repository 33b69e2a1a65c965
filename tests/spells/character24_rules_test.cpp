// Character 24's rules: the stacks its spells give (491-493), the stack each spell needs (481-490), the stacks moved
// up the ladder (481, 484, 486) and spent (483, 488, 489, 490), 481's defence rules, the one-use wards of 489 and
// 490, and the return after a knockout (the revival and 499's full heal). Character 24 stands in slot 0, enemies in
// slots 12 and 13.
#include "spells/c23_24/Character24.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kCaster = 24;
constexpr int kMoon = 365, kStar = 366, kSun = 367;
constexpr int kDefPercent = 41;
constexpr int64_t kPastInt = int64_t{1} << 32; // its low 32 bits are 0

class Character24RulesTest : public spelltest::SpellGroupTest {
protected:
    Character24RulesTest() : SpellGroupTest("character24_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        NameThings({3264, 3265, 3269, 3275, 3276, 3281, 3284, 3286, 3287, 3289, 3290}, {});
        actor = Member(0, kCaster);
        Enemy(12);
        Enemy(13);
        Act(0, kCaster, 12);
        Teach({});
    }
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(kCaster, skills); }
    void Stacks(int64_t moon, int64_t star, int64_t sun) {
        SetBuff(0, kMoon, moon);
        SetBuff(0, kStar, star);
        SetBuff(0, kSun, sun);
    }
    std::array<int64_t, 3> Stacks() { return {Buff(0, kMoon).value, Buff(0, kStar).value, Buff(0, kSun).value}; }
    void ClearAction() {
        for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
            battle->pendingDamage[i] = 0;
            battle->targetFlags[i] = 0;
            for (int64_t& applied : battle->appliedBuffs[i])
                applied = 0;
        }
    }

    CUnit* actor = nullptr;
};

using spelltest::Entry;

TEST_F(Character24RulesTest, ConstructorsAndWardEntries) {
    struct Case {
        int id, cutIn;
        std::vector<Entry> entries;
    };
    const Case cases[] = {
        {491, CUTIN_SHORT, {{kMoon, 1, 0, 10000}}},
        {492, CUTIN_SHORT, {{kStar, 1, 0, 10000}}},
        {493, CUTIN_SHORT, {{kSun, 1, 0, 10000}}},
        {484, CUTIN_SHORT, {{40, -5, 0, 100}}},
        {485, CUTIN_SHORT, {{10, 12000, 0, 77}, {40, -10, 0, 77}}},
        {486, CUTIN_MEDIUM, {}},
        {487, CUTIN_SHORT, {{14, 8800, 0, 77}}},
        {488, CUTIN_SHORT, {}},
        {499, CUTIN_MEDIUM, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CSpell& s = Make(c.id);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        spelltest::ExpectEffects(s, c.entries);
    }
    // The wards: one point of buff 97 / 94 on every unit hit; the skill frees the spell from its turn multiple.
    struct Ward {
        int id, buffId, skill;
    };
    for (const Ward& w : {Ward{489, 97, 3270}, Ward{490, 94, 3282}}) {
        SCOPED_TRACE(w.id);
        Teach({});
        const CSpell& plain = Make(w.id);
        spelltest::ExpectEffects(plain, {{w.buffId, 1, 0, 10000}});
        const int tableMultiple = plain.castTurnMultiple;
        Teach({w.skill});
        const CSpell& freed = Make(w.id);
        spelltest::ExpectEffects(freed, {{w.buffId, 1, 0, 10000}});
        EXPECT_EQ(freed.castTurnMultiple, 0);
        Act(0, 101, 12);
        EXPECT_EQ(Make(w.id).castTurnMultiple, tableMultiple);
        Act(0, kCaster, 12);
    }
}

// Each unit hit gains one stack, capped at 3; a missed unit gains none.
TEST_F(Character24RulesTest, StackSpellsGiveOneStackToEveryUnitHit) {
    struct Case {
        int id, buffId;
        int64_t before, after;
        int flag;
    };
    const Case cases[] = {
        {491, kMoon, 0, 1, 100}, {491, kMoon, 3, 3, 100}, {492, kStar, 2, 3, 100},
        {493, kSun, 1, 2, 100},  {493, kSun, 1, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " from " << c.before);
        ClearAction();
        SetBuff(12, c.buffId, c.before);
        Make(c.id);
        battle->targetFlags[12] = c.flag;
        battle->ApplySpellEffects();
        EXPECT_EQ(Buff(12, c.buffId).value, c.after);
    }
}

TEST_F(Character24RulesTest, EachSpellNeedsItsStacks) {
    struct Case {
        int id;
        std::vector<int> skills;
        std::array<int64_t, 3> stacks; // 365, 366, 367
        int usable;
    };
    const Case cases[] = {
        {481, {}, {1, 0, 0}, 0},      {481, {}, {0, 3, 3}, -1},     {482, {}, {2, 0, 0}, 0},
        {482, {}, {1, 3, 3}, -1},     {483, {}, {3, 0, 0}, 0},      {483, {}, {2, 0, 0}, -1},
        {484, {}, {0, 1, 0}, 0},      {484, {}, {3, 0, 3}, -1},     {485, {}, {0, 3, 0}, 0},
        {485, {}, {0, 2, 0}, -1},     {486, {}, {0, 0, 1}, 0},      {486, {}, {3, 3, 0}, -1},
        {487, {}, {0, 0, 2}, 0},      {487, {}, {0, 0, 1}, -1},     {488, {}, {0, 0, 3}, 0},
        {488, {3283}, {0, 0, 2}, -1}, {489, {}, {3, 0, 0}, 0},      {489, {}, {2, 0, 0}, -1},
        {489, {3271}, {2, 0, 0}, 0},  {490, {}, {0, 0, 3}, 0},      {490, {}, {0, 0, 2}, -1},
        {490, {3283}, {0, 0, 2}, 0},  {490, {3271}, {0, 0, 2}, -1}, {491, {}, {0, 0, 0}, 0},
    };
    // Costs and turn rules never stand in the way: only the stacks decide.
    actor->mp = 100000;
    actor->tp = 100000;
    actor->turnCount = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " with " << c.stacks[0] << c.stacks[1] << c.stacks[2]);
        Teach(c.skills);
        Stacks(c.stacks[0], c.stacks[1], c.stacks[2]);
        Make(c.id);
        EXPECT_EQ(battle->CheckSpellUsable(), c.usable);
    }
}

// A stack moves up the ladder only when the next counter has room and the previous one has a stack.
TEST_F(Character24RulesTest, ImpactsMoveAndSpendStacks) {
    struct Case {
        const char* label;
        int from, to, percent; // percent 0: a move from `from` to `to`; else a spend of `from` at that chance
        std::array<int64_t, 3> before, after;
    };
    const Case cases[] = {
        {"481 moves", kSun, kMoon, 0, {1, 0, 2}, {2, 0, 1}},
        {"481 full", kSun, kMoon, 0, {3, 0, 1}, {3, 0, 1}},
        {"481 nothing to move", kSun, kMoon, 0, {2, 0, 0}, {2, 0, 0}},
        {"484 moves", kMoon, kStar, 0, {1, 2, 0}, {0, 3, 0}},
        {"484 full", kMoon, kStar, 0, {2, 3, 0}, {2, 3, 0}},
        {"486 moves", kStar, kSun, 0, {0, 3, 0}, {0, 2, 1}},
        // The counters are read whole: a value past the int range is no 0 to move from, and no 1 with room left.
        {"486 from past the int range", kStar, kSun, 0, {0, kPastInt, 0}, {0, 3, 1}},
        {"484 into past the int range", kMoon, kStar, 0, {1, kPastInt + 1, 0}, {1, kPastInt + 1, 0}},
        {"489 spends", kMoon, 0, 100, {3, 1, 1}, {2, 1, 1}},
        {"490 spends the last", kSun, 0, 100, {0, 0, 1}, {0, 0, 0}},
        {"490 on nothing", kSun, 0, 100, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ClearAction();
        Stacks(c.before[0], c.before[1], c.before[2]);
        CSpell& s = Make(481);
        if (c.percent == 0)
            character24::MoveStack(s, c.from, c.to);
        else
            character24::SpendStack(s, c.from, c.percent);
        EXPECT_EQ(Stacks(), c.after);
    }
    // A chance spend draws random 0..99 once: below the chance it spends.
    for (const auto& [percent, roll, spent] :
         {std::tuple{66, 65, true}, std::tuple{66, 66, false}, std::tuple{44, 43, true}, std::tuple{50, 50, false}}) {
        Stacks(3, 0, 3);
        CSpell& s = Make(483);
        const int wanted = roll;
        SeedWhere({99}, [wanted](const std::vector<int>& d) { return d[0] == wanted; });
        character24::SpendStack(s, kMoon, percent);
        EXPECT_EQ(Buff(0, kMoon).value, spent ? 2 : 3) << percent << " rolled " << roll;
    }
}

// 481: the stack move, DEF % +16 with skill 3268, and a hit target's positive DEF % turned into extra damage with 3269.
TEST_F(Character24RulesTest, LightStrikeRules) {
    struct Case {
        const char* label;
        std::vector<int> skills;
        int64_t defence, pending;
        int flag;
        int64_t expectedPending, expectedDefence, actorDefence;
        size_t popups;
    };
    const Case cases[] = {
        {"3269 hit", {3269}, 50, 1001, 100, 1501, 0, 0, 1}, {"3269 negative", {3269}, -10, 1001, 100, 1001, -10, 0, 0},
        {"3269 missed", {3269}, 50, 0, -1, 0, 50, 0, 0},    {"without the skill", {}, 50, 1001, 100, 1001, 50, 0, 0},
        {"3268", {3268}, 50, 1001, 100, 1001, 50, 16, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Teach(c.skills);
        ClearAction();
        Stacks(1, 0, 2);
        SetBuff(0, kDefPercent, 0);
        SetBuff(12, kDefPercent, c.defence, 2);
        battle->pendingDamage[12] = c.pending;
        battle->targetFlags[12] = c.flag;
        CSpell& s = Make(481);
        const size_t popupsBefore = Popups().size();
        s.OnImpact();
        EXPECT_EQ(battle->pendingDamage[12], c.expectedPending);
        EXPECT_EQ(Buff(12, kDefPercent).value, c.expectedDefence);
        EXPECT_EQ(Buff(12, kDefPercent).turns, 2);
        EXPECT_EQ(Buff(0, kDefPercent).value, c.actorDefence);
        EXPECT_EQ(Popups().size() - popupsBefore, c.popups);
        EXPECT_EQ(Stacks(), (std::array<int64_t, 3>{2, 0, 1}));
    }
}

// On itself, hit, with both skills: the 16 points just added count in the bonus and are cleared with the rest.
TEST_F(Character24RulesTest, LightStrikeOnItself) {
    Teach({3268, 3269});
    ClearAction();
    Act(0, kCaster, 0);
    SetBuff(0, kDefPercent, 34);
    battle->pendingDamage[0] = 1000;
    battle->targetFlags[0] = 100;
    Make(481).OnImpact();
    EXPECT_EQ(battle->pendingDamage[0], 1500);
    EXPECT_EQ(Buff(0, kDefPercent).value, 0);
}

// 482 with skill 3264: half the actor's DEF % (from 2 on) raises the ATK share, with a popup; the buff stays.
TEST_F(Character24RulesTest, DefenceRaisesTheStormsPower) {
    struct Case {
        std::vector<int> skills;
        int64_t defence;
        int raise;
        size_t popups;
    };
    const Case cases[] = {
        {{3264}, 35, 17, 1}, {{3264}, 2, 1, 1}, {{3264}, 1, 0, 0}, {{3264}, -8, 0, 0}, {{}, 35, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defence);
        Teach(c.skills);
        SetBuff(0, kDefPercent, c.defence);
        CSpell& s = Make(482);
        const int before = s.power[0];
        const size_t popupsBefore = Popups().size();
        s.OnCast();
        EXPECT_EQ(s.power[0] - before, c.raise);
        EXPECT_EQ(Popups().size() - popupsBefore, c.popups);
        EXPECT_EQ(Buff(0, kDefPercent).value, c.defence);
    }
}

// 483 with skill 3265: both positive DEF % halved (the actor's first) once they sum to 50, twice the halves to ATK.
TEST_F(Character24RulesTest, MoonHalvesDefenceIntoPower) {
    struct Case {
        std::vector<int> skills;
        int target;
        int64_t own, theirs;
        int raise;
        int64_t ownAfter, theirsAfter;
        size_t popups;
    };
    const Case cases[] = {
        {{3265}, 12, 30, 19, 0, 30, 19, 0},
        {{3265}, 12, 30, 21, 50, 15, 10, 1},
        {{3265}, 12, 60, -20, 60, 30, -20, 1},
        {{}, 12, 30, 21, 0, 30, 21, 0},
        {{3265}, 0, 30, 30, 44, 7, 7, 1},
        {{3265}, 12, INT64_MAX, INT64_MAX, INT_MAX - 100, INT64_MAX / 2, INT64_MAX / 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.own << "/" << c.theirs << " on " << c.target);
        Teach(c.skills);
        Act(0, kCaster, c.target);
        SetBuff(12, kDefPercent, c.theirs);
        SetBuff(0, kDefPercent, c.own);
        CSpell& s = Make(483);
        const int before = s.power[0];
        const size_t popupsBefore = Popups().size();
        s.OnCast();
        EXPECT_EQ(s.power[0] - before, c.raise);
        EXPECT_EQ(Buff(0, kDefPercent).value, c.ownAfter);
        if (c.target == 12) {
            EXPECT_EQ(Buff(12, kDefPercent).value, c.theirsAfter);
        }
        EXPECT_EQ(Popups().size() - popupsBefore, c.popups);
    }
}

// 483: skill 3267 adds element 8 and ailment 13; the impact spends a stack of buff 365 below 66 (44 with 3266).
TEST_F(Character24RulesTest, MoonEntryAndStackSpend) {
    const int tableElement = Make(483).elementFlags[7]; // the spell table's own elements
    Teach({3267});
    const CSpell& upgraded = Make(483);
    EXPECT_EQ(upgraded.elementFlags[7], 1);
    spelltest::ExpectEffects(upgraded, {{13, 100, 0, 200}});
    // Without an actor record the skill counts for nothing.
    Act(0, 101, 12);
    const CSpell& stranger = Make(483);
    EXPECT_EQ(stranger.elementFlags[7], tableElement);
    spelltest::ExpectEffects(stranger, {});
    Act(0, kCaster, 12);
    for (const auto& [skilled, roll, spent] : {std::tuple{false, 65, true}, std::tuple{false, 66, false},
                                               std::tuple{true, 43, true}, std::tuple{true, 44, false}}) {
        Teach(skilled ? std::vector<int>{3266} : std::vector<int>{});
        Stacks(3, 0, 0);
        CSpell& s = Make(483);
        const int wanted = roll;
        SeedWhere({99}, [wanted](const std::vector<int>& d) { return d[0] == wanted; });
        s.OnImpact();
        EXPECT_EQ(Buff(0, kMoon).value, spent ? 2 : 3) << skilled << " rolled " << roll;
    }
}

// 484: a stack from 365 to 366 and, with skill 3273, 10 protection; skill 3272 turns half the protection into
// damage ratio.
TEST_F(Character24RulesTest, RainRules) {
    struct Case {
        std::vector<int> skills;
        std::array<int64_t, 3> before, after;
        int64_t protection, protectionAfter, applied;
    };
    const Case cases[] = {
        {{}, {2, 1, 0}, {1, 2, 0}, 0, 0, 0},
        {{}, {1, 3, 0}, {1, 3, 0}, 0, 0, 0},
        {{}, {0, 2, 0}, {0, 2, 0}, 0, 0, 0},
        {{3273}, {0, 2, 0}, {0, 2, 0}, 95, 100, 10},
    };
    for (const Case& c : cases) {
        Teach(c.skills);
        ClearAction();
        Stacks(c.before[0], c.before[1], c.before[2]);
        SetBuff(0, 80, c.protection);
        Make(484).OnImpact();
        EXPECT_EQ(Stacks(), c.after);
        EXPECT_EQ(Buff(0, 80).value, c.protectionAfter);
        EXPECT_EQ(battle->appliedBuffs[0][80], c.applied);
    }
    // 485 has no impact rule.
    Stacks(2, 1, 0);
    Make(485).OnImpact();
    EXPECT_EQ(Stacks(), (std::array<int64_t, 3>{2, 1, 0}));
    for (const auto& [protection, raise] : {std::pair{1, 0}, std::pair{2, 1}, std::pair{45, 22}}) {
        Teach({3272});
        SetBuff(0, 80, protection);
        CSpell& s = Make(484);
        const int before = s.damageRatio;
        s.OnCast();
        EXPECT_EQ(s.damageRatio - before, raise) << protection;
    }
}

// 485: elements by protection with skill 3274; 3275 adds the protection to the ratio; 3276 a quarter on every
// third turn.
TEST_F(Character24RulesTest, LongRainCastRules) {
    struct Case {
        std::vector<int> skills;
        int64_t protection;
        int turn;
        std::array<int, 3> elements; // flags 6, 4, 3 set
        int ratio, power;
        size_t popups;
    };
    const Case cases[] = {
        {{3274}, 60, 1, {1, 1, 0}, 100, 150, 0},
        {{3274}, 90, 1, {1, 1, 1}, 100, 150, 0},
        {{3274}, 29, 1, {0, 0, 0}, 100, 150, 0},
        {{3275, 3276}, 20, 3, {0, 0, 0}, 150, 187, 2},
        {{3275, 3276}, 20, 4, {0, 0, 0}, 120, 150, 1},
        {{3276}, 0, 0, {0, 0, 0}, 125, 187, 1},
        {{3275}, INT64_MAX, 1, {0, 0, 0}, INT_MAX, 150, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.protection << " turn " << c.turn);
        Teach(c.skills);
        SetBuff(0, 80, c.protection);
        actor->turnCount = c.turn;
        CSpell& s = Make(485);
        for (int& flag : s.elementFlags)
            flag = 0;
        s.damageRatio = 100;
        s.power[0] = 150;
        const size_t popupsBefore = Popups().size();
        s.OnCast();
        EXPECT_EQ((std::array<int, 3>{s.elementFlags[6], s.elementFlags[4], s.elementFlags[3]}), c.elements);
        EXPECT_EQ(s.damageRatio, c.ratio);
        EXPECT_EQ(s.power[0], c.power);
        EXPECT_EQ(Popups().size() - popupsBefore, c.popups);
    }
}

// Skills add to the circles' entries.
TEST_F(Character24RulesTest, CircleEntriesBySkill) {
    struct Case {
        int id;
        int skill;
        std::vector<Entry> entries;
    };
    const Case cases[] = {
        {486, 3285, {{41, 16, 0, 10000}}},
        {487, 3288, {{14, 8800, 0, 77}, {41, 24, 0, 10000}}},
        {488, 3291, {{40, -16, 0, 66}, {41, -16, 0, 66}, {42, -16, 0, 66}, {43, -16, 0, 66}, {44, -16, 0, 66}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Teach({c.skill});
        spelltest::ExpectEffects(Make(c.id), c.entries);
    }
}

// 486: +40 with no raised stat (popup 3284), +16 with 3285, +16 and +16 ratio against one enemy with 3286; 487: +5
// each per enemy past the first with 3287, +20 with 3288.
TEST_F(Character24RulesTest, CircleCastRules) {
    struct Case {
        int id;
        std::vector<int> skills;
        int64_t atkPercent;
        int enemies;
        int power, ratio;
        size_t popups;
    };
    const Case cases[] = {
        {486, {}, 0, 2, 40, 0, 1},     {486, {}, -10, 2, 40, 0, 1},    {486, {}, 5, 2, 0, 0, 0},
        {486, {3285}, 5, 2, 16, 0, 0}, {486, {3286}, 5, 1, 16, 16, 1}, {486, {3286}, 5, 2, 0, 0, 0},
        {487, {3287}, 0, 1, 0, 0, 0},  {487, {3287}, 0, 5, 20, 20, 1}, {487, {3288}, 0, 1, 20, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " with " << c.enemies << " enemies, ATK % " << c.atkPercent);
        Teach(c.skills);
        for (int slot = 12; slot <= 16; ++slot)
            battle->units[slot].reset();
        for (int i = 0; i < c.enemies; ++i)
            Enemy(12 + i);
        SetBuff(0, 40, c.atkPercent);
        CSpell& s = Make(c.id);
        const int power = s.power[0], ratio = s.damageRatio;
        const size_t popupsBefore = Popups().size();
        s.OnCast();
        EXPECT_EQ(s.power[0] - power, c.power);
        EXPECT_EQ(s.damageRatio - ratio, c.ratio);
        EXPECT_EQ(Popups().size() - popupsBefore, c.popups);
    }
}

// 486 moves a stack from 366 to 367; 487 with 3289 adds 30 % to the damaged that suffer ailment 14; 488 spends a
// stack of 367 below 50 and, with 3290, halves every ailment 10-15 into a bonus of total / 240 percent (at most 100).
TEST_F(Character24RulesTest, CircleImpactRules) {
    Stacks(0, 1, 2);
    Make(486).OnImpact();
    EXPECT_EQ(Stacks(), (std::array<int64_t, 3>{0, 0, 3}));
    Make(486).OnImpact();
    EXPECT_EQ(Stacks(), (std::array<int64_t, 3>{0, 0, 3}));

    Teach({3289});
    ClearAction();
    SetBuff(12, 14, 1);
    SetBuff(13, 14, 0);
    battle->pendingDamage[12] = 1001;
    battle->pendingDamage[13] = 1000;
    Make(487).OnImpact();
    EXPECT_EQ(battle->pendingDamage[12], 1301);
    EXPECT_EQ(battle->pendingDamage[13], 1000);

    struct Case {
        std::vector<int> skills;
        int roll;
        int64_t poison, sleep;
        int64_t stackAfter, poisonAfter, sleepAfter, pendingAfter;
    };
    const Case cases[] = {
        {{}, 49, 1000, 0, 2, 1000, 0, 1000},
        {{}, 50, 1000, 0, 3, 1000, 0, 1000},
        {{3290}, 50, 400, 1, 3, 200, 0, 1000},          // 200 in all: no bonus, yet halved
        {{3290}, 50, 24000, 1000, 3, 12000, 500, 1520}, // 12500 / 240 = 52
        {{3290}, 50, 60000, 0, 3, 30000, 0, 2000},      // capped at 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.roll << " " << c.poison);
        Teach(c.skills);
        ClearAction();
        Stacks(0, 0, 3);
        SetBuff(12, 10, c.poison);
        SetBuff(13, 11, c.sleep);
        SetBuff(12, 14, 0);
        battle->pendingDamage[12] = 1000;
        CSpell& s = Make(488);
        const int wanted = c.roll;
        SeedWhere({99}, [wanted](const std::vector<int>& d) { return d[0] == wanted; });
        s.OnImpact();
        EXPECT_EQ(Buff(0, kSun).value, c.stackAfter);
        EXPECT_EQ(Buff(12, 10).value, c.poisonAfter);
        EXPECT_EQ(Buff(13, 11).value, c.sleepAfter);
        EXPECT_EQ(battle->pendingDamage[12], c.pendingAfter);
    }
}

// 489 / 490 spend one stack each cast; their ward is one point of buff 97 / 94 however often it is given.
TEST_F(Character24RulesTest, WardsSpendAStackAndGiveOneUseWards) {
    struct Case {
        int id, stack, buffId;
    };
    for (const Case& c : {Case{489, kMoon, 97}, Case{490, kSun, 94}}) {
        SCOPED_TRACE(c.id);
        ClearAction();
        Stacks(3, 3, 3);
        SetBuff(12, c.buffId, 0);
        Make(c.id).OnImpact();
        EXPECT_EQ(Buff(0, c.stack).value, 2);
        EXPECT_EQ(battle->appliedBuffs[0][c.stack], -1);
        battle->targetFlags[12] = 100;
        battle->ApplySpellEffects();
        battle->ApplySpellEffects();
        EXPECT_EQ(Buff(12, c.buffId).value, 1);
    }
}

// The return: character 24 comes back with its kept TP and its stacks, and 499 heals it to full.
TEST_F(Character24RulesTest, ReturnAfterAKnockout) {
    // The fallen character 24 has left the field: another member holds slot 0, so the first empty slot is 1.
    Member(0, 2);
    for (bool skilled : {false, true}) {
        SCOPED_TRACE(skilled);
        Teach(skilled ? std::vector<int>{3281} : std::vector<int>{});
        battle->units[1].reset();
        battle->RevivalTp() = 5;
        battle->RevivalCountdown() = 1;
        battle->TickRevival();
        ASSERT_TRUE(battle->units[1]);
        const int64_t given = Buff(1, kMoon).value + Buff(1, kStar).value + Buff(1, kSun).value;
        EXPECT_EQ(given, skilled ? 2 : 1);
        if (skilled) {
            EXPECT_EQ(Buff(1, kSun).value, 0);
        }
        EXPECT_EQ(battle->units[1]->tp, 5);
    }
    // 499's impact replaces whatever the row dealt with minus the maximum HP; an empty target slot is left alone.
    actor = Member(0, kCaster);
    for (int64_t dealt : {int64_t{0}, int64_t{-300}, int64_t{750}}) {
        Act(0, kCaster, 0);
        actor->stats[STAT_MAX_HP] = 4321;
        battle->pendingDamage[0] = dealt;
        Make(499).OnImpact();
        EXPECT_EQ(battle->pendingDamage[0], -4321) << dealt;
    }
    battle->units[2].reset();
    Act(0, kCaster, 2);
    battle->pendingDamage[2] = 9;
    Make(499).OnImpact();
    EXPECT_EQ(battle->pendingDamage[2], 9);
}

} // namespace
