// The rules of character 35's spells (701..710): the debuff entries and cast rules on the stacks of buff 398 and on
// poisoned enemies, the poison rule of 703 and 704, the impact rules (poisoned units, buff 400, 705's stacks, 706's
// heal and cleanse), 705's action value, and the usability gates on the stacks, buff 400, turns and TP.
#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CUnit.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kCharacter = 35;

using spelltest::Entry;
using Buffs = std::map<int, int64_t>;

class Character35RulesTest : public spelltest::SpellGroupTest {
protected:
    Character35RulesTest() : SpellGroupTest("character35_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kCharacter);
        CUnit* actor = Member(0, kCharacter);
        actor->mp = 9999;
        actor->tp = 9999;
        Member(1, 1);
        Enemy(12);
        Enemy(13);
        Act(0, kCharacter, 12);
        NameThings({3804, 3805, 3811, 3818, 3819, 3820, 3821, 3823, 3824, 3825, 3826, 3828, 3829}, {});
    }
    // The actor knows exactly these skills; buffs 10, 398 and 400 are cleared except those listed by slot.
    void Prepare(const std::vector<int>& skills, const std::map<int, Buffs>& bySlot) {
        Teach(kCharacter, skills);
        for (int slot : {0, 1, 12, 13})
            for (int b : {10, 398, 400})
                SetBuff(slot, b, 0);
        for (const auto& [slot, buffs] : bySlot)
            for (const auto& [id, value] : buffs)
                SetBuff(slot, id, value);
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
            battle->pendingDamage[slot] = 0;
    }
    // The battle's usability of the spell for the actor, with the table's costs and turn rules taken away so that
    // only the spell's own condition decides.
    int Usability(int id) {
        CSpell& s = Make(id);
        s.mpCost = 0;
        s.tpCost = 0;
        s.castTurnMultiple = 0;
        s.castTurnMin = 0;
        return battle->CheckSpellUsable();
    }
};

TEST_F(Character35RulesTest, ConstructorValues) {
    struct Case {
        int id, cutIn;
        std::vector<Entry> effects;
    };
    const Case cases[] = {
        {701, CUTIN_MEDIUM, {{42, -12, 0, 66}}},
        {702, CUTIN_MEDIUM, {{40, -12, 0, 66}}},
        {703, CUTIN_MEDIUM, {}},
        {704, CUTIN_MEDIUM, {}},
        {705, CUTIN_SHORT, {}},
        {706, CUTIN_SHORT, {}},
        {707, CUTIN_MEDIUM, {}},
        {708, CUTIN_MEDIUM, {}},
        {709, CUTIN_MEDIUM, {}},
        {710, CUTIN_SHORT, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CSpell& s = Make(c.id);
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
    }
}

// The menu previews 705 for the character: skill 3806 shows an action value 600 higher.
TEST_F(Character35RulesTest, ActionValueOf705WithSkill3806) {
    Teach(kCharacter, {});
    const int plain = Make(705).actionValue;
    Teach(kCharacter, {3806});
    EXPECT_EQ(Make(705).actionValue, plain + 600);
    battle->actorUnitId = 101; // not a character: no record, no raise
    EXPECT_EQ(Make(705).actionValue, plain);
}

TEST_F(Character35RulesTest, CastRules) {
    struct Case {
        int id;
        std::vector<int> skills;
        std::map<int, Buffs> buffs;
        int turnCount;
        int powerUp, ratioUp;
        std::vector<Entry> effects;
        std::vector<std::u16string> popups;
    };
    const Buffs poisoned{{10, 1}};
    const Case cases[] = {
        // Rules 1 and 2 need stacks.
        {701, {3818, 3819}, {}, 1, 0, 0, {{42, -12, 0, 66}}, {}},
        {701, {3818, 3819}, {{0, {{398, 5}}}}, 1, 40, 0, {{42, -12, 0, 78}}, {u"S3818 L99", u"S3819 L99"}},
        {701, {3818}, {{0, {{398, 1}}}}, 1, 16, 0, {{42, -12, 0, 66}}, {u"S3818 L99"}},
        {702, {3823, 3824}, {{0, {{398, 5}}}}, 1, 0, 68, {{40, -12, 0, 78}}, {u"S3823 L99", u"S3824 L99"}},
        {702, {3818, 3819}, {{0, {{398, 5}}}}, 1, 0, 0, {{40, -12, 0, 66}}, {}},
        // Rule 3 needs a poisoned enemy; a poisoned party member does not count.
        {701, {3820}, {{12, poisoned}}, 1, 0, 0, {{42, -16, 0, 74}}, {u"S3820 L99"}},
        {701, {3820}, {{1, poisoned}}, 1, 0, 0, {{42, -12, 0, 66}}, {}},
        {702,
         {3824, 3825},
         {{0, {{398, 5}}}, {13, poisoned}},
         1,
         0,
         0,
         {{40, -16, 0, 86}},
         {u"S3824 L99", u"S3825 L99"}},
        // Rule 5: 6000 / 60, raised by 600 / 4 a stack with 3830.
        {701, {3829, 3830}, {{12, poisoned}}, 1, 0, 0, {{42, -12, 0, 66}, {10, 6000, 0, 60}}, {u"S3829 L99"}},
        {702,
         {3829, 3830},
         {{0, {{398, 5}}}, {12, poisoned}},
         1,
         0,
         0,
         {{40, -12, 0, 66}, {10, 9000, 0, 80}},
         {u"S3829 L99"}},
        {701,
         {3829},
         {{0, {{398, 5}}}, {12, poisoned}},
         1,
         0,
         0,
         {{42, -12, 0, 66}, {10, 6000, 0, 60}},
         {u"S3829 L99"}},
        {701, {3829, 3830}, {{0, {{398, 5}}}}, 1, 0, 0, {{42, -12, 0, 66}}, {}},
        // 703: power and the element on every twelfth turn count (0 counts), and the poison rule.
        {703, {3811}, {}, 12, 130, 0, {}, {u"S3811 L99"}},
        {703, {3811}, {}, 0, 130, 0, {}, {u"S3811 L99"}},
        {703, {3811}, {}, 13, 0, 0, {}, {}},
        {703,
         {3811, 3829, 3830},
         {{0, {{398, 5}}}, {12, poisoned}},
         24,
         130,
         0,
         {{10, 9000, 0, 80}},
         {u"S3811 L99", u"S3829 L99"}},
        {703, {3829}, {{12, poisoned}}, 5, 0, 0, {{10, 6000, 0, 60}}, {u"S3829 L99"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        Prepare(c.skills, c.buffs);
        battle->units[0]->turnCount = c.turnCount;
        CSpell& s = Make(c.id);
        const int power = s.power[1], ratio = s.damageRatio, drain = s.drainPercent, element = s.elementFlags[5];
        s.OnCast();
        EXPECT_EQ(s.power[1] - power, c.powerUp);
        EXPECT_EQ(s.damageRatio - ratio, c.ratioUp);
        EXPECT_EQ(s.drainPercent, drain);
        EXPECT_EQ(s.elementFlags[5], c.id == 703 && c.powerUp == 130 ? 1 : element);
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(Popups(), c.popups);
    }
}

// Rule 4 draws its chance only when its other conditions hold: below 40, or below 60 with the second skill.
TEST_F(Character35RulesTest, DrainRuleChance) {
    uint32_t seed = 0;
    int draw = -1;
    for (uint32_t candidate = 1; seed == 0 && candidate < 100000; ++candidate) {
        const int d = Peek(candidate, {99})[0];
        if (d >= 40 && d < 60) {
            seed = candidate;
            draw = d;
        }
    }
    ASSERT_NE(seed, 0u);
    struct Case {
        int id;
        std::vector<int> skills;
        bool poisoned;
        int drainUp;
        std::vector<std::u16string> popups;
    };
    const Case cases[] = {
        {701, {3821, 3822}, true, 8, {u"S3821 L99"}},
        {701, {3821}, true, 0, {}},
        {702, {3826, 3827}, true, 8, {u"S3826 L99"}},
        {702, {3826, 3827}, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        Prepare(c.skills, c.poisoned ? std::map<int, Buffs>{{12, {{10, 1}}}} : std::map<int, Buffs>{});
        CSpell& s = Make(c.id);
        const int drain = s.drainPercent;
        plat::SeedRand(seed);
        s.OnCast();
        EXPECT_EQ(s.drainPercent - drain, c.drainUp);
        EXPECT_EQ(Popups(), c.popups);
        // Without a poisoned enemy the chance is never drawn.
        if (!c.poisoned) {
            EXPECT_EQ(plat::Rand(99), draw);
        }
    }
}

TEST_F(Character35RulesTest, ImpactRules) {
    struct Case {
        int id;
        std::vector<int> skills;
        std::map<int, Buffs> buffs;
        std::map<int, int64_t> pending, pendingAfter; // by slot
        std::vector<Entry> effects;
        int popups;
        int64_t targetMaxHp = 999;
    };
    const Buffs poisoned{{10, 1}};
    const Case cases[] = {
        {701,
         {3828},
         {{12, poisoned}, {13, poisoned}, {1, poisoned}},
         {{12, 10}, {13, 7}, {1, 1}},
         {{12, 14}, {13, 9}, {1, 1}},
         {{42, -12, 0, 66}},
         3},
        {702,
         {3828},
         {{12, poisoned}, {13, poisoned}},
         {{12, 0}, {13, -50}},
         {{12, 0}, {13, -50}},
         {{40, -12, 0, 66}},
         0},
        {702, {3828}, {}, {{12, 100}}, {{12, 100}}, {{40, -12, 0, 66}}, 0},
        {701, {}, {{12, poisoned}}, {{12, 100}}, {{12, 100}}, {{42, -12, 0, 66}}, 0},
        {704, {3829, 3830}, {{0, {{398, 2}}}, {12, poisoned}}, {}, {}, {{10, 7200, 0, 68}}, 1},
        {704, {3829}, {{0, {{398, 2}}}, {13, poisoned}}, {}, {}, {{10, 6000, 0, 60}}, 1},
        {704, {3829, 3830}, {{0, {{398, 5}}}}, {}, {}, {}, 0},
        {705, {3804}, {{0, {{398, 3}}}}, {{12, 1000}}, {{12, 1360}}, {}, 1},
        {705, {3804}, {{0, {{398, 3}}}}, {{12, -500}}, {{12, -680}}, {}, 1},
        {705, {3804}, {}, {{12, 1000}}, {{12, 1000}}, {}, 0},
        {706, {}, {}, {{12, 0}}, {{12, -1498}}, {}, 0},
        {706, {}, {}, {{12, 200}}, {{12, -1298}}, {}, 0},
        // A stored max HP past two thirds of the int64 range: the heal saturates instead of overflowing.
        {706, {}, {}, {{12, 0}}, {{12, INT64_MAX}}, {}, 0, INT64_MIN},
        {706, {}, {}, {{12, 0}}, {{12, INT64_MIN}}, {}, 0, INT64_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " case " << (&c - cases));
        Prepare(c.skills, c.buffs);
        battle->units[12]->stats[STAT_MAX_HP] = c.targetMaxHp;
        for (const auto& [slot, amount] : c.pending)
            battle->pendingDamage[slot] = amount;
        CSpell& s = Make(c.id);
        s.OnImpact();
        for (const auto& [slot, amount] : c.pendingAfter)
            EXPECT_EQ(battle->pendingDamage[slot], amount) << "slot " << slot;
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(static_cast<int>(Popups().size()), c.popups);
    }
}

// 703 sets buff 400 of the actor to 2 (set, not added).
TEST_F(Character35RulesTest, Impact703SetsBuff400) {
    for (int64_t before : {0, 1, 5}) {
        Prepare({}, {{0, {{400, before}}}});
        Make(703).OnImpact();
        EXPECT_EQ(Buff(0, 400).value, 2) << before;
    }
}

// 705 with 3805 gives the target 1 to 2b MP.
TEST_F(Character35RulesTest, Impact705GivesMp) {
    Act(0, kCharacter, 1);
    for (int64_t stacks : {1, 5}) {
        SCOPED_TRACE(stacks);
        std::map<int64_t, int> seen;
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            Prepare({3805}, {{0, {{398, stacks}}}});
            CUnit& target = *battle->units[1];
            target.stats[STAT_MAX_MP] = 1000;
            target.mp = 0;
            plat::SeedRand(seed);
            Make(705).OnImpact();
            ++seen[target.mp];
            EXPECT_EQ(Popups(), std::vector<std::u16string>{u"S3805 L99"});
        }
        EXPECT_EQ(seen.begin()->first, 1);
        EXPECT_EQ(seen.rbegin()->first, 2 * stacks);
    }
}

// With both skills the damage popup comes first, then the MP popup, both at the target.
TEST_F(Character35RulesTest, Impact705PopupOrder) {
    Prepare({3804, 3805}, {{0, {{398, 2}}}});
    battle->pendingDamage[12] = 100;
    Make(705).OnImpact();
    EXPECT_EQ(battle->pendingDamage[12], 124);
    EXPECT_EQ(Popups(), (std::vector<std::u16string>{u"S3804 L99", u"S3805 L99"}));
}

// 706 cures ailments 10..15 and removes lowered modifiers; death and raised modifiers stay. An empty target slot
// is left alone.
TEST_F(Character35RulesTest, Impact706Cleanses) {
    Prepare({}, {{12, {{10, 500}, {11, 1}, {13, 3}, {15, 9}, {16, 1}, {40, -5}, {46, -50}, {41, 7}}}});
    Buff(12, 13).turns = 4;
    Make(706).OnImpact();
    for (int id : {10, 11, 13, 15, 40, 46}) {
        EXPECT_EQ(Buff(12, id).value, 0) << id;
        EXPECT_EQ(Buff(12, id).turns, 0) << id;
    }
    EXPECT_EQ(Buff(12, 16).value, 1);
    EXPECT_EQ(Buff(12, 41).value, 7);
    Act(0, kCharacter, 14);
    battle->pendingDamage[14] = 5;
    Make(706).OnImpact();
    EXPECT_EQ(battle->pendingDamage[14], 5);
}

TEST_F(Character35RulesTest, StackGates) {
    struct Case {
        int64_t stacks, unlock;
        std::vector<int> usable, refused;
    };
    const Case cases[] = {
        {0, 1, {701, 702, 705, 710}, {703, 704, 706, 707, 708}},
        {1, 1, {703, 706}, {704, 707, 708}},
        {2, 0, {703, 706}, {704, 707, 708}},
        {2, 1, {703, 704, 706}, {707, 708}},
        {3, 1, {704, 707}, {708}},
        {4, 1, {707}, {708}},
        {5, 1, {704, 707, 708}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stacks " << c.stacks << " unlock " << c.unlock);
        Prepare({}, {{0, {{398, c.stacks}, {400, c.unlock}}}});
        for (int id : c.usable)
            EXPECT_EQ(Usability(id), 0) << id;
        for (int id : c.refused)
            EXPECT_EQ(Usability(id), -1) << id;
    }
}

// 709 needs turns as many as the party's units (one less with 3808) and TP of 40 % of max TP (30 % with 3808).
TEST_F(Character35RulesTest, TurnAndTpGateOf709) {
    struct Case {
        std::vector<int> skills;
        int turns;
        int64_t tp, maxTp;
        bool usable;
    };
    const Case cases[] = {
        {{}, 2, 40, 100, true},
        {{}, 1, 40, 100, false},
        {{}, 2, 39, 100, false},
        {{3808}, 1, 30, 100, true},
        {{3808}, 0, 30, 100, false},
        {{3808}, 1, 29, 100, false},
        {{}, 2, 0, 0, true},
        {{}, 5, 3999999999, 9999999999, true},
        {{}, 5, 3999999998, 9999999999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        Prepare(c.skills, {});
        CUnit& actor = *battle->units[0];
        actor.turnCount = c.turns;
        actor.tp = c.tp;
        actor.stats[STAT_MAX_TP] = c.maxTp;
        EXPECT_EQ(Usability(709), c.usable ? 0 : -1);
    }
}

} // namespace
