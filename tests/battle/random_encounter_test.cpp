// Random encounters: the area lists, the enemy count, the streak encounters, rare enemies, tile rules and the
// weighted table.
#include "tests/battle/BattleFixture.h"

#include <set>
#include <utility>

namespace {

using battletest::BattleTest;

using Runs = std::vector<std::pair<int, int>>; // (enemy id, copies) in table order

class EncounterTest : public BattleTest {
protected:
    Runs TableRuns() const {
        Runs runs;
        for (const EncounterEntry& e : battle->encounterTable) {
            if (e.enemyId == 0) break;
            EXPECT_EQ(e.variant, 1);
            if (!runs.empty() && runs.back().first == e.enemyId)
                ++runs.back().second;
            else
                runs.push_back({e.enemyId, 1});
        }
        return runs;
    }
    int TableSize() const {
        int n = 0;
        while (n < ENCOUNTER_TABLE_SIZE && battle->encounterTable[n].enemyId != 0)
            ++n;
        return n;
    }
    std::vector<int> Present() const {
        std::vector<int> ids;
        for (int id : EnemyIds())
            if (id != 0) ids.push_back(id);
        return ids;
    }
    void Effect(int k, int value) { dungeon->provisionEffects[k] = value; }
    void Done(int event) { events->flags[event] = 2; }
};

TEST_F(EncounterTest, SpecialAndEliteEnemyOfEveryArea) {
    struct Case {
        int dungeon, floor, special, elite;
    };
    const Case cases[] = {{1, 1, 5011, 6011}, {1, 2, 5012, 6012}, {1, 3, 5013, 6013}, {1, 4, 5011, 6011},
                          {1, 0, 5011, 6011}, {2, 1, 5021, 6021}, {2, 2, 5021, 6022}, {2, 3, 5021, 6021},
                          {3, 1, 601, 6021},  {7, 2, 601, 6021},  {0, 1, 601, 6021}};
    for (const Case& c : cases) {
        EXPECT_EQ(CBattle::GetSpecialEnemyId(c.dungeon, c.floor), c.special) << c.dungeon << "/" << c.floor;
        EXPECT_EQ(CBattle::GetEliteEnemyId(c.dungeon, c.floor), c.elite) << c.dungeon << "/" << c.floor;
    }
}

TEST_F(EncounterTest, AreaListsByDungeonFloorAndCell) {
    struct Case {
        int dungeon, floor, x, y;
        Runs list;
    };
    const Runs east = {{101, 100}, {102, 75}, {103, 50}};
    const Runs eastWith104 = {{101, 100}, {102, 75}, {103, 50}, {104, 66}};
    const Runs d1f1 = {{102, 80}, {103, 100}, {104, 100}, {105, 80}, {106, 50}, {5011, 5}};
    const Runs d1Deep = {{108, 40}, {109, 60}, {110, 80}, {111, 100}, {112, 120},
                         {113, 80}, {5011, 4}, {5012, 4}, {5013, 4},  {5014, 4}};
    const Case cases[] = {
        {1, 1, 90, 10, east},
        {1, 1, 84, 60, eastWith104},
        {1, 1, 87, 60, east},
        {1, 1, 72, 48, east},
        {1, 1, 83, 56, eastWith104},
        {1, 1, 75, 47, d1f1},
        {1, 1, 71, 60, d1f1},
        {1, 1, 10, 10, d1f1},
        {1, 2, 90, 10, {{104, 80}, {105, 100}, {106, 100}, {107, 100}, {108, 40}, {5011, 3}, {5012, 3}, {5013, 3}}},
        {1,
         3,
         70,
         70,
         {{106, 40},
          {107, 60},
          {108, 80},
          {109, 100},
          {110, 100},
          {111, 100},
          {5011, 3},
          {5012, 3},
          {5013, 3},
          {5014, 3}}},
        {1, 3, 71, 10, d1Deep},
        {1, 4, 10, 10, d1Deep},
        {2, 1, 10, 10, {{107, 40}, {112, 70}, {201, 100}, {202, 100}, {203, 75}, {204, 50}, {5021, 1}}},
        {2,
         2,
         10,
         10,
         {{107, 20}, {112, 40}, {201, 60}, {202, 80}, {203, 100}, {204, 100}, {205, 50}, {206, 25}, {5021, 3}}},
        {3, 1, 75, 50, {{107, 100}, {112, 100}}},
        {3, 1, 75, 67, {{107, 100}, {112, 100}, {206, 100}}},
        {3, 2, 75, 50, {}},
        {4, 1, 10, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dungeon) + "/" + std::to_string(c.floor) + " at " + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        battle->SetupRandomEncounter(c.dungeon, c.floor, c.x, c.y);
        EXPECT_EQ(TableRuns(), c.list);
        const std::vector<int> present = Present();
        if (c.list.empty()) {
            EXPECT_TRUE(present.empty()); // nothing to draw from
            continue;
        }
        EXPECT_GE(present.size(), 1u);
        std::set<int> allowed;
        for (const auto& run : c.list)
            allowed.insert(run.first);
        for (int id : present)
            EXPECT_TRUE(allowed.count(id)) << id;
    }
}

TEST_F(EncounterTest, TheEnemyCountFollowsTheFloorAndTheProvisionEffects) {
    struct Case {
        int floor;
        int effect; // 0 none
        int base, range;
    };
    const Case cases[] = {{1, 0, 1, 2}, {2, 0, 1, 3},  {3, 0, 1, 4},  {4, 0, 2, 3},
                          {0, 0, 2, 3}, {1, 73, 0, 2}, {3, 74, 2, 4}, {4, 74, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + " effect " + std::to_string(c.effect));
        Effect(73, 0);
        Effect(74, 0);
        if (c.effect != 0) Effect(c.effect, 1);
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            plat::SeedRand(seed);
            const int expected = std::clamp(c.base + plat::Rand(c.range), 1, ENCOUNTER_MAX_ENEMIES);
            plat::SeedRand(seed);
            battle->SetupRandomEncounter(1, c.floor, 90, 10);
            ASSERT_EQ(static_cast<int>(Present().size()), expected) << seed;
        }
    }
}

TEST_F(EncounterTest, TheTenthBattleBringsALoneEliteOrTheSpecialEnemy) {
    Done(2011);
    struct Case {
        int streak;
        std::vector<std::pair<int, int>> effects; // (effect, count)
        int alwaysElite;                          // 1 always, 0 never, -1 either
    };
    const Case cases[] = {
        {30, {}, 1},        {10, {{61, 2}}, 1}, {20, {{59, 1}, {62, 1}}, 1}, // 61 or 62 wins over 59 and 60
        {10, {{59, 1}}, 0}, {30, {{60, 3}}, 0}, {10, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.streak);
        bool sawElite = false, sawSpecial = false;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            for (int k : {59, 60, 61, 62})
                Effect(k, 0);
            for (const auto& [k, count] : c.effects)
                Effect(k, count);
            battle->battleStreak = c.streak;
            plat::SeedRand(seed);
            battle->SetupRandomEncounter(1, 1, 90, 10);
            const bool elite = battle->units[14] && battle->units[14]->unitId == 6011;
            if (elite) {
                EXPECT_EQ(Present(), std::vector<int>{6011}); // alone
                EXPECT_EQ(TableSize(), 0);                    // no table was built
            } else {
                EXPECT_EQ(battle->CountEnemiesOfId(5011), 1); // the east list has no 5011 of its own
            }
            sawElite |= elite;
            sawSpecial |= !elite;
            // Each lasting effect 61 and 62 gave one use.
            for (const auto& [k, count] : c.effects)
                EXPECT_EQ(dungeon->provisionEffects[k], k == 61 || k == 62 ? count - 1 : count);
        }
        const bool expectElite = c.alwaysElite != 0;
        const bool expectSpecial = c.alwaysElite != 1;
        EXPECT_EQ(sawElite, expectElite);
        EXPECT_EQ(sawSpecial, expectSpecial);
    }
}

TEST_F(EncounterTest, NoStreakEncounterBeforeEvent2011) {
    Effect(61, 3);
    for (const int streak : {5, 10, 30, 55}) {
        battle->battleStreak = streak;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            plat::SeedRand(seed);
            battle->SetupRandomEncounter(1, 1, 90, 10);
            for (int id : Present())
                EXPECT_TRUE(id == 101 || id == 102 || id == 103) << id;
        }
    }
    EXPECT_EQ(dungeon->provisionEffects[61], 3);
}

TEST_F(EncounterTest, ProvisionEliteComesOffTheFifthBattlesAndUsesBothEffects) {
    Done(2011);
    battle->battleStreak = 3;
    int elites = 0;
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        Effect(61, 5);
        Effect(62, 5);
        plat::SeedRand(seed);
        battle->SetupRandomEncounter(1, 2, 90, 10);
        const bool elite = battle->units[14] && battle->units[14]->unitId == 6012;
        if (elite) {
            ++elites;
            EXPECT_EQ(Present(), std::vector<int>{6012});
            EXPECT_EQ(dungeon->provisionEffects[61] + dungeon->provisionEffects[62], 8);
        } else {
            EXPECT_EQ(dungeon->provisionEffects[61] + dungeon->provisionEffects[62], 10);
        }
    }
    // 2 chances in 100 per battle.
    EXPECT_GT(elites, 2);
    EXPECT_LT(elites, 30);

    // Never on a multiple of 5.
    battle->battleStreak = 5;
    Effect(61, 5);
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        plat::SeedRand(seed);
        battle->SetupRandomEncounter(1, 2, 90, 10);
        EXPECT_EQ(battle->CountEnemiesOfId(6012), 0);
    }
    EXPECT_EQ(dungeon->provisionEffects[61], 5);
}

TEST_F(EncounterTest, TheFifthBattleSpecialIsCertainFrom55On) {
    Done(2011);
    battle->battleStreak = 55;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        plat::SeedRand(seed);
        battle->SetupRandomEncounter(2, 1, 10, 10);
        EXPECT_GE(battle->CountEnemiesOfId(5021), 1);
    }
}

TEST_F(EncounterTest, ARareEnemyMakesTheBattleFull) {
    Done(4010);
    battle->battleStreak = 240; // the chance is capped at 2500 in 10,001
    int rares = 0;
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        plat::SeedRand(seed);
        battle->SetupRandomEncounter(1, 1, 90, 10);
        const int found =
            battle->CountEnemiesOfId(5997) + battle->CountEnemiesOfId(5998) + battle->CountEnemiesOfId(5999);
        EXPECT_LE(found, 1);
        if (found == 1) {
            ++rares;
            EXPECT_EQ(Present().size(), 5u);
        }
    }
    EXPECT_GT(rares, 5);

    events->flags[4010] = 1; // armed is not done
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        plat::SeedRand(seed);
        battle->SetupRandomEncounter(1, 1, 90, 10);
        EXPECT_EQ(battle->CountEnemiesOfId(5997) + battle->CountEnemiesOfId(5998) + battle->CountEnemiesOfId(5999), 0);
    }
}

TEST_F(EncounterTest, TileRulesCallUpTheirEnemiesWithinTheirDistance) {
    struct Case {
        int floor;
        bool overlay;
        int dx, dy, tile;
        int enemyId;
        bool always; // else never
    };
    const Case cases[] = {
        {1, false, 0, 0, 9, 105, true},                                    // distance 0, chance 100
        {1, true, 1, 0, 5, 104, true},                                     // layer M, distance 1, chance 200
        {1, false, 0, 0, 7, 109, false},                                   // no rule for tile 7 on floor 1
        {2, false, 0, 0, 7, 109, true},   {2, false, 1, 0, 8, 103, false}, // tile 8 reaches distance 0 only
        {2, true, -1, 1, 16, 109, false},                                  // distance 2 > 1
        {2, false, 0, -1, 16, 109, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + ": tile " + std::to_string(c.tile) + " at " + std::to_string(c.dx) +
                     "," + std::to_string(c.dy));
        auto& layer = c.overlay ? dungeon->layerM : dungeon->layerG;
        constexpr int x = 90, y = 10;
        layer[x + c.dx][y + c.dy] = c.tile;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            plat::SeedRand(seed);
            battle->SetupRandomEncounter(1, c.floor, x, y);
            EXPECT_EQ(battle->CountEnemiesOfId(c.enemyId) >= 1, c.always) << seed;
        }
        layer[x + c.dx][y + c.dy] = 0;
    }
}

// The count test follows every sample, the party cell's layer G first: with the count already reached by the fifth
// battle's special enemy, the tile under the party still calls up its enemy, and the same tile on layer M does not.
TEST_F(EncounterTest, TheCountEndsTheSamplesAfterTheFirstOne) {
    Done(2011);
    battle->battleStreak = 55; // the special enemy is certain
    Effect(73, 1);             // one or two enemies on floor 1
    constexpr int x = 90, y = 10;
    dungeon->layerG[x][y] = 9; // enemy 105, chance 100 at distance 0
    dungeon->layerM[x][y] = 9;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        plat::SeedRand(seed);
        battle->SetupRandomEncounter(1, 1, x, y);
        EXPECT_EQ(battle->CountEnemiesOfId(5011), 1);
        EXPECT_EQ(battle->CountEnemiesOfId(105), 1);
        EXPECT_EQ(Present().size(), 2u);
        EXPECT_EQ(TableSize(), 0); // the set-up ended in the samples
    }
}

// Every attempt draws the slot first and then the entry, also when the slot turns out to be taken. The entries name
// no enemy, so that only the table draws numbers.
TEST_F(EncounterTest, EachDrawFromTheTableTakesASlotThenAnEntry) {
    for (int id : {20001, 20002, 20003, 20004})
        battle->AddEncounterEntries(id, 1, 1);
    Put(12, 9999);
    Put(13, 9999);
    Put(15, 9999);
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<plat::RandDraw> expected;
        plat::SeedRand(seed);
        for (int placed = 0; placed < 2;) {
            const int slot = plat::Rand(4);
            expected.push_back({4, slot});
            expected.push_back({3, plat::Rand(3)});
            if (slot == 2 || slot == 4) ++placed;
        }
        plat::SeedRand(seed);
        plat::ArmRandLog(64);
        battle->SpawnFromEncounterTable(2);
        plat::DisarmRandLog();
        EXPECT_EQ(plat::GetRandLog(), expected);
    }
}

TEST_F(EncounterTest, CellsOffTheFloorMatchNoRule) {
    for (auto& column : dungeon->layerG)
        for (int& tile : column)
            tile = 8;
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{149, 149}, std::pair{1, 148}, std::pair{-40, 500}}) {
        plat::SeedRand(3);
        battle->SetupRandomEncounter(2, 1, x, y);
        EXPECT_GE(Present().size(), 1u);
    }
}

TEST_F(EncounterTest, AddingEntriesByWeight) {
    battle->AddEncounterEntries(101, 1, 3);
    battle->AddEncounterEntries(102, 2, 0);
    battle->AddEncounterEntries(103, 1, -4);
    EXPECT_EQ(TableSize(), 3);

    // Enemies 601..699 come more often under provision effects 63 and 64.
    Effect(63, 1);
    Effect(64, 1);
    battle->AddEncounterEntries(601, 1, 5);
    battle->AddEncounterEntries(700, 1, 5);
    battle->AddEncounterEntries(600, 1, 5);
    EXPECT_EQ(TableSize(), 3 + 20 + 5 + 5);
    Effect(63, 0);
    battle->AddEncounterEntries(699, 1, 1);
    EXPECT_EQ(TableSize(), 33 + 3);
    EXPECT_EQ(battle->encounterTable[35].enemyId, 699);

    // A full table drops the copies that find no room.
    battle->AddEncounterEntries(104, 1, ENCOUNTER_TABLE_SIZE);
    EXPECT_EQ(TableSize(), ENCOUNTER_TABLE_SIZE);
    EXPECT_EQ(battle->encounterTable[ENCOUNTER_TABLE_SIZE - 1].enemyId, 104);
}

TEST_F(EncounterTest, DrawingFromTheTableFillsOnlyEmptySlots) {
    battle->SpawnFromEncounterTable(3); // empty table: nothing
    EXPECT_TRUE(Present().empty());

    battle->AddEncounterEntries(105, 1, 1);
    Put(12, 9999);
    Put(13, 9999);
    Put(14, 9999);
    Put(16, 9999);
    battle->SpawnFromEncounterTable(3); // one place only: it ends all the same
    EXPECT_EQ(EnemyIds(), (std::vector<int>{9999, 9999, 9999, 105, 9999}));
}

TEST_F(EncounterTest, MapSpawnDrawsOnlyWithRoomAndWithinTheChance) {
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        Put(slot, 101);
    plat::SeedRand(9);
    const int first = plat::Rand(99);
    plat::SeedRand(9);
    EXPECT_EQ(battle->TrySpawnMapEnemy(102, 1, 100, 0), 0);
    EXPECT_EQ(plat::Rand(99), first); // no number was drawn

    for (uint32_t seed = 1; seed <= 60; ++seed) {
        Clear();
        plat::SeedRand(seed);
        const int r = plat::Rand(99);
        plat::SeedRand(seed);
        const int slot = battle->TrySpawnMapEnemy(102, 1, 50, 4); // 50 / 5 = 10
        if (r <= 10) {
            ASSERT_GE(slot, SLOT_ENEMY_FIRST);
            EXPECT_EQ(battle->units[slot]->unitId, 102);
        } else {
            EXPECT_EQ(slot, 0);
            EXPECT_TRUE(Present().empty());
        }
    }
}

} // namespace
