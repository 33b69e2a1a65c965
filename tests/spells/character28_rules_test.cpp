// The rules of character 28's spells (561..571) as the battle builds them: entries by skills and by the stock, the
// usability gates on both stocks, the spends with their 50 % rolls, 562's deepening of buff 53, 567's doubled blow,
// 570's follow-up and 571's trimming of raised modifiers, and the guard of 568 and 569.
#include "battle/CBattle.h"
#include "tests/spells/SpellGroupTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

constexpr int kCharacter = 28;
// Both stocks are buffs on the actor in slot 0, so a spend shows up as a changed buff value. 562,
// 564, 565, 567, 568, 569 and 570 draw on 374, while 565 and 571 draw on 375.
constexpr int kStock = 374, kSecond = 375;

using spelltest::Entry;

// Puts character 28 in slot 0 facing enemies in slots 12 to 16, with slot 12 as the action's
// target. The tests then follow one pattern: teach skills, set the stocks and buffs, build the
// spell with Make, run the hook under test and read the battle state back. One battle serves all
// cases of a table, so a case has to reset whatever the previous one may have changed.
class Character28RulesTest : public spelltest::SpellGroupTest {
protected:
    Character28RulesTest() : SpellGroupTest("character28_rules", {}) {}

    void SetUp() override {
        SpellGroupTest::SetUp();
        // Starts from no learned skills, so that a value read before the first Teach is the
        // spell's bare value.
        Unlearn(kCharacter);
        CUnit* actor = Member(0, kCharacter);
        actor->mp = 1000;
        actor->tp = 50;
        for (int slot = 12; slot <= 16; ++slot)
            Enemy(slot);
        Act(0, kCharacter, 12);
        // The list includes the skills whose popups the tests below count.
        NameThings({3453, 3454, 3456, 3458, 3459, 3460, 3461, 3463, 3474}, {});
    }
    // The tables rely on this replacing the earlier set rather than adding to it: after {3487},
    // teaching {3488} must give 570 a bonus of 500, not 1200.
    void Teach(const std::vector<int>& skills) { SpellGroupTest::Teach(kCharacter, skills); }
    void Stocks(int stock, int second) {
        SetBuff(0, kStock, stock);
        SetBuff(0, kSecond, second);
    }
    // Wipes hit flags, pending damage and queued actions between cases. Stocks, buffs and learned
    // skills are left as they are, so tests set those themselves.
    void ClearAction() {
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->targetFlags[slot] = 0;
            battle->pendingDamage[slot] = 0;
        }
        for (BattleAction& a : battle->actionQueue)
            a = {};
    }
    // The tables expect a fresh count for each case, with no popups carried over from the case
    // before.
    int PopupCount() { return static_cast<int>(Popups().size()); }
    // Seeds the generator so that the rule's first R(99) falls below 50 (or not).
    void Roll(bool below) {
        // The predicate sees the drawn values; d[0] is the single draw requested by {99}.
        SeedWhere({99}, [&](const std::vector<int>& d) { return (d[0] < 50) == below; });
    }
};

TEST_F(Character28RulesTest, EntriesByConstructorAndCast) {
    struct Case {
        int id;
        std::vector<int> skills;
        int stock;
        bool cast; // OnCast runs (the skill preview runs the constructor only)
        std::vector<Entry> effects;
        int popups;
    };
    // The chances that grow with stock follow simple sums. 562 gives entries 14 and 15 a chance of
    // 30 + 5 * stock, so stock 1 gives 35 and stock 10 gives 80; with stock 0 they are absent.
    // With 3474, 564 adds 2 * stock to 66, so stock 5 gives 76, and stock 0 leaves 66 without a
    // popup. The INT_MAX rows require these sums to stop at INT_MAX instead of wrapping. Rows with
    // cast false show what the constructor adds alone: 3452's bonus and 3462's entry for 375 are
    // there, but 562's entries 14 and 15 are not.
    const Case cases[] = {
        {561, {}, 5, true, {{43, -20, 0, 80}}, 0},
        {561, {3452}, 5, false, {{43, -20, 0, 90}}, 0},
        {562, {3453, 3454}, 0, true, {{43, -24, 0, 108}}, 0},
        {562, {3453}, 1, true, {{43, -24, 0, 108}, {14, 10000, 0, 35}}, 1},
        {562, {3453, 3454}, 10, true, {{43, -24, 0, 108}, {14, 10000, 0, 80}, {15, 10000, 0, 80}}, 2},
        {562, {3453, 3454}, 10, false, {{43, -24, 0, 108}}, 0},
        {565, {}, 10, true, {}, 0},
        {563, {}, 10, true, {{13, 100, 0, 40}}, 0},
        {564, {}, 5, true, {{13, 100, 0, 66}}, 0},
        {564, {3474}, 5, true, {{13, 100, 0, 76}}, 1},
        {564, {3474}, 0, true, {{13, 100, 0, 66}}, 0},
        {562, {3453, 3454}, INT_MAX, true, {{43, -24, 0, 108}, {14, 10000, 0, INT_MAX}, {15, 10000, 0, INT_MAX}}, 2},
        {564, {3474}, INT_MAX, true, {{13, 100, 0, INT_MAX}}, 1},
        {567,
         {},
         3,
         true,
         {{40, -16, 0, 80}, {41, -16, 0, 80}, {42, -16, 0, 80}, {43, -32, 0, 88}, {44, -16, 0, 80}, {46, -16, 0, 80}},
         0},
        {567,
         {3460},
         3,
         true,
         {{40, -16, 0, 83}, {41, -16, 0, 83}, {42, -16, 0, 83}, {43, -32, 0, 91}, {44, -16, 0, 83}, {46, -16, 0, 83}},
         1},
        {566, {3458}, 3, true, {{40, -16, 0, 66}, {41, -16, 0, 66}, {42, -16, 0, 66}, {43, -24, 0, 80}}, 0},
        {570,
         {},
         3,
         true,
         {{40, 20, 0, 10000},
          {41, 20, 0, 10000},
          {42, 20, 0, 10000},
          {43, 20, 0, 10000},
          {44, 20, 0, 10000},
          {45, 20, 0, 10000},
          {46, 20, 0, 10000}},
         0},
        {570,
         {3462},
         3,
         false,
         {{40, 20, 0, 10000},
          {41, 20, 0, 10000},
          {42, 20, 0, 10000},
          {43, 20, 0, 10000},
          {44, 20, 0, 10000},
          {45, 20, 0, 10000},
          {46, 20, 0, 10000},
          {375, 1, 0, 10000}},
         0},
        {571, {}, 3, true, {}, 0},
        {568, {3461}, 3, true, {{93, 10000, 1, 10000}}, 0},
        {569, {}, 4, true, {{93, 10000, 1, 10000}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " skills " << c.skills.size() << " stock " << c.stock
                                        << " cast " << c.cast);
        // Skills must be in place before Make, since the constructor already reads them: 3452
        // lifts 561's chance from 80 to 90 without OnCast.
        Teach(c.skills);
        Stocks(c.stock, 0);
        CSpell& s = Make(c.id);
        if (c.cast) s.OnCast();
        spelltest::ExpectEffects(s, c.effects);
        EXPECT_EQ(s.cutInLevel, CUTIN_NONE);
        EXPECT_EQ(PopupCount(), c.popups);
        EXPECT_EQ(s.images[0], 0); // nothing loaded before the first frame
    }
}

// The mark of 566's skill 3458 is read on the actor: an enemy casting it while marked gets nothing either, as no
// skill is learned in an enemy slot, and a party actor is never marked by the battle.
TEST_F(Character28RulesTest, Spell566MarkIsReadOnTheActor) {
    Teach({3458});
    // Marks the target first. The chance must stay at the unmarked 66, which proves that buff 17
    // on the target is not what the skill looks at.
    SetBuff(12, 17, 1);
    CSpell& s = Make(566);
    s.OnCast();
    EXPECT_EQ(s.effects[40].chance, 66);
    // With the actor marked, each chance rises by 16: 66 becomes 82 and 80 becomes 96. The amounts
    // do not change.
    SetBuff(0, 17, 1);
    CSpell& marked = Make(566);
    marked.OnCast();
    spelltest::ExpectEffects(marked, {{40, -16, 0, 82}, {41, -16, 0, 82}, {42, -16, 0, 82}, {43, -24, 0, 96}});
}

TEST_F(Character28RulesTest, ActionValueOf570BySkills) {
    const int base = Make(570).actionValue;
    struct Case {
        std::vector<int> skills;
        int added;
    };
    // The two bonuses are independent and add up: 700 + 500 = 1200.
    for (const Case& c : {Case{{3487}, 700}, Case{{3488}, 500}, Case{{3487, 3488}, 1200}}) {
        Teach(c.skills);
        EXPECT_EQ(Make(570).actionValue, base + c.added);
    }
    // Teaches all three skills so that, once the actor is an enemy, an unchanged value and a
    // missing 375 entry can't be put down to unlearned skills.
    Teach({3487, 3488, 3462});
    battle->actorUnitId = 101; // an enemy actor has no character record
    EXPECT_EQ(Make(570).actionValue, base);
    EXPECT_EQ(Make(570).effects[kSecond].amount, 0);
}

TEST_F(Character28RulesTest, UsabilityByBothStocks) {
    struct Case {
        int id, stock, second, usable;
    };
    // A result of 0 means usable and -1 refused. The pairs sit on each side of a threshold: 562,
    // 564 and 570 need 1 of the first stock, 567 needs 2, 568 needs 3 and 569 needs 4. 565 needs 2
    // of the first and 1 of the second, and lacking either is enough to refuse it. 561, 563 and
    // 566 pass with both stocks empty.
    const Case cases[] = {
        {562, 0, 0, -1}, {562, 1, 0, 0},  {564, 0, 0, -1}, {564, 1, 0, 0},  {570, 0, 0, -1}, {570, 1, 0, 0},
        {565, 2, 1, 0},  {565, 1, 1, -1}, {565, 2, 0, -1}, {567, 1, 0, -1}, {567, 2, 0, 0},  {568, 2, 0, -1},
        {568, 3, 0, 0},  {569, 3, 0, -1}, {569, 4, 0, 0},  {561, 0, 0, 0},  {563, 0, 0, 0},  {566, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " stocks " << c.stock << "/" << c.second);
        Stocks(c.stock, c.second);
        Make(c.id);
        // Make has set currentSpell, so the costs are cleared after it. With no MP or TP to pay, a
        // refusal comes from the stocks.
        battle->currentSpell->mpCost = 0;
        battle->currentSpell->tpCost = 0;
        battle->currentSpell->castTurnMultiple = 0; // the table's turn rules are not under test
        battle->currentSpell->castTurnMin = 0;
        EXPECT_EQ(battle->CheckSpellUsable(), c.usable);
    }
}

TEST_F(Character28RulesTest, ImpactSpends) {
    struct Case {
        int id;
        std::vector<int> skills;
        int stock, second;
        int roll; // -1: no roll of its own; else 1 below 50, 0 not
        int stockAfter, secondAfter;
        int64_t tpAfter;
    };
    // 562 spends 1 when the roll is below 50 and nothing otherwise. 568 normally spends 3; with
    // 3461 a roll below 50 spends 1 and gives 2 TP (10 to 9, 50 to 52), while a failed roll spends
    // the full 3 (5 to 2). 571 empties the second stock whatever it holds and leaves the first
    // alone.
    const Case cases[] = {
        {562, {}, 1, 0, 1, 0, 0, 50},      {562, {}, 1, 0, 0, 1, 0, 50},     {562, {}, 10, 2, 1, 9, 2, 50},
        {565, {}, 2, 1, -1, 0, 0, 50},     {565, {}, 10, 4, -1, 8, 3, 50},   {564, {}, 5, 0, -1, 4, 0, 50},
        {567, {}, 3, 0, -1, 1, 0, 50},     {570, {}, 1, 2, -1, 0, 2, 50},    {571, {}, 7, 4, -1, 7, 0, 50},
        {568, {}, 3, 0, -1, 0, 0, 50},     {568, {3461}, 3, 0, 1, 2, 0, 52}, {568, {3461}, 5, 0, 0, 2, 0, 50},
        {568, {3461}, 10, 0, 1, 9, 0, 52}, {569, {}, 10, 0, -1, 6, 0, 50},   {569, {}, 4, 1, -1, 0, 1, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spell " << c.id << " stocks " << c.stock << "/" << c.second << " roll "
                                        << c.roll);
        Teach(c.skills);
        ClearAction();
        Stocks(c.stock, c.second);
        battle->units[0]->tp = 50;
        // Leaves room above 50 for the 2 TP that 568 can give.
        battle->units[0]->stats[STAT_MAX_TP] = 100;
        CSpell& s = Make(c.id);
        // Seeded after Make and right before OnImpact, so that the impact's first draw is the
        // chosen one.
        if (c.roll >= 0) Roll(c.roll == 1);
        s.OnImpact();
        EXPECT_EQ(Buff(0, kStock).value, c.stockAfter);
        EXPECT_EQ(Buff(0, kSecond).value, c.secondAfter);
        EXPECT_EQ(battle->units[0]->tp, c.tpAfter);
    }
}

TEST_F(Character28RulesTest, Spell562DeepensBuff53OnDeeplyLoweredEnemiesHit) {
    struct Case {
        int slot, flag, mnd, b53, after;
    };
    // An enemy qualifies when its flag is positive, its buff 43 is -32 or lower and its buff 53 is
    // still above -15. The -15 is a gate checked before the step, not a floor for the result: -14
    // passes and drops by 3 to -17, while -15 stays put. Slot 13 misses the buff 43 limit by one,
    // slots 15 and 16 were not hit, and slot 1 is hit but belongs to the party.
    const Case cases[] = {
        {12, 100, -32, -14, -17}, {13, 100, -31, 0, 0}, {14, 100, -40, -15, -15},
        {15, -1, -40, 0, 0},      {16, 0, -40, 0, 0},   {1, 100, -40, 0, 0},
    };
    for (bool skill : {true, false}) {
        Teach(skill ? std::vector<int>{3456} : std::vector<int>{});
        // Fills slot 1, so that the party row of the table has a real unit to leave untouched.
        Member(1, 29);
        ClearAction();
        for (const Case& c : cases) {
            battle->targetFlags[c.slot] = c.flag;
            SetBuff(c.slot, 43, c.mnd);
            SetBuff(c.slot, 53, c.b53);
        }
        // 562's own spend is rolled without a seed here; the expectations below don't depend on
        // how it falls.
        Stocks(5, 0);
        Make(562).OnImpact();
        for (const Case& c : cases)
            EXPECT_EQ(Buff(c.slot, 53).value, skill ? c.after : c.b53) << "slot " << c.slot << " skill " << skill;
        EXPECT_EQ(PopupCount(), skill ? 1 : 0);
    }
}

TEST_F(Character28RulesTest, Spell567DoublesTheMarkedTargetsDamage) {
    struct Case {
        bool skill;
        int64_t mark;
        int64_t damage, after;
    };
    // Doubling needs skill 3459, a nonzero buff 17 on the target and positive damage; a negative
    // value such as -50 is left as it is, not doubled to -100.
    const Case cases[] = {
        {true, 1, 120, 240},
        {true, 0, 120, 120},
        {true, 1, 0, 0},
        {true, 1, -50, -50},
        {false, 1, 120, 120},
        {true, int64_t{1} << 32, 120, 240}, // held by its whole value, though its low 32 bits are 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.skill << " mark " << c.mark << " damage " << c.damage);
        Teach(c.skill ? std::vector<int>{3459} : std::vector<int>{});
        ClearAction();
        // Refilled for each case, because every 567 impact spends 2.
        Stocks(2, 0);
        SetBuff(12, 17, c.mark);
        // Slot 13 carries the mark and damage too, so an implementation that doubled every marked
        // unit would turn its 100 into 200 and fail.
        SetBuff(13, 17, 1);
        battle->pendingDamage[12] = c.damage;
        battle->pendingDamage[13] = 100;
        Make(567).OnImpact();
        EXPECT_EQ(battle->pendingDamage[12], c.after);
        EXPECT_EQ(battle->pendingDamage[13], 100); // only the target slot
    }
}

TEST_F(Character28RulesTest, Spell570QueuesTheFollowUpFromThreeSecondStock) {
    struct Case {
        bool skill;
        int second;
        bool queued;
    };
    for (const Case& c : {Case{true, 2, false}, Case{true, 3, true}, Case{true, 4, true}, Case{false, 4, false}}) {
        SCOPED_TRACE(testing::Message() << "skill " << c.skill << " second " << c.second);
        Teach(c.skill ? std::vector<int>{3463} : std::vector<int>{});
        ClearAction();
        Stocks(3, c.second);
        Make(570).OnImpact();
        // ClearAction left the queue empty, so a follow-up lands in entry 0, and spell id 0 there
        // means none was queued.
        const BattleAction& a = battle->actionQueue[0];
        EXPECT_EQ(a.spellId, c.queued ? 571 : 0);
        if (c.queued) {
            EXPECT_EQ(a.actorSlot, 0);
            // The follow-up has its own target slot: the action that triggers it is aimed at slot
            // 12.
            EXPECT_EQ(a.targetSlot, 14);
            EXPECT_EQ(a.param, 1);
        }
        // One impact queues at most one follow-up, even with more than 3 in the second stock.
        EXPECT_EQ(battle->actionQueue[1].spellId, 0);
        EXPECT_EQ(PopupCount(), c.queued ? 1 : 0);
    }
}

TEST_F(Character28RulesTest, Spell571TrimsRaisedModifiersByAThird) {
    const int ids[] = {40, 41, 42, 43, 44, 45, 46};
    const int64_t before[] = {20, 3, 2, 0, -10, 100, 4};
    // Each positive value loses a third of itself, with the third rounded down: 20 loses 6 and
    // becomes 14, 100 loses 33 and becomes 67, 4 loses 1, and 2 loses nothing. Zero and negative
    // values are not touched.
    const int64_t after[] = {14, 2, 2, 0, -10, 67, 3};
    for (int k = 0; k < 7; ++k)
        SetBuff(0, ids[k], before[k], 2);
    Stocks(0, 4);
    Make(571).OnImpact();
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(Buff(0, ids[k]).value, after[k]) << "buff " << ids[k];
        // Trimming changes the value but must keep the remaining turns.
        EXPECT_EQ(Buff(0, ids[k]).turns, 2);
    }
    EXPECT_EQ(Buff(0, kSecond).value, 0);
    // An empty actor slot: nothing happens.
    battle->units[0].reset();
    // No expectation follows; the check is that the impact returns without touching the missing
    // unit. It has to come last, since slot 0 no longer holds an actor.
    Make(571).OnImpact();
}

// The guard of 568 and 569 applied by the battle: every unit hit takes no damage until its next turn.
TEST_F(Character28RulesTest, GuardedUnitsTakeNoDamage) {
    for (int id : {568, 569}) {
        SCOPED_TRACE(id);
        ClearAction();
        Stocks(5, 0);
        Member(1, 29);
        // Clears the guard left by the previous id, so that 569 has to apply its own.
        SetBuff(1, 93, 0);
        // The returned reference is not needed, as the battle works on the spell Make has just set
        // as current.
        Make(id);
        // Marks slot 1 as hit, so the guard is checked on a party member other than the caster.
        battle->targetFlags[1] = 100;
        battle->ApplySpellEffects();
        EXPECT_EQ(Buff(1, 93).value, 10000);
        EXPECT_EQ(Buff(1, 93).turns, 1);
    }
}

} // namespace
