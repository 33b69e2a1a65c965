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

} // namespace
