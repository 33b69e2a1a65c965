// Unit and side queries and the spell cooldowns.
#include "tests/battle/BattleFixture.h"

#include "party/CCharacter.h"
#include "party/CParty.h"

namespace {

using battletest::BattleTest;

// Checks the battle's slot queries by building small line-ups and writing unit and character
// fields directly, then comparing the answers with hand-worked numbers. Buffs, hit points and
// cooldowns live on the unit in a slot, while skills and special effects come from the party's
// character records, so the fixture creates those records before a test body runs. A unit has to
// be put in a slot before its fields are written.
class QueryTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Borrowed pointer: the world keeps ownership. Learn indexes the character records, so
        // CreateCharacters has to run before a test uses it.
        party = world.party.get();
        party->CreateCharacters();
    }
    // Writes only the value and leaves the turns alone. The slot must be occupied, because the
    // unit pointer is used unchecked.
    void Buff(int slot, int buffId, int64_t value) { battle->units[slot]->buffs[buffId].value = value; }
    // Fills the first zero entry without looking for duplicates; when the list is full, the skill
    // is silently dropped.
    void Learn(int characterId, int skillId) {
        int* skills = party->characters[characterId]->learnedSkills;
        for (int i = 0; i < LEARNED_SKILL_COUNT; ++i)
            if (skills[i] == 0) {
                skills[i] = skillId;
                return;
            }
    }
    CParty* party = nullptr;
};

TEST_F(QueryTest, BuffReadsNarrowToTheLow32BitsAndEmptySlotsGiveZero) {
    Put(2, 1);
    // 2^32 + 5 has low 32 bits of 5, so a getter that clamped instead of narrowing would fail
    // here.
    Buff(2, 40, (int64_t{1} << 32) + 5);
    battle->units[2]->buffs[40].turns = -3;
    EXPECT_EQ(battle->GetBuff(2, 40), 5);
    EXPECT_EQ(battle->GetBuffTurns(2, 40), -3);
    // Slot 3 is empty; the other pairs step just outside the slot range and the buff id range on
    // both ends.
    for (const auto& [slot, buffId] :
         {std::pair{3, 40}, std::pair{-1, 40}, std::pair{17, 40}, std::pair{2, -1}, std::pair{2, BUFF_COUNT}})
        EXPECT_EQ(battle->GetBuff(slot, buffId) + battle->GetBuffTurns(slot, buffId), 0) << slot << "/" << buffId;
}

TEST_F(QueryTest, SideBuffQueriesCountOnlyPositiveValues) {
    // Slot: value of buff 50.
    const std::pair<int, int64_t> units[] = {{1, -30}, {2, 20}, {6, 70}, {13, -90}, {14, 10}, {16, 40}};
    for (const auto& [slot, value] : units) {
        Put(slot, slot < SLOT_ENEMY_FIRST ? 1 : 101);
        Buff(slot, 50, value);
    }
    struct Case {
        const char* side;
        int max, count, first;
    };
    // Worked from the units above: the enemy side has -90, 10 and 40, so the maximum is 40, two
    // count and slot 14 is first. The front leaves out slot 6, so its maximum is 20 where the
    // whole party has 70.
    const Case expected[] = {{"enemy", 40, 2, 14}, {"party", 70, 2, 2}, {"front", 20, 1, 2}, {"all", 70, 4, 2}};
    // Rows and columns are matched to the expected table by index, so both must keep the same
    // order.
    const int got[4][3] = {
        {battle->MaxEnemyBuff(50), battle->CountEnemiesWithBuff(50), battle->FindEnemyWithBuff(50)},
        {battle->MaxPartyBuff(50), battle->CountPartyWithBuff(50), battle->FindPartyWithBuff(50)},
        {battle->MaxFrontBuff(50), battle->CountFrontWithBuff(50), battle->FindFrontWithBuff(50)},
        {battle->MaxUnitBuff(50), battle->CountUnitsWithBuff(50), battle->FindUnitWithBuff(50)},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].side);
        EXPECT_EQ(got[i][0], expected[i].max);
        EXPECT_EQ(got[i][1], expected[i].count);
        EXPECT_EQ(got[i][2], expected[i].first);
    }
    // A side where only lowered values stand: none found, the maximum stays 0.
    Buff(2, 50, -1);
    EXPECT_EQ(battle->MaxFrontBuff(50), 0);
    EXPECT_EQ(battle->FindFrontWithBuff(50), -1);
    EXPECT_EQ(battle->CountFrontWithBuff(50), 0);
}

TEST_F(QueryTest, BuffCountsOfOneUnit) {
    Put(0, 1);
    Buff(0, 10, 1);
    Buff(0, 15, 3);
    Buff(0, 16, 1); // death is not an ailment here
    Buff(0, 12, -1);
    Buff(0, 40, 30);
    Buff(0, 41, -20);
    Buff(0, 44, 15);
    Buff(0, 46, -50);
    // Buffs 10 and 15 count; buff 12 is present but below zero.
    EXPECT_EQ(battle->CountAilments(0), 2);
    EXPECT_EQ(battle->CountStatUps(0), 2);
    EXPECT_EQ(battle->CountStatDowns(0), 2);
    EXPECT_EQ(battle->SumStatUps(0), 45);
    // Lowered values are summed as magnitudes: 20 + 50 = 70.
    EXPECT_EQ(battle->SumStatDowns(0), 70);
    Buff(0, 42, INT64_MIN); // saturates instead of overflowing
    // The magnitude of INT64_MIN is capped at INT64_MAX; adding 70 unsigned gives 2^63 + 69, and
    // narrowing to int leaves 69.
    EXPECT_EQ(battle->SumStatDowns(0), static_cast<int>(static_cast<uint64_t>(INT64_MAX) + 70));
    // Counted by the whole value: INT64_MIN and 2^32 have low 32 bits of 0.
    Buff(0, 43, int64_t{1} << 32);
    EXPECT_EQ(battle->CountStatDowns(0), 3);
    EXPECT_EQ(battle->CountStatUps(0), 3);
    for (int slot : {1, -1, 17})
        EXPECT_EQ(battle->CountAilments(slot) + battle->CountStatUps(slot) + battle->CountStatDowns(slot) +
                      battle->SumStatUps(slot) + battle->SumStatDowns(slot),
                  0);

    Buff(0, 16, 1);
    Buff(0, 10, 0);
    Buff(0, 15, 0);
    EXPECT_EQ(battle->CountAilments(0), 0); // under the death ailment only
    Buff(0, 10, int64_t{1} << 32);          // poison past the 32-bit range still counts
    EXPECT_EQ(battle->CountAilments(0), 1);
}

TEST_F(QueryTest, SkillsAndSpecialEffectsComeFromTheCharacterRecords) {
    Learn(5, 3230);
    Learn(7, 3230);
    Learn(9, 2816);
    party->characters[5]->specialEffects[12] = 3;
    party->characters[7]->specialEffects[12] = -2;
    party->characters[9]->specialEffects[12] = 4;
    party->characters[9]->weaponGrade = 4;
    Put(2, 5);
    Put(6, 7);
    Put(0, 9);
    Put(12, 5); // an enemy with a character's number still has no skills

    EXPECT_EQ(battle->HasSkill(2, 3230), 1);
    EXPECT_EQ(battle->HasSkill(12, 3230), 0);
    EXPECT_EQ(battle->HasSkill(3, 3230), 0);
    EXPECT_EQ(battle->HasSkill(17, 3230), 0);
    EXPECT_EQ(battle->PartyHasSkill(3230), 1);
    // The result is a slot, not a character number: characters 5 and 7 both know the skill, and
    // slot 2 comes before slot 6.
    EXPECT_EQ(battle->FindPartySkill(3230), 2);
    EXPECT_EQ(battle->FrontHasSkill(2816), 1);
    // Slot 0 is a valid hit, so callers must compare with -1 rather than test for zero.
    EXPECT_EQ(battle->FindFrontSkill(2816), 0);
    Learn(7, 4000);
    EXPECT_EQ(battle->FrontHasSkill(4000), 0); // slot 6 is in the reserve
    EXPECT_EQ(battle->FindFrontSkill(4000), -1);
    EXPECT_EQ(battle->FindPartySkill(4000), 6);

    EXPECT_EQ(battle->GetSpecialEffect(2, 12), 3);
    EXPECT_EQ(battle->GetSpecialEffect(12, 12), 0);
    EXPECT_EQ(battle->GetSpecialEffect(2, 201), 0);
    // Mode 0 adds only positive effects: 3 + 4 = 7, with the -2 in slot 6 skipped. Mode 1 takes
    // the largest, 4.
    EXPECT_EQ(battle->GetPartySpecialEffect(12, 0), 7);
    EXPECT_EQ(battle->GetPartySpecialEffect(12, 1), 4);
    EXPECT_EQ(battle->GetFrontSpecialEffect(12, 0), 7);
    EXPECT_EQ(battle->GetPartySpecialEffect(13, 1), 0);

    EXPECT_EQ(battle->GetWeaponGrade(0), 4);
    // Unlike skills and effects, the weapon grade follows the unit's id even in an enemy slot;
    // once the id is 101, it is 0.
    EXPECT_EQ(battle->GetWeaponGrade(12), party->characters[5]->weaponGrade);
    battle->units[12]->unitId = 101;
    EXPECT_EQ(battle->GetWeaponGrade(12), 0);
}

TEST_F(QueryTest, OccupancyAndIdQueries) {
    Put(1, 4);
    Put(3, 8);
    // Character 4 stands in two slots, so the lookups below must settle on the lower one until it
    // is emptied.
    Put(9, 4);
    Put(13, 102);
    Put(15, 102);
    Put(16, 9999);
    EXPECT_EQ(battle->CountEnemies(), 3);
    EXPECT_EQ(battle->CountEnemySlots(), 3);
    EXPECT_EQ(battle->CountPartyUnits(), 3);
    EXPECT_EQ(battle->CountPartySlots(), 3);
    EXPECT_EQ(battle->CountFrontUnits(), 2);
    EXPECT_EQ(battle->FindFreeEnemySlot(), 12);
    EXPECT_EQ(battle->FindFirstEnemy(), 13);
    EXPECT_EQ(battle->FindFirstFront(), 1);
    EXPECT_EQ(battle->CountEnemiesOfId(102), 2);
    EXPECT_EQ(battle->FindEnemyOfId(102), 13);
    EXPECT_EQ(battle->FindEnemyOfId(4), 0); // party units are not searched; none found is 0
    EXPECT_EQ(battle->FindPartyUnit(4), 1);
    EXPECT_EQ(battle->FindPartyUnit(102), -1);
    EXPECT_EQ(battle->GetPartyRow(4), 1);
    EXPECT_EQ(battle->GetPartyRow(8), 1);
    battle->units[1].reset();
    // With slot 1 empty, the search reaches slot 9, which is in row 2; a character not placed
    // gives row 0.
    EXPECT_EQ(battle->GetPartyRow(4), 2);
    EXPECT_EQ(battle->GetPartyRow(5), 0);

    Clear();
    // With nobody placed, these two return the first slot of their side, not -1, so the result
    // alone does not prove that a unit stands there.
    EXPECT_EQ(battle->FindFirstEnemy(), 12);
    EXPECT_EQ(battle->FindFirstFront(), 0);
    EXPECT_EQ(battle->FindFreeEnemySlot(), 12);
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        Put(slot, 101);
    EXPECT_EQ(battle->FindFreeEnemySlot(), -1);
}

TEST_F(QueryTest, HpPercentUsesTheRawMaximum) {
    CUnit* u = Put(0, 1);
    u->stats[STAT_MAX_HP] = 300;
    u->hp = 200;
    // 200 x 100 / 300 is 66.67, cut to 66.
    EXPECT_EQ(battle->GetHpPercent(0), 66);
    u->hp = INT64_MAX; // exact, although hp x 100 passes the int64 limit
    EXPECT_EQ(battle->GetHpPercent(0), INT64_MAX / 3);
    u->stats[STAT_MAX_HP] = 0; // a unit without stats
    EXPECT_EQ(battle->GetHpPercent(0), 0);
    EXPECT_EQ(battle->GetHpPercent(1), 0);
}

TEST_F(QueryTest, RandomPicksSkipEmptySlotsAndPlaceholders) {
    Put(14, 101);
    Put(12, 9950);
    Put(16, 9999);
    Put(2, 1);
    // Repeated because the picks are random: one correct draw could be luck.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(battle->PickRandomEnemy(), 14);
        EXPECT_EQ(battle->PickRandomFront(), 2);
        EXPECT_EQ(battle->PickRandomUnit(0), 2);
        const int enemy = battle->PickRandomUnit(1);
        EXPECT_TRUE(enemy == 12 || enemy == 14 || enemy == 16) << enemy; // placeholders count here
    }
    battle->units[14].reset();
    battle->units[2].reset();
    // The fallback is fixed at slot 12, even though slot 16 is occupied too.
    EXPECT_EQ(battle->PickRandomEnemy(), 12); // only placeholders: 12 after 10,000 draws
    EXPECT_EQ(battle->PickRandomFront(), -1);
    EXPECT_EQ(battle->PickRandomUnit(0), -1); // an empty side ends at once
}

TEST_F(QueryTest, SwapMovesUnitsAndGaugesButNotTheUnitsOwnSlot) {
    CUnit* a = Put(1, 4);
    battle->gauges[1] = 100;
    battle->gauges[7] = 700;
    battle->SwapSlots(1, 7);
    EXPECT_EQ(battle->units[7].get(), a);
    EXPECT_EQ(battle->units[1], nullptr);
    EXPECT_EQ(battle->gauges[7], 100);
    EXPECT_EQ(battle->gauges[1], 700);
    // The unit still reports its old slot after the move, so its slot field is not a reliable
    // index into the units after a swap.
    EXPECT_EQ(a->slot, 1);

    battle->gauges[2] = 200;
    battle->gauges[3] = 300;
    battle->SwapSlots(2, 3); // both empty
    // Swapping two empty slots leaves the gauges alone; otherwise this would read 300.
    EXPECT_EQ(battle->gauges[2], 200);
    battle->SwapSlots(7, 17);
    EXPECT_EQ(battle->units[7].get(), a);
}

// ---- Cooldowns

TEST_F(QueryTest, CooldownsStartTickAndFree) {
    Put(0, 5);
    battle->StartCooldown(0, 301, 2);
    battle->StartCooldown(0, 302, 1);
    EXPECT_EQ(battle->GetCooldown(0, 301), 2);
    EXPECT_EQ(battle->GetCooldown(0, 303), 0);
    EXPECT_EQ(battle->GetCooldown(1, 301), 0);

    battle->TickCooldowns(0);
    EXPECT_EQ(battle->GetCooldown(0, 301), 1); // not usable during this turn
    EXPECT_EQ(battle->GetCooldown(0, 302), 0); // 1 turn left: freed
    // A spell id of 0 marks an entry as free.
    EXPECT_EQ(battle->units[0]->cooldowns[1].spellId, 0);
    battle->TickCooldowns(0);
    EXPECT_EQ(battle->GetCooldown(0, 301), 0);
    EXPECT_EQ(battle->units[0]->cooldowns[0].spellId, 0);

    // Freed entries are reused first; the first matching entry is the one read.
    battle->StartCooldown(0, 301, 4);
    // The second start takes another entry instead of overwriting the first, so the spell still
    // reads 4, not 9.
    battle->StartCooldown(0, 301, 9);
    EXPECT_EQ(battle->units[0]->cooldowns[0].turns, 4);
    EXPECT_EQ(battle->GetCooldown(0, 301), 4);

    // A full list takes no more; empty slots and character 43 take none.
    for (int i = 2; i < 100; ++i)
        battle->StartCooldown(0, 1000 + i, 3);
    // Entries 0 and 1 hold spell 301 and the loop made 98 more starts, so no free entry is left.
    battle->StartCooldown(0, 555, 3);
    EXPECT_EQ(battle->GetCooldown(0, 555), 0);
    battle->StartCooldown(4, 301, 3);
    battle->TickCooldowns(4);
    Put(1, 43);
    battle->StartCooldown(1, 301, 3);
    EXPECT_EQ(battle->GetCooldown(1, 301), 0);

    // An entry below zero is freed by the next tick, never wrapped.
    battle->units[0]->cooldowns[5].turns = INT32_MIN;
    battle->TickCooldowns(0);
    EXPECT_EQ(battle->units[0]->cooldowns[5].spellId, 0);
}

} // namespace
