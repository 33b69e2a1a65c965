// Character 23's rules on the classes the battle builds: the effect entries by skill, 462's gate, the damage that
// 462 and 464-466 cancel on units without enough exposure (buff 81), the stacks they add or spend, 461's and 463's
// cast bonuses, 463's own stack, 469's and 470's heals, and the front-row passive that every protection or exposure
// change feeds. Character 23 stands in slot 0, enemies in slots 12 and 13.
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Unit id of the caster. The gate, cost and stack rules below all read the buffs of slot 0, where
// this unit stands.
constexpr int kCaster = 23;
// Paid by 462 from its actor and used up by 470 on its target.
constexpr int kProtection = 80;
// Sits mostly on the enemy. 462 and 464-466 compare it with a threshold before their damage
// counts.
constexpr int kExposure = 81;
// 463's own stack, held by the actor and not by the target.
constexpr int kStack = 364;

// Shared setup for the tables below. A test fills skills and buffs first, then calls Make, then
// runs one hook such as OnCast or OnImpact. Cases in a table share one battle, so each must reset
// whatever the case before it changed.
class Character23RulesTest : public spelltest::SpellGroupTest {
protected:
    Character23RulesTest() : SpellGroupTest("character23_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        // Skills 3216 and 3229 raise the popups that later tests count.
        NameThings({3216, 3229}, {});
        actor = Member(0, kCaster);
        Enemy(12);
        Enemy(13);
        // Default action from slot 0 onto enemy 12. The 470 test replaces it to aim at slot 13.
        Act(0, kCaster, 12);
        Teach({});
    }
    // Fixes the unit to character 23. The tables rely on a call replacing the earlier skills: the
    // last 461 power case teaches none and expects no raise right after a case with 3216 and 3217.
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(kCaster, skills); }
    // Wipes the per-action results in every slot. Buffs, turn counts and taught skills stay, so
    // cases set those themselves. Call it before filling pendingDamage or targetFlags, or it
    // erases the inputs.
    void ClearAction() {
        for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
            battle->pendingDamage[i] = 0;
            battle->targetFlags[i] = 0;
            // Taken by reference so that the zero lands in the battle's array and not in a copy.
            for (int64_t& applied : battle->appliedBuffs[i])
                applied = 0;
        }
    }

    CUnit* actor = nullptr;
};

using spelltest::Entry;

// Builds each spell and reads it before any hook runs. The rows with actor 101 show that a skill
// bonus depends on who acts: 3218 lifts 461's amount from 16 to 24 for character 23 but leaves 16
// for 101.
TEST_F(Character23RulesTest, ConstructorsFollowTheActorsSkills) {
    struct Case {
        int id, actorUnitId;
        std::vector<int> skills;
        int cutIn;
        std::vector<Entry> entries;
        int castTurnMin;
    };
    // An entry starts with the buff id and the amount and ends with the chance. 462 keeps 20 even
    // with 3218, so that skill belongs to 461. 464 has no entry with 3213 because its stacks are
    // added in OnImpact.
    const Case cases[] = {
        {461, kCaster, {}, CUTIN_SHORT, {{81, 16, 0, 10000}}, 0},
        {461, kCaster, {3218}, CUTIN_SHORT, {{81, 24, 0, 10000}}, 0},
        {461, 101, {3218}, CUTIN_SHORT, {{81, 16, 0, 10000}}, 0},
        {462, kCaster, {3218}, CUTIN_MEDIUM, {{81, 20, 0, 10000}}, 0},
        {463, kCaster, {}, CUTIN_MEDIUM, {{81, 8, 0, 10000}}, 0},
        {463, kCaster, {3224}, CUTIN_MEDIUM, {{81, 12, 0, 10000}}, 0},
        {464, kCaster, {3213}, CUTIN_SHORT, {}, 0},
        {465, kCaster, {}, CUTIN_SHORT, {{44, -12, 0, 80}}, 0},
        {465, kCaster, {3227}, CUTIN_SHORT, {{44, -12, 0, 80}, {61, -16, 0, 40}}, 0},
        {465, 101, {3227}, CUTIN_SHORT, {{44, -12, 0, 80}}, 0},
        {466, kCaster, {}, CUTIN_MEDIUM, {{44, -12, 0, 80}, {61, -16, 0, 40}}, 0},
        {467, kCaster, {}, CUTIN_MEDIUM, {{80, 30, 0, 10000}}, 0},
        {468, kCaster, {}, CUTIN_MEDIUM, {{81, 30, 0, 10000}}, 0},
        {469, kCaster, {}, CUTIN_SHORT, {{89, -20, 1, 10000}, {90, 20, 1, 10000}}, 0},
        {469, kCaster, {3202}, CUTIN_SHORT, {{89, -20, 1, 10000}, {90, 20, 1, 10000}}, 3},
        {470, kCaster, {3209}, CUTIN_SHORT, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " actor " + std::to_string(c.actorUnitId));
        Teach(c.skills);
        // Changes only the acting unit's id. Slot 0 still holds character 23 with the skills just
        // taught.
        battle->actorUnitId = c.actorUnitId;
        const CSpell& s = Make(c.id);
        EXPECT_EQ(s.cutInLevel, c.cutIn);
        // A 0 in the table means the value is not checked, not that it must be 0.
        if (c.castTurnMin > 0) {
            EXPECT_EQ(s.castTurnMin, c.castTurnMin);
        }
        spelltest::ExpectEffects(s, c.entries);
    }
}

// 462 needs 32 protection, or 20 with skill 3220. The rows sit on both sides of each limit: 31 and
// 19 are refused with -1, 32 and 20 pass with 0.
TEST_F(Character23RulesTest, SpellNeedsProtectionOnItsActor) {
    struct Case {
        int held;
        std::vector<int> skills;
        int expected;
    };
    const Case cases[] = {{31, {}, -1}, {32, {}, 0}, {20, {}, -1}, {20, {3220}, 0}, {19, {3220}, -1}};
    for (const Case& c : cases) {
        Teach(c.skills);
        SetBuff(0, kProtection, c.held);
        CSpell& s = Make(462);
        // Costs and turn limits are zeroed so that protection alone decides the result.
        s.mpCost = 0;
        s.tpCost = 0;
        s.castTurnMultiple = 0;
        s.castTurnMin = 0;
        EXPECT_EQ(battle->CheckSpellUsable(), c.expected) << c.held;
    }
}

// OnImpact on enemy 12 with a chosen exposure, pending damage and hit flag; the actor holds protection 20.
TEST_F(Character23RulesTest, ImpactsCancelSpendAndAddStacks) {
    // A flag of 100 stands for a hit and -1 for a miss. Negative pending damage is healing.
    struct Case {
        const char* label;
        int id;
        std::vector<int> skills;
        int exposure;
        int64_t pending;
        int flag;
        int64_t expectedPending;
        int expectedExposure;
        int expectedActorExposure, expectedActorProtection;
    };
    // 462 takes 16 protection (20 to 4) even when its damage is cancelled. 464 judges the
    // threshold before adding stacks, so exposure 0 loses the damage and still ends at 6. Its
    // skills add 6, 3 and 3, and 95 + 12 stops at 100. 465 adds its 6 or 12 only when the hit was
    // not cancelled, so 7 stays 7. 466 spends nothing on a cancelled hit or on healing.
    const Case cases[] = {
        {"461 adds 10 to the actor", 461, {}, 0, 500, 100, 500, 0, 10, 20},
        {"462 below 32", 462, {}, 31, 500, 100, 0, 31, 0, 4},
        {"462 at 32", 462, {}, 32, 500, 100, 500, 32, 0, 4},
        {"462 at 20 with 3221", 462, {3221}, 20, 500, 100, 500, 20, 0, 4},
        {"462 leaves healing", 462, {}, 0, -200, 100, -200, 0, 0, 4},
        {"464 below 6", 464, {}, 5, 500, 100, 0, 5, 0, 20},
        {"464 at 6 keeps the stacks", 464, {}, 6, 500, 100, 500, 6, 0, 20},
        {"464 3213 marks a cancelled hit", 464, {3213}, 0, 500, 100, 0, 6, 0, 20},
        {"464 3213 3214", 464, {3213, 3214}, 0, 500, 100, 0, 9, 0, 20},
        {"464 all three", 464, {3213, 3214, 3215}, 0, 500, 100, 0, 12, 0, 20},
        {"464 capped at 100", 464, {3213, 3214, 3215}, 95, 500, 100, 500, 100, 0, 20},
        {"464 never marks a miss", 464, {3213}, 0, 0, -1, 0, 0, 0, 20},
        {"465 below 8", 465, {3225}, 7, 500, 100, 0, 7, 0, 20},
        {"465 at 8", 465, {}, 8, 500, 100, 500, 8, 0, 20},
        {"465 3225", 465, {3225}, 8, 500, 100, 500, 14, 0, 20},
        {"465 3225 3226", 465, {3225, 3226}, 8, 500, 100, 500, 20, 0, 20},
        {"466 below 24", 466, {}, 23, 500, 100, 0, 23, 0, 20},
        {"466 spends 24", 466, {}, 24, 500, 100, 500, 0, 0, 20},
        {"466 3228 spends 16", 466, {3228}, 20, 500, 100, 500, 4, 0, 20},
        {"466 leaves healing", 466, {}, 40, -300, 100, -300, 40, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Teach(c.skills);
        ClearAction();
        // Restored for each case because 462 spends it.
        SetBuff(0, kProtection, 20);
        SetBuff(0, kExposure, 0);
        SetBuff(12, kExposure, c.exposure);
        battle->pendingDamage[12] = c.pending;
        battle->targetFlags[12] = c.flag;
        Make(c.id).OnImpact();
        EXPECT_EQ(battle->pendingDamage[12], c.expectedPending);
        EXPECT_EQ(Buff(12, kExposure).value, c.expectedExposure);
        EXPECT_EQ(Buff(0, kExposure).value, c.expectedActorExposure);
        EXPECT_EQ(Buff(0, kProtection).value, c.expectedActorProtection);
    }
    // The actor's protection never goes below 0.
    ClearAction();
    // 462 takes 16, so 10 would end at -6 without the floor.
    SetBuff(0, kProtection, 10);
    Make(462).OnImpact();
    EXPECT_EQ(Buff(0, kProtection).value, 0);
}

// 464 with skill 3212: buff 63 becomes -16 on damaged units when the roll is below 33 (50 with skill 3215).
TEST_F(Character23RulesTest, ThornsLowerBuff63OnDamagedUnitsByChance) {
    struct Case {
        std::vector<int> skills;
        int roll;
        int64_t pending;
        int64_t expected;
    };
    // The comparison is strict: 32 succeeds and 33 fails, 49 succeeds and 50 fails with 3215. The
    // row with roll 0 and no damage shows that even the best roll does nothing to an undamaged
    // unit.
    const Case cases[] = {{{3212}, 32, 500, -16},      {{3212}, 33, 500, 20}, {{3212, 3215}, 49, 500, -16},
                          {{3212, 3215}, 50, 500, 20}, {{3212}, 0, 0, 20},    {{}, 0, 500, 20}};
    for (const Case& c : cases) {
        Teach(c.skills);
        ClearAction();
        // Above 464's threshold of 6. With less, the damage would be cancelled and the unit would
        // no longer count as damaged.
        SetBuff(12, kExposure, 10);
        SetBuff(12, 63, 20);
        battle->pendingDamage[12] = c.pending;
        CSpell& s = Make(464);
        // Picks a seed whose first draw is the wanted roll. It is set right before OnImpact so
        // that building the spell cannot use up that draw.
        SeedWhere({99}, [&](const std::vector<int>& d) { return d[0] == c.roll; });
        s.OnImpact();
        EXPECT_EQ(Buff(12, 63).value, c.expected) << c.roll;
    }
}

// 466 with skill 3229: +slow % and then +33 % with a weakened buff 61, one popup per raised unit.
TEST_F(Character23RulesTest, DeepFrostHitsSlowedAndWeakenedUnitsHarder) {
    struct Case {
        std::vector<int> skills;
        int spd, weakness;
        int64_t expected;
        size_t popups;
    };
    // The raises multiply: 1000 becomes 1300 for a slow of 30, then 1729 with the further 33 %.
    // Added together they would give 1630. Positive values in buffs 44 and 61 raise nothing.
    const Case cases[] = {{{3229}, -30, -16, 1729, 1},
                          {{3229}, -30, 0, 1300, 1},
                          {{3229}, 0, -16, 1330, 1},
                          {{3229}, 10, 5, 1000, 0},
                          {{}, -30, -16, 1000, 0}};
    for (const Case& c : cases) {
        Teach(c.skills);
        ClearAction();
        // Enough for 466's threshold of 24, and set again each time because the hit spends it.
        SetBuff(12, kExposure, 30);
        SetBuff(12, 44, c.spd);
        SetBuff(12, 61, c.weakness);
        battle->pendingDamage[12] = 1000;
        Make(466).OnImpact();
        EXPECT_EQ(battle->pendingDamage[12], c.expected) << c.spd << "/" << c.weakness;
        // Counted per case: the last two rows expect 0 although the three before them each raised
        // a popup.
        EXPECT_EQ(Popups().size(), c.popups) << c.spd << "/" << c.weakness;
    }
}

// 461 with skill 3216: half the target's exposure (all with 3217) raises the MAG share, with a popup.
TEST_F(Character23RulesTest, OrbTurnsTheTargetsExposureIntoPower) {
    struct Case {
        std::vector<int> skills;
        int exposure, raise;
        size_t popups;
    };
    // Half is rounded down: 7 gives 3, and 1 gives 0, which also means no popup.
    const Case cases[] = {{{3216}, 1, 0, 0}, {{3216}, 7, 3, 1}, {{3216, 3217}, 7, 7, 1}, {{}, 7, 0, 0}};
    for (const Case& c : cases) {
        Teach(c.skills);
        SetBuff(12, kExposure, c.exposure);
        CSpell& s = Make(461);
        // Read after the constructor, so the difference holds only what OnCast adds.
        const int before = s.power[1];
        s.OnCast();
        EXPECT_EQ(s.power[1] - before, c.raise) << c.exposure;
        EXPECT_EQ(Popups().size(), c.popups) << c.exposure;
    }
}

// 463: each point of the actor's own stack adds 10 % MAG, 20 % ratio and 20 % exposure; skill 3222 stacks it.
TEST_F(Character23RulesTest, MeteorStackBuildsAndStrengthens) {
    struct Case {
        std::vector<int> skills;
        int stack, power, ratio;
        int expectedPower, expectedRatio, expectedAmount, expectedStack;
    };
    // The cast uses the stack it starts with and the raise counts for the next one: stack 0 leaves
    // power at 100 and ends at 1. Amounts round down, as 8 at 120 % gives 9 and 12 gives 14. With
    // 3222 alone a stack of 3 does not grow, and with 3223 a stack of 5 does not. Without 3222 the
    // stack still strengthens but stays at 2.
    const Case cases[] = {
        {{3222}, 0, 100, 100, 100, 100, 8, 1},
        {{3222}, 1, 100, 100, 110, 120, 9, 2},
        {{3222, 3224}, 1, 100, 100, 110, 120, 14, 2},
        {{3222, 3223}, 5, 100, 100, 150, 200, 16, 5},
        {{3222, 3223, 3224}, 5, 100, 100, 150, 200, 24, 5},
        {{3222}, 3, 0, 100, 0, 160, 12, 3},
        {{}, 2, 100, 100, 120, 140, 11, 2},
    };
    for (const Case& c : cases) {
        Teach(c.skills);
        SetBuff(0, kStack, c.stack);
        CSpell& s = Make(463);
        // Round figures replace the spell's own power and ratio, so the results read as
        // percentages. The exposure amount is left as the constructor set it.
        s.power[1] = c.power;
        s.damageRatio = c.ratio;
        s.OnCast();
        s.OnImpact();
        EXPECT_EQ((std::vector<int>{s.power[1], s.damageRatio, s.effects[kExposure].amount}),
                  (std::vector<int>{c.expectedPower, c.expectedRatio, c.expectedAmount}))
            << c.stack;
        EXPECT_EQ(Buff(0, kStack).value, c.expectedStack) << c.stack;
    }
}

TEST_F(Character23RulesTest, BlessingHealsByTurnCount) {
    struct Case {
        std::vector<int> skills;
        int turns;
        int64_t expectedPending;
        int expectedTurns, expectedAmount;
    };
    // The heal needs 4 turns, or 3 with skill 3201. Counts of 4 and 5 both drop to 2, while 3
    // stays 3. The heal and both entries follow one figure: 20, raised to 27 by 3203 and to 33 by
    // 3204 as well, gives 200, 270 and 330.
    const Case cases[] = {
        {{}, 3, 0, 3, 0},     {{3201}, 3, -200, 3, 20}, {{}, 4, -200, 2, 20},
        {{}, 5, -200, 2, 20}, {{3203}, 4, -270, 2, 27}, {{3203, 3204}, 4, -330, 2, 33},
    };
    for (const Case& c : cases) {
        Teach(c.skills);
        ClearAction();
        // Set for each case because a successful heal can lower it.
        battle->units[12]->turnCount = c.turns;
        CSpell& s = Make(469);
        s.OnImpact();
        EXPECT_EQ(battle->pendingDamage[12], c.expectedPending) << c.turns;
        EXPECT_EQ(battle->units[12]->turnCount, c.expectedTurns) << c.turns;
        EXPECT_EQ(s.effects[90].amount, c.expectedAmount) << c.turns;
        EXPECT_EQ(s.effects[89].amount, -c.expectedAmount) << c.turns;
        // The constructor starts both entries at full chance, so OnImpact has to switch them off
        // when the turn count is too low.
        EXPECT_EQ(s.effects[90].chance, c.expectedAmount ? 10000 : 0) << c.turns;
    }
    // An empty target slot is skipped.
    battle->units[12].reset();
    // Nothing is asserted: the test passes if the impact gets through without touching the missing
    // unit.
    Make(469).OnImpact();
}

TEST_F(Character23RulesTest, ProtectionTurnsIntoHealingAndRaises) {
    struct Case {
        std::vector<int> skills;
        int protection, atk;
        int64_t expectedPending;
        int expectedAtk, expectedDef;
    };
    // Half the protection becomes the percentage, rounded down, and 3209 then adds half of that.
    // For 31 this gives 15 and then 22, where a single step of 75 % would give 23. An ATK raise
    // stops at 100, so 80 + 50 ends there.
    const Case cases[] = {
        {{}, 100, 0, -500, 50, 50}, {{3209}, 100, 0, -750, 75, 75},
        {{}, 31, 0, -150, 15, 15},  {{3209}, 31, 0, -220, 22, 22},
        {{}, 1, 0, 0, 0, 0},        {{}, 100, 80, -500, 100, 50},
        {{}, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Teach(c.skills);
        ClearAction();
        Act(0, kCaster, 13);
        SetBuff(13, kProtection, c.protection, 2);
        SetBuff(13, 40, c.atk);
        // Cleared because the raises add to what is there and would pile up from case to case.
        for (int id = 41; id <= 44; ++id)
            SetBuff(13, id, 0);
        Make(470).OnImpact();
        EXPECT_EQ(battle->pendingDamage[13], c.expectedPending) << c.protection;
        EXPECT_EQ(Buff(13, kProtection).value, 0) << c.protection;
        EXPECT_EQ(Buff(13, kProtection).turns, 2) << c.protection; // only the value is used up
        EXPECT_EQ(Buff(13, 40).value, c.expectedAtk) << c.protection;
        // DEF, MAG, MND and SPD rise alike.
        for (int id = 41; id <= 44; ++id)
            EXPECT_EQ(Buff(13, id).value, c.expectedDef) << c.protection << " buff " << id;
    }

    // A huge protection on a negative stored max HP: the heal saturates instead of overflowing a negation.
    Teach({});
    ClearAction();
    Act(0, kCaster, 13);
    SetBuff(13, kProtection, INT64_MAX, 2);
    // A negative max HP turns the heal's sign round, so the result ends at the positive limit.
    battle->units[13]->stats[STAT_MAX_HP] = -1000;
    Make(470).OnImpact();
    EXPECT_EQ(battle->pendingDamage[13], INT64_MAX);
}

// Any other spell's action clears the whole stack with a popup; 463's own keeps it.
TEST_F(Character23RulesTest, MeteorStackIsLostToAnyOtherSpell) {
    NameThings({}, {kStack});
    // 463 itself, another spell of the same character, and one outside the character's range.
    // Without skill 3222, 463 cannot raise the stack, so an unchanged 3 means it was kept.
    for (const int id : {463, 461, 10}) {
        Teach({});
        ClearAction();
        SetBuff(0, kStack, 3, 2);
        Make(id);
        // Runs the battle's own damage step and not a single spell hook, because the loss must
        // also happen for spells that know nothing of the stack.
        battle->ComputeDamage();
        const bool kept = id == 463;
        EXPECT_EQ(Buff(0, kStack).value, kept ? 3 : 0) << id;
        EXPECT_EQ(Buff(0, kStack).turns, kept ? 2 : 0) << id;
        EXPECT_EQ(Popups(), kept ? std::vector<std::u16string>{} : std::vector<std::u16string>{u"B364 L97"}) << id;
    }
}

// Every change of protection or exposure feeds the DEF share of the first front unit with skill 3230.
TEST_F(Character23RulesTest, FrontPassiveFollowsEveryStackChange) {
    struct Case {
        int amount, def, expectedDef;
    };
    // The share is a third of the change, rounded down: 16 gives 5, 10 gives 3, and -16 takes 5
    // away. The limit of 33 is tested before the raise, so 33 stays but 32 still goes to 37.
    const Case cases[] = {{16, 0, 5}, {10, 0, 3}, {-16, 10, 5}, {16, 33, 33}, {16, 32, 37}};
    Teach({3230});
    for (const Case& c : cases) {
        SetBuff(0, 41, c.def);
        // The change is made on enemy 12 while the raise is read on slot 0. Exposure carries over
        // between cases, so the -16 row has 26 to take from.
        battle->AddBuff(12, kExposure, c.amount, 0, 0);
        EXPECT_EQ(Buff(0, 41).value, c.expectedDef) << c.amount << "/" << c.def;
    }
}

} // namespace
