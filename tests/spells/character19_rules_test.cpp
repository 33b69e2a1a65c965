// Character 19's rules: the entries its constructors add by the acting character's skills, the stack counter it
// fills and spends, the damage each spend adds, the barrier it spends (with 385's popup) and grants, and the cures of
// the binding ailment, on a small battle of character 19 in slot 0 against enemies in slots 12 and 13.
#include "spells/c19_20/Character19.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace character19;

constexpr int kBinder = 19;

class Character19RulesTest : public spelltest::SpellGroupTest {
protected:
    Character19RulesTest() : SpellGroupTest("character19_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        Unlearn(kBinder);
        NameThings({3006, 3011, 3012, 3013, 3015, 3022}, {});
        actor = Member(0, kBinder, 1000, 1000);
        actor->stats[STAT_MAX_MP] = 200;
        Enemy(12);
        Enemy(13);
        Act(0, kBinder, 12);
    }
    // Character 19 knows exactly these skills, and no popup is showing.
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(kBinder, skills); }
    // A spell of the id bound to this battle, as the current action.
    CSpell& Bound(int spellId) {
        CSpell& s = Spell(spellId);
        s.Bind(battle, spellId, 1, CUTIN_NONE);
        return s;
    }
    void ClearDamage() {
        for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
            battle->pendingDamage[i] = 0;
            battle->targetFlags[i] = 0;
        }
    }

    CUnit* actor = nullptr;
};

using spelltest::Entry;

// The entries by spell, actor and skills: an enemy actor or a character without a record never gets a skill's share.
TEST_F(Character19RulesTest, ConstructorEntriesFollowTheActorsSkills) {
    using Rule = void (*)(CSpell&);
    struct Case {
        const char* label;
        Rule rule;
        int actorUnitId;
        std::vector<int> skills;
        std::vector<Entry> entries;
    };
    const std::vector<Entry> blessing = {{89, -12, 1, 10000}, {90, 12, 1, 10000}, {40, 12, 0, 10000},
                                         {41, 12, 0, 10000},  {42, 12, 0, 10000}, {43, 12, 0, 10000},
                                         {10, -1, 0, 10000},  {11, -1, 0, 10000}, {12, -1, 0, 10000},
                                         {14, -1, 0, 10000},  {15, -1, 0, 10000}};
    const Case cases[] = {
        {"381 plain", &BindingEntry, kBinder, {}, {{12, 12000, 0, 66}}},
        {"381 skill 3003", &BindingEntry, kBinder, {3003}, {{12, 12000, 0, 76}}},
        {"381 enemy actor", &BindingEntry, 101, {3003}, {{12, 12000, 0, 66}}},
        {"382 plain", &EvasionEntry, kBinder, {}, {}},
        {"382 skill 3005", &EvasionEntry, kBinder, {3005}, {{46, -24, 0, 72}}},
        {"382 enemy actor", &EvasionEntry, 101, {3005}, {}},
        {"388 any", &BlessingEntries, kBinder, {3007}, blessing},
        {"389 plain", &BarrierBindEntry, kBinder, {}, {{12, 16000, 0, 128}}},
        {"389 skill 3010", &BarrierBindEntry, kBinder, {3010}, {{12, 20000, 0, 256}}},
        {"389 skill 3037", &BarrierBindEntry, kBinder, {3037}, {{12, 12000, 0, 64}}},
        {"389 both", &BarrierBindEntry, kBinder, {3010, 3037}, {{12, 16000, 0, 192}}},
        {"389 enemy actor", &BarrierBindEntry, 101, {3010}, {{12, 16000, 0, 128}}},
    };
    for (const Case& c : cases) {
        Teach(c.skills);
        battle->actorUnitId = c.actorUnitId;
        CSpell& s = Bound(381);
        for (SpellEffectEntry& e : s.effects)
            e = {};
        c.rule(s);
        SCOPED_TRACE(c.label);
        spelltest::ExpectEffects(s, c.entries);
    }
}

// The counter gained by 381 and spent by 382, 383 and 388 stays within 0..10 and clears below 1.
TEST_F(Character19RulesTest, StacksAreGainedAndSpentWithinTheirBounds) {
    struct Case {
        int held, amount, expected;
    };
    const Case cases[] = {{0, 1, 1},  {9, 1, 10}, {10, 1, 10}, {2, -2, 0}, {7, -2, 5},
                          {5, -5, 0}, {4, -5, 0}, {10, -3, 7}, {3, -3, 0}};
    for (const Case& c : cases) {
        SetBuff(0, kBuffStacks, c.held);
        battle->appliedBuffs[0][kBuffStacks] = 0;
        AddStacks(Bound(381), c.amount);
        EXPECT_EQ(Buff(0, kBuffStacks).value, c.expected) << c.held << " + " << c.amount;
        EXPECT_EQ(battle->appliedBuffs[0][kBuffStacks], c.amount) << c.held << " + " << c.amount;
    }
}

// 382 with skill 3006: +50 % on tag 5, then +2b % for an ACC lowered by b, one popup per unit raised.
TEST_F(Character19RulesTest, MarkedUnitsTakeMoreFromTheSpend) {
    struct Case {
        std::vector<int> skills;
        int tag5, acc;
        int64_t damage, expected;
        int popups;
    };
    const Case cases[] = {
        {{3006}, 1, 0, 100, 150, 1},  {{3006}, 0, -10, 100, 120, 1}, {{3006}, 1, -10, 100, 180, 1},
        {{3006}, 0, 10, 100, 100, 0}, {{3006}, 1, -10, 0, 0, 0},     {{}, 1, -10, 100, 100, 0},
    };
    for (const Case& c : cases) {
        Teach(c.skills);
        ClearDamage();
        battle->units[12]->tags[5] = c.tag5;
        SetBuff(12, 45, c.acc);
        battle->pendingDamage[12] = c.damage;
        MarkedBonus(Bound(382));
        EXPECT_EQ(battle->pendingDamage[12], c.expected) << c.tag5 << "/" << c.acc << "/" << c.damage;
        EXPECT_EQ(static_cast<int>(Popups().size()), c.popups) << c.tag5 << "/" << c.acc << "/" << c.damage;
    }
}

// 383 with skill 3008: the cast lowers the DEF share by 3n + 6; the impact adds max HP / 100 x (m - 4) and cures
// the binding only when 5 or more stacks are left on a bound target.
TEST_F(Character19RulesTest, HeavySpendPiercesAndBreaksTheBinding) {
    struct Case {
        std::vector<int> skills;
        int64_t stacks;
        int defense, bound;
        int expectedDefense;
        int64_t expectedDamage;
        int boundAfter;
    };
    const Case cases[] = {
        {{3008}, 10, 50, 1, 14, 100 + 10 * 6, 0},
        {{3008}, 5, 0, 1, -21, 100 + 10 * 1, 0},
        {{3008}, 4, 50, 1, 32, 100, 1},
        {{3008}, 7, 50, 0, 23, 100, 0},
        {{3008}, 0, 50, 1, 50, 100, 1},
        {{}, 10, 50, 1, 50, 100, 1},
        {{3008}, INT64_MAX, 50, 1, INT_MIN, INT64_MAX, 0},
    };
    for (const Case& c : cases) {
        Teach(c.skills);
        ClearDamage();
        SetBuff(0, kBuffStacks, c.stacks);
        SetBuff(12, kBuffBind, c.bound);
        CSpell& s = Bound(383);
        s.defense[0] = c.defense;
        PierceByStacks(s);
        EXPECT_EQ(s.defense[0], c.expectedDefense) << c.stacks;
        battle->pendingDamage[12] = 100;
        BreakBinding(s);
        EXPECT_EQ(battle->pendingDamage[12], c.expectedDamage) << c.stacks;
        EXPECT_EQ(Buff(12, kBuffBind).value, c.boundAfter) << c.stacks;
    }
}

// 385: with skill 3022 three times the barrier joins the target's damage, and a cyan popup at the actor names the
// skill and line 99; the barrier is always used up. The gate asks for max HP / 100 x 18, or x 12 with skill 3023.
TEST_F(Character19RulesTest, BarrierIsSpentAsDamageAndGatesTheSpell) {
    struct Case {
        std::vector<int> skills;
        int barrier;
        int usable;
        int64_t expectedDamage;
        std::vector<std::u16string> popups;
    };
    const Case cases[] = {
        {{3022}, 150, -1, 100 + 450, {u"S3022 L99"}},
        {{3022, 3023}, 150, 0, 100 + 450, {u"S3022 L99"}},
        {{}, 180, 0, 100, {}},
        {{3022}, 0, -1, 100, {}},
    };
    for (const Case& c : cases) {
        Teach(c.skills);
        ClearDamage();
        SetBuff(0, kBuffBarrier, c.barrier, 3);
        CSpell& s = Spell(385);
        EXPECT_EQ(battle->CheckSpellUsable(), c.usable) << c.barrier;
        s.Bind(battle, 385, 1, CUTIN_NONE);
        battle->pendingDamage[12] = 100;
        SpendBarrier(s);
        EXPECT_EQ(battle->pendingDamage[12], c.expectedDamage) << c.barrier;
        EXPECT_EQ(Buff(0, kBuffBarrier).value, 0);
        EXPECT_EQ(Buff(0, kBuffBarrier).turns, 0);
        EXPECT_EQ(Popups(), c.popups) << c.barrier;
        for (const PopupText& popup : system->popupTexts) {
            if (popup.timer < 1) continue;
            EXPECT_EQ((std::vector<int>{popup.red, popup.green, popup.blue}), (std::vector<int>{175, 255, 255}));
            EXPECT_EQ(popup.font, system->fonts[FONT_EDGE_26]);
            // A popup stands up to 80 px left, 160 right, 50 above and 100 below its slot's point.
            const int x = CGameSystem::SlotScreenX(0), y = CGameSystem::SlotScreenY(0);
            EXPECT_TRUE(popup.x >= x - 80 && popup.x <= x + 160) << popup.x;
            EXPECT_TRUE(popup.y >= y - 50 && popup.y <= y + 100) << popup.y;
        }
    }
}

// 386 and 387 cure the front row's binding; with skill 3013 each cured member is marked, healed from the actor's
// max HP and given MP from the actor's max MP (more with 3014). 387 also cures every enemy; 386 first adds half the
// damage to bound units with skill 3012.
TEST_F(Character19RulesTest, CuresOfTheBindingRestoreTheFrontRow) {
    struct Case {
        std::vector<int> skills;
        int64_t heal, mp;
        bool flagged;
        // The actor's max HP and MP: the HP share divides before it multiplies, the MP share after.
        int64_t maxHp = 1000, maxMp = 200;
    };
    const Case cases[] = {{{}, 0, 0, false},
                          {{3013}, 180, 24, true},
                          {{3013, 3014}, 300, 36, true},
                          {{3013}, 180, 23, true, 1099, 199},
                          {{3013, 3014}, 300, 35, true, 1099, 199}};
    for (const Case& c : cases) {
        Teach(c.skills);
        ClearDamage();
        actor->stats[STAT_MAX_HP] = c.maxHp;
        actor->stats[STAT_MAX_MP] = c.maxMp;
        CUnit* member = Member(1, 20);
        member->mp = 0;
        Member(2, 21)->mp = 0;
        SetBuff(0, kBuffBind, 0);
        SetBuff(1, kBuffBind, 1);
        SetBuff(12, kBuffBind, 1);
        CSpell& s = Bound(387);
        CureFrontBinding(s);
        CureEnemyBinding(s);
        EXPECT_EQ(Buff(1, kBuffBind).value, 0);
        EXPECT_EQ(Buff(12, kBuffBind).value, 0);
        EXPECT_EQ(battle->pendingDamage[1], -c.heal);
        EXPECT_EQ(member->mp, c.mp);
        EXPECT_EQ(battle->targetFlags[1], c.flagged ? 1 : 0);
        EXPECT_EQ(battle->targetFlags[2], 0); // not bound: untouched
        EXPECT_EQ(battle->units[2]->mp, 0);
    }
    // With the actor's slot empty the cures still happen, and nothing is restored.
    ClearDamage();
    SetBuff(1, kBuffBind, 1);
    battle->actorSlot = 5;
    CureFrontBinding(Bound(387));
    EXPECT_EQ(Buff(1, kBuffBind).value, 0);
    EXPECT_EQ(battle->pendingDamage[1], 0);
    EXPECT_EQ(battle->targetFlags[1], 0);
    battle->actorSlot = 0;
    // The bound-damage bonus of 386.
    Teach({3012});
    ClearDamage();
    SetBuff(12, kBuffBind, 1);
    SetBuff(13, kBuffBind, 0);
    battle->pendingDamage[12] = 101;
    battle->pendingDamage[13] = 101;
    BoundBonus(Bound(386));
    EXPECT_EQ(battle->pendingDamage[12], 151);
    EXPECT_EQ(battle->pendingDamage[13], 101);
    EXPECT_EQ(Popups().size(), 1u);
}

// 387 with skill 3015 turns 8 ATK points per turn after the first (at most 80) into power and resets the count;
// 388 with skill 3007 and 7 or more stacks raises its power and its raising entries by half.
TEST_F(Character19RulesTest, CastRulesScaleThePower) {
    struct TurnCase {
        std::vector<int> skills;
        int turns, power, turnsAfter;
    };
    const TurnCase turnCases[] = {
        {{3015}, 1, 100, 1}, {{3015}, 2, 108, 0}, {{3015}, 5, 132, 0}, {{3015}, 40, 180, 0}, {{}, 5, 100, 5}};
    for (const TurnCase& c : turnCases) {
        Teach(c.skills);
        actor->turnCount = c.turns;
        CSpell& s = Bound(387);
        s.power[0] = 100;
        TurnsIntoPower(s);
        EXPECT_EQ(s.power[0], c.power) << c.turns;
        EXPECT_EQ(actor->turnCount, c.turnsAfter) << c.turns;
    }
    struct StackCase {
        std::vector<int> skills;
        int stacks, power, raise, taken;
    };
    const StackCase stackCases[] = {{{3007}, 7, 150, 18, -18}, {{3007}, 6, 100, 12, -12}, {{}, 10, 100, 12, -12}};
    for (const StackCase& c : stackCases) {
        Teach(c.skills);
        SetBuff(0, kBuffStacks, c.stacks);
        CSpell& s = Bound(388);
        for (SpellEffectEntry& e : s.effects)
            e = {};
        BlessingEntries(s);
        s.power[0] = 100;
        StrengthenByStacks(s);
        EXPECT_EQ(s.power[0], c.power) << c.stacks;
        EXPECT_EQ(s.effects[89].amount, c.taken) << c.stacks;
        for (int buff : {90, 40, 41, 42, 43})
            EXPECT_EQ(s.effects[buff].amount, c.raise) << c.stacks << " entry " << buff;
        EXPECT_EQ(s.effects[12].amount, -1) << c.stacks; // the cures stay cures
    }
}

// 389: a barrier of max HP / 100 x 15, +12 % a stack with skill 3011, never lowering a larger one; nothing when the
// target or the actor slot is empty.
TEST_F(Character19RulesTest, GrantedBarrierGrowsWithTheStacks) {
    struct Case {
        std::vector<int> skills;
        int64_t maxHp;
        int stacks, held, target;
        int64_t expected;
        int popups;
    };
    const Case cases[] = {
        {{}, 1000, 10, 0, 1, 150, 0}, {{3011}, 1000, 10, 0, 1, 330, 1}, {{3011}, 1000, 0, 0, 1, 150, 0},
        {{}, 99, 0, 0, 1, 0, 0},      {{}, 1000, 0, 400, 1, 400, 0},    {{3011}, 1000, 10, 0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        Teach(c.skills);
        Member(1, 20, 1000, c.maxHp);
        SetBuff(1, kBuffBarrier, c.held);
        SetBuff(0, kBuffStacks, c.stacks);
        Act(0, kBinder, c.target);
        GrantBarrier(Bound(389));
        const int64_t got = battle->units[c.target] ? Buff(c.target, kBuffBarrier).value : 0;
        EXPECT_EQ(got, c.expected) << c.maxHp << "/" << c.stacks;
        EXPECT_EQ(static_cast<int>(Popups().size()), c.popups) << c.maxHp << "/" << c.stacks;
    }
    // An empty actor slot grants nothing either.
    Act(5, kBinder, 1);
    SetBuff(1, kBuffBarrier, 0);
    GrantBarrier(Bound(389));
    EXPECT_EQ(Buff(1, kBuffBarrier).value, 0);
}

} // namespace
