// Party units of a battle: one unit per occupied formation slot, capped for a rematch.
#include "tests/battle/BattleFixture.h"

#include "party/CCharacter.h"
#include "party/CParty.h"

namespace {

using battletest::BattleTest;

TEST_F(BattleTest, TheFormationBecomesPartyUnitsUnderTheBattlesCaps) {
    CParty& party = *world.party;
    party.CreateCharacters();
    const int formation[12] = {3, 0, 7, 1, 0, 12, 0, 0, 0, 0, 0, 48};
    for (int i = 0; i < 12; ++i) {
        party.formation[i] = formation[i];
        if (formation[i] == 0) continue;
        party.joined[formation[i]] = 1;
        party.characters[formation[i]]->level = 20 + i;
        party.characters[formation[i]]->RecalcStats(1, 0, 0, 0, 0);
    }
    party.joined[12] = 0;
    battle->levelCap = 21;
    Put(1, 9); // an empty formation slot leaves the battle slot as it was

    for (int slot = 0; slot < 12; ++slot)
        battle->CreatePartyUnit(slot, slot, battle->levelCap, battle->boostCap, battle->growthLevelCap);

    for (int slot = 0; slot < 12; ++slot) {
        SCOPED_TRACE(slot);
        if (slot == 1) {
            EXPECT_EQ(battle->units[1]->unitId, 9);
            continue;
        }
        if (formation[slot] == 0) {
            EXPECT_EQ(battle->units[slot], nullptr);
            continue;
        }
        const CUnit& u = *battle->units[slot];
        EXPECT_EQ(u.unitId, formation[slot]);
        EXPECT_EQ(u.slot, slot);
        EXPECT_EQ(u.level, std::min(20 + slot, 21));
        // Every record has its own level and full HP back.
        EXPECT_EQ(party.characters[formation[slot]]->level, 20 + slot);
    }
    // The capped units were computed at the cap; the unjoined member at its own level.
    EXPECT_LT(battle->units[11]->stats[STAT_MAX_HP], party.characters[48]->stats[STAT_MAX_HP]);
    EXPECT_EQ(battle->units[5]->stats[STAT_MAX_HP], party.characters[12]->stats[STAT_MAX_HP]);
}

// Any cap of 1 or more has the unit made from the record recomputed under the caps (so with full HP, where an
// uncapped unit copies the record's HP as it is); only the level cap lowers its level, down to a cap of 1.
TEST_F(BattleTest, EachCapFromOneOnCapsTheUnit) {
    CParty& party = *world.party;
    party.CreateCharacters();
    const struct {
        int levelCap, boostCap, growthCap;
        int level;
        bool capped;
    } cases[] = {{1, 0, 0, 1, true}, {0, 1, 0, 30, true}, {0, 0, 1, 30, true}, {0, 0, 0, 30, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levelCap << " " << c.boostCap << " " << c.growthCap);
        party.formation[0] = 3;
        party.joined[3] = 1;
        CCharacter& record = *party.characters[3];
        record.level = 30;
        record.RecalcStats(1, 0, 0, 0, 0);
        const int64_t fullHp = record.stats[STAT_MAX_HP];
        record.hp = 1;
        battle->CreatePartyUnit(0, 0, c.levelCap, c.boostCap, c.growthCap);
        ASSERT_NE(battle->units[0], nullptr);
        const CUnit& unit = *battle->units[0];
        EXPECT_EQ(unit.level, c.level);
        EXPECT_EQ(unit.hp, c.capped ? unit.stats[STAT_MAX_HP] : 1);
        if (c.level == 1) EXPECT_LT(unit.stats[STAT_MAX_HP], fullHp);
        EXPECT_EQ(record.level, 30);
        EXPECT_EQ(record.stats[STAT_MAX_HP], fullHp);
        EXPECT_EQ(record.hp, c.capped ? fullHp : 1);
    }
}

} // namespace
