// The enemy turn toolkit (enemies/EnemyActions.h): rule order, tests, targets, counter effects and the elite turn,
// on a plain unit in an enemy slot with rules of the test's own.
#include "tests/battle/RulesFixture.h"

#include "enemies/EnemyActions.h"

#include <cstdint>
#include <vector>

namespace {

using namespace enemyai;
using rulestest::RulesTest;

// Runs short rule lists for one enemy unit in slot 13 and checks what ends up in the battle's
// action queue. Tests that care only about the outcome go through DecideAt, which sets the turn,
// seeds the generator, decides and empties the queue. Tests that depend on exact random numbers
// learn the draws from Peek or SeedWhere and call DecideByRules themselves, then Take. Counters,
// hit points and buffs carry over between decisions inside one test, so the order of the steps
// there is part of what is checked.
constexpr int kSlot = 13;

class EnemyToolkitTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // Character ids are one above their slots: slot 0 holds character 1 and slot 3 holds
        // character 4. Learn and Unlearn take the character id, targets use the slot.
        for (int slot = 0; slot < 4; ++slot)
            Member(slot, slot + 1);
        unit = Enemy(kSlot);
        // MAG is above ATK, so a basic attack resolves to spell 11 unless a test changes these
        // stats.
        unit->stats[STAT_ATK] = 50;
        unit->stats[STAT_MAG] = 80;
    }
    // Reads and empties the queue in one pass. Every entry is reset, not only the returned ones,
    // so the next decision starts from an empty queue; calling it twice in a row returns nothing
    // the second time.
    std::vector<BattleAction> Take() {
        std::vector<BattleAction> queued;
        for (BattleAction& a : battle->actionQueue) {
            if (a.spellId != 0) queued.push_back(a);
            a = {};
        }
        return queued;
    }
    // Decides once at turn t after seeding, and returns the one queued action (spell 0 when none).
    BattleAction DecideAt(std::span<const EnemyRule> rules, int t, uint32_t seed = 5) {
        // The turn must be set before deciding because the turn tests read it from the unit. The
        // fixed default seed makes repeated calls draw the same numbers, so differing results come
        // from the unit or battle state.
        unit->turnCount = t;
        plat::SeedRand(seed);
        DecideByRules(*unit, rules);
        const std::vector<BattleAction> queued = Take();
        // A non-fatal check: with several queued actions the test is marked failed but still gets
        // the first one.
        EXPECT_LE(queued.size(), 1u);
        return queued.empty() ? BattleAction{} : queued[0];
    }

    CUnit* unit = nullptr;
};

TEST_F(EnemyToolkitTest, ActionsResolveTheBasicAttackTargetsAndParams) {
    // Being static_assert, these also prove that the builders work in constant expressions, which
    // the constexpr rule tables below rely on. A skill without WithParam has param 1.
    static_assert(Skill(1703).spellId == 1703 && Skill(1703).param == 1);
    static_assert(Skill(1628).At(Self()).WithParam(50).param == 50);
    static_assert(Defend().spellId == 13 && Defend().target.kind == EnemyTargetKind::Self);
    static_assert(Escape().spellId == 14);

    EXPECT_EQ(ResolveEnemySpell(*unit, ENEMY_BASIC_ATTACK), 11); // MAG above ATK
    unit->stats[STAT_ATK] = 80;
    EXPECT_EQ(ResolveEnemySpell(*unit, ENEMY_BASIC_ATTACK), 10); // a tie goes to ATK
    EXPECT_EQ(ResolveEnemySpell(*unit, 1544), 1544);

    EXPECT_EQ(ResolveEnemyTarget(*unit, Self()), kSlot);
    EXPECT_EQ(ResolveEnemyTarget(*unit, AtSlot(14)), 14);
    Put(15, 105);
    EXPECT_EQ(ResolveEnemyTarget(*unit, EnemyOfId(105)), 15);
    // With no enemy 106 present the lookup falls back to slot 0 instead of a negative value.
    EXPECT_EQ(ResolveEnemyTarget(*unit, EnemyOfId(106)), 0);
    // The pick is random among the four front members, so only its range can be checked.
    const int front = ResolveEnemyTarget(*unit, Pick(0));
    EXPECT_GE(front, 0);
    EXPECT_LE(front, 3);
    EXPECT_EQ(ResolveEnemyTarget(*unit, Pick(5)), 1);

    // A front member holding the skill, else the fallback pattern.
    Learn(3, {3329});
    // Character 3 stands in slot 2, hence the expected 2. Once the skill is unlearned, pattern 1
    // decides and any front slot may come back.
    EXPECT_EQ(ResolveEnemyTarget(*unit, FrontSkillHolderOr(3329, 1)), 2);
    Unlearn(3);
    const int fallback = ResolveEnemyTarget(*unit, FrontSkillHolderOr(3329, 1));
    EXPECT_GE(fallback, 0);
    EXPECT_LE(fallback, 3);

    QueueEnemyAction(*unit, Skill(1629).At(Self()).WithParam(36));
    QueueEnemyAction(*unit, Skill(0));
    const std::vector<BattleAction> queued = Take();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].spellId, 1629);
    EXPECT_EQ(queued[0].actorSlot, kSlot);
    EXPECT_EQ(queued[0].targetSlot, kSlot);
    EXPECT_EQ(queued[0].param, 36);
}

TEST_F(EnemyToolkitTest, TheFirstRuleWhoseTestsAllHoldAppliesAndARuleWithoutOneQueuesNothing) {
    constexpr EnemyRule rules[] = {
        If(TurnIs(2), TurnMod(2, 1)).Do(Skill(1001)), // never: 2 is even
        If(TurnMod(3, 0)).Do(Skill(1003).At(Self())),
        If(TurnBelow(3)).Do(Skill(1004)),
        If(TurnAbove(9)).Do(Skill(1010)),
    };
    // Turn 2 passes TurnIs(2) but fails TurnMod(2, 1), and 2 mod 3 is not 0, so the third rule is
    // the first to hold.
    EXPECT_EQ(DecideAt(rules, 2).spellId, 1004);
    EXPECT_EQ(DecideAt(rules, 3).spellId, 1003);
    EXPECT_EQ(DecideAt(rules, 6).spellId, 1003);
    // Turn 12 satisfies both TurnMod(3, 0) and TurnAbove(9); the earlier rule wins. Turn 10 leaves
    // remainder 1 and so reaches the last rule.
    EXPECT_EQ(DecideAt(rules, 12).spellId, 1003);
    EXPECT_EQ(DecideAt(rules, 10).spellId, 1010);
    EXPECT_EQ(DecideAt(rules, 4).spellId, 0); // no rule holds
    unit->turnCount = 4;
    // The return value is the index of the rule applied, or -1 when none holds.
    EXPECT_EQ(DecideByRules(*unit, rules), -1);
    unit->turnCount = 2;
    EXPECT_EQ(DecideByRules(*unit, rules), 2);
    Take();
}

// Thresholds are cumulative, not separate chances: Roll(80) is only reached with r of 60 or more,
// so it covers 60 to 79, which is 20 values and not 80.
TEST_F(EnemyToolkitTest, RollThresholdsGiveTheLastActionToEveryRemainingRoll) {
    constexpr EnemyRule rules[] = {
        If(Roll(60)).Do(BasicAttack()),
        If(Roll(80)).Do(Skill(1584)),
        Otherwise(Skill(1703)),
    };
    int counts[3] = {};
    for (int r = 0; r <= 99; ++r) {
        // Finds a seed whose first draw is r. The decision follows with no other draw or reseeding
        // in between, otherwise it would not see that r.
        const std::vector<int> draws = SeedWhere({99}, [r](const std::vector<int>& d) { return d[0] == r; });
        ASSERT_EQ(draws.size(), 1u);
        unit->turnCount = 1;
        const int index = DecideByRules(*unit, rules);
        ASSERT_GE(index, 0);
        ++counts[index];
        const std::vector<BattleAction> queued = Take();
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].spellId, index == 0 ? 11 : index == 1 ? 1584 : 1703);
    }
    EXPECT_EQ(counts[0], 60);
    EXPECT_EQ(counts[1], 20);
    EXPECT_EQ(counts[2], 20);
}

TEST_F(EnemyToolkitTest, ASecondRollIsDrawnAfterRAndReadByIndex) {
    constexpr EnemyRule rules[] = {
        If(RollAtLeastTurnTimes(1, 20)).Do(Skill(1749)),
        If(RollIndexBelow(1, 10)).Do(Skill(1010)),
        Otherwise(Skill(1544)),
    };
    for (int t = 1; t <= 6; ++t) {
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            const std::vector<int> d = Peek(seed, {99, 99});
            unit->turnCount = t;
            // Index 1 names the second roll, so the rules need rolls = 2. From turn 5 on the first
            // threshold is 100 or more, which a roll of 0 to 99 cannot reach: a second roll of 85
            // gives 1749 on turn 4 but 1544 on turn 5.
            DecideByRules(*unit, rules, {.rolls = 2});
            const std::vector<BattleAction> queued = Take();
            ASSERT_EQ(queued.size(), 1u);
            const int want = d[1] >= 20 * t ? 1749 : d[1] < 10 ? 1010 : 1544;
            EXPECT_EQ(queued[0].spellId, want) << "t " << t << " r2 " << d[1];
        }
    }
}

TEST_F(EnemyToolkitTest, OneTimeHpThresholdsFireOnceEachAndAfterALargeDropInOrder) {
    // The bosses' shape: HP <= p % with a flag that the rule sets.
    constexpr EnemyRule rules[] = {
        If(HpAtMost(75), CounterIs(0, 0)).Set(0, 1).Do(Skill(183)),
        If(HpAtMost(50), CounterIs(1, 0)).Set(1, 1).Do(Skill(185).At(Self())),
        If(HpAtMost(25), CounterIs(2, 0)).Set(2, 1).Do(Skill(184)),
        Otherwise(Skill(181)),
    };
    unit->stats[STAT_MAX_HP] = 1000;
    unit->hp = 1000;
    EXPECT_EQ(DecideAt(rules, 1).spellId, 181);
    // 751 of 1000 is 75.1 %. A percentage rounded down to 75 would wrongly pass HpAtMost(75).
    unit->hp = 751;
    EXPECT_EQ(DecideAt(rules, 2).spellId, 181);
    // All three thresholds hold at once now. Each rule sets its own counter to 1 and thereby shuts
    // itself off, so the next turn falls to the following one: 183, 185, 184, then the default
    // 181.
    unit->hp = 200; // from above 75 % to 20 % in one action
    EXPECT_EQ(DecideAt(rules, 3).spellId, 183);
    const BattleAction second = DecideAt(rules, 4);
    EXPECT_EQ(second.spellId, 185);
    EXPECT_EQ(second.targetSlot, kSlot);
    EXPECT_EQ(DecideAt(rules, 5).spellId, 184);
    EXPECT_EQ(DecideAt(rules, 6).spellId, 181);
    EXPECT_EQ(unit->aiCounters[0] + unit->aiCounters[1] + unit->aiCounters[2], 3);
    // 750 of 1000 is exactly 75 %.
    unit->aiCounters[0] = 0;
    unit->hp = 750;
    EXPECT_EQ(DecideAt(rules, 7).spellId, 183);
    // The largest maximum: 75 % of it is still exact, one above it is not reached.
    unit->stats[STAT_MAX_HP] = INT64_MAX;
    unit->aiCounters[0] = 0;
    // 75 % of INT64_MAX is 6917529027641081855.25, so this value is just above the threshold and
    // the one ending in 855 just below. Multiplying hit points by 100 in 64 bits would overflow
    // here.
    unit->hp = 6917529027641081856;
    EXPECT_EQ(DecideAt(rules, 8).spellId, 181);
    unit->hp = 6917529027641081855;
    EXPECT_EQ(DecideAt(rules, 9).spellId, 183);
}

TEST_F(EnemyToolkitTest, CounterEffectsApplyInOrderAfterTheTargetReadTheCounter) {
    // The walking front-slot attack: slots 0, 1, 2, 3, 0 ... whether occupied or not.
    constexpr EnemyRule walk[] = {
        If(TurnMod(2, 0)).Add(90, 1).Do(Skill(1774).At(FrontSlotByCounter(90))),
        Otherwise(Skill(1763).At(Pick(3))),
    };
    battle->units[2].reset();
    std::vector<int> slots;
    for (int t = 2; t <= 12; t += 2)
        slots.push_back(DecideAt(walk, t).targetSlot);
    // The target uses the counter before Add raises it: turn 2 reads 0 and leaves 1, and turn 10
    // reads 4, which wraps to slot 0. Slot 2 still appears although its unit was removed.
    EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(unit->aiCounters[90], 6);
    EXPECT_EQ(DecideAt(walk, 3).targetSlot, 0); // P(3): the first occupied front slot
    // A counter at the top of its range still picks its slot and stays there.
    unit->aiCounters[90] = INT64_MAX;
    // INT64_MAX mod 4 is 3. Add has to stop at the maximum, since going past it would be signed
    // overflow.
    EXPECT_EQ(DecideAt(walk, 2).targetSlot, 3);
    EXPECT_EQ(unit->aiCounters[90], INT64_MAX);

    // Two effects on one rule, and parity tests on a counter.
    constexpr EnemyRule follow[] = {
        If(CounterIs(99, 2), CounterOdd(90)).Set(99, 0).Do(Skill(1766).At(Self()).WithParam(32)),
        If(CounterIs(99, 2), CounterEven(90)).Set(99, 0).Do(Skill(1767).At(Self()).WithParam(48)),
        If(TurnIs(1)).Set(99, 2).Add(90, 1).Do(Skill(1768).At(Self())),
        Otherwise(Skill(1547)),
    };
    unit->aiCounters[90] = 0;
    // Turn 1 sets counter 99 to 2 and raises counter 90 from 0 to 1. Turn 2 therefore takes the
    // odd rule, which clears counter 99, and turn 3 falls through to the default.
    EXPECT_EQ(DecideAt(follow, 1).spellId, 1768);
    EXPECT_EQ(unit->aiCounters[99], 2);
    EXPECT_EQ(unit->aiCounters[90], 1);
    const BattleAction buff = DecideAt(follow, 2);
    EXPECT_EQ(buff.spellId, 1766);
    EXPECT_EQ(buff.param, 32);
    EXPECT_EQ(unit->aiCounters[99], 0);
    EXPECT_EQ(DecideAt(follow, 3).spellId, 1547);
    unit->aiCounters[99] = 2;
    unit->aiCounters[90] = 2;
    EXPECT_EQ(DecideAt(follow, 4).spellId, 1767);
}

TEST_F(EnemyToolkitTest, BattleAndOwnStateTests) {
    constexpr EnemyRule rules[] = {
        If(OwnBuffAtLeast(42, 1)).Do(Skill(11)),
        If(OwnBuffAtLeast(41, 1), SlotOccupied(14)).Do(Skill(1761).At(AtSlot(14)).WithParam(20)),
        If(EnemiesOfIdAtLeast(102, 2)).Do(Skill(1771).At(Self())),
        If(EnemyCountIs(1)).Do(Skill(1783).At(Self())),
        If(OwnBuffAtMost(168, 1), EnemyPresent(105)).Do(Skill(1776).At(Self())),
        If(PartyHasSkill(3501)).Do(Skill(10).At(Pick(11))),
        Otherwise(Defend()),
    };
    // The count includes the deciding unit itself, so 1 means it is alone.
    EXPECT_EQ(DecideAt(rules, 1).spellId, 1783); // alone in the enemy slots
    Put(16, 9998);
    EXPECT_EQ(DecideAt(rules, 1).spellId, 13); // a placeholder counts as a second enemy
    Put(15, 105);
    EXPECT_EQ(DecideAt(rules, 1).spellId, 1776);
    // Buff 168 at 2 exceeds the limit of 1, which blocks the 1776 rule even though enemy 105 is
    // still there.
    unit->buffs[168].value = 2;
    EXPECT_EQ(DecideAt(rules, 1).spellId, 13);
    Learn(2, {3501});
    const BattleAction hit = DecideAt(rules, 1);
    EXPECT_EQ(hit.spellId, 10);
    EXPECT_GE(hit.targetSlot, SLOT_ENEMY_FIRST);
    // Two enemies 102 enable a rule that stands above the party skill rule, so it wins although
    // skill 3501 is still known.
    Put(12, 102);
    Put(14, 102);
    EXPECT_EQ(DecideAt(rules, 1).spellId, 1771);
    unit->buffs[41].value = 5;
    const BattleAction boost = DecideAt(rules, 1);
    EXPECT_EQ(boost.spellId, 1761);
    EXPECT_EQ(boost.targetSlot, 14);
    EXPECT_EQ(boost.param, 20);
    battle->units[14].reset();
    EXPECT_EQ(DecideAt(rules, 1).spellId, 10); // slot 14 empty and one 102 left: the party's skill rule
    unit->buffs[42].value = 1;
    EXPECT_EQ(DecideAt(rules, 1).spellId, 11);
}

TEST_F(EnemyToolkitTest, AChanceIsDrawnOnlyWhenTheTestsBeforeItHold) {
    constexpr EnemyRule rules[] = {
        If(PartyHasSkill(2856), Chance(25)).Do(Skill(358).At(Pick(1))),
        If(PartyHasSkill(3337), ChanceRaisedBySkill(30, 3338, 40)).Do(Skill(501).At(Pick(11))),
        Otherwise(Defend()),
    };
    // Without skill 2856 the first rule draws nothing: the second rule's chance is the second number drawn.
    Learn(1, {3337});
    Put(14, 101);
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        const std::vector<int> d = Peek(seed, {99, 99});
        unit->turnCount = 1;
        DecideByRules(*unit, rules);
        const std::vector<BattleAction> queued = Take();
        ASSERT_EQ(queued.size(), 1u);
        // d[0] is the turn's roll and d[1] the first chance drawn. If the failed first rule had
        // drawn too, the 501 rule would depend on a third number and this would not match.
        EXPECT_EQ(queued[0].spellId, d[1] < 30 ? 501 : 13) << seed;
    }
    // Skill 3337 must stay learned beside 3338, as the rule still tests for it. Draws of 30 to 39
    // now give 501 as well.
    Learn(1, {3338});
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        const std::vector<int> d = Peek(seed, {99, 99});
        unit->turnCount = 1;
        DecideByRules(*unit, rules);
        const std::vector<BattleAction> queued = Take();
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].spellId, d[1] < 40 ? 501 : 13) << seed;
    }
    // ChanceIn draws from another range: Rand(100) < 100 fails only on 100.
    constexpr EnemyRule elite[] = {If(ChanceIn(100, 100)).Do(Skill(10)), Otherwise(Skill(0))};
    const std::vector<int> d = SeedWhere({99, 100}, [](const std::vector<int>& v) { return v[1] == 100; });
    ASSERT_EQ(d.size(), 2u);
    unit->turnCount = 1;
    // The fallback rule applies and returns its index 1, yet Skill(0) queues nothing. That differs
    // from -1, where no rule held.
    EXPECT_EQ(DecideByRules(*unit, elite), 1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(EnemyToolkitTest, TheEliteTurnCountsItsActionsAndClosesWhenFewWereQueued) {
    // Chances are compared with draws of 0 to 100, so 0 can never succeed and 101 cannot fail.
    constexpr ChanceSkill never[] = {{1703, 0}, {1704, 0}};
    constexpr ChanceSkill always[] = {{1703, 101}, {1704, 101}};
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        plat::SeedRand(seed);
        const std::vector<int> d = Peek(seed, {99, 100});
        // The limit of 1 allows the closing attack after at most one queued action. With no skills
        // that gives leading plus closing, or the closing one alone when the draw was 100.
        const int n = DecideEliteTurn(*unit, never, 1);
        const std::vector<BattleAction> queued = Take();
        EXPECT_EQ(n, static_cast<int>(queued.size()));
        EXPECT_EQ(unit->aiCounters[ELITE_ACTION_COUNTER], n);
        // The leading attack (unless Rand(100) gave 100), then the closing one.
        EXPECT_EQ(n, d[1] < 100 ? 2 : 1);
        for (const BattleAction& a : queued)
            EXPECT_EQ(a.spellId, 11);
    }
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        plat::SeedRand(seed);
        // With a limit of 0 the two certain skills already rule out a closing attack, so they are
        // the last two entries whether or not the leading attack came.
        const int n = DecideEliteTurn(*unit, always, 0);
        const std::vector<BattleAction> queued = Take();
        // Has to be fatal: the index size() - 2 below would wrap around on a shorter queue.
        ASSERT_GE(queued.size(), 2u);
        EXPECT_EQ(queued[queued.size() - 2].spellId, 1703);
        EXPECT_EQ(queued.back().spellId, 1704);
        EXPECT_EQ(n, static_cast<int>(queued.size()));
    }
}

} // namespace
