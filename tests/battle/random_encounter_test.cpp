// Random encounters: the area lists, the enemy count, the streak encounters, rare enemies, tile rules and the
// weighted table.
#include "tests/battle/BattleFixture.h"

#include <algorithm>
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

    // Exactly: the roll after the enemy count is below the number of the two effects that last.
    for (const int both : {0, 1}) {
        int hits = 0;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            SCOPED_TRACE(testing::Message() << "both " << both << " seed " << seed);
            Effect(61, 5);
            Effect(62, both != 0 ? 5 : 0);
            plat::SeedRand(seed);
            plat::Rand(3);
            const int roll = plat::Rand(99);
            plat::SeedRand(seed);
            battle->SetupRandomEncounter(1, 2, 90, 10);
            const bool elite = battle->CountEnemiesOfId(6012) == 1;
            EXPECT_EQ(elite, roll < 1 + both);
            if (roll == 1 + both) ++hits;
        }
        EXPECT_GE(hits, 1); // a roll just at the chance came up
    }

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

// Each streak and rare chance holds for a draw one below it and fails for a draw of it. The draws: the enemy count,
// then the streak's roll, or the rare roll when no streak case applies.
TEST_F(EncounterTest, StreakAndRareChancesEndAtTheirBounds) {
    enum Kind { kLoneElite, kFifthSpecial, kRare };
    const struct {
        const char* what;
        Kind kind;
        int streak, event, bound, chance;
    } cases[] = {
        {"the tenth battle's elite", kLoneElite, 10, 2011, 99, 50},
        {"the fifth battle's special at 15", kFifthSpecial, 15, 2011, 99, 30},
        {"the fifth battle's special at 45", kFifthSpecial, 45, 2011, 99, 90},
        {"a rare enemy without a streak", kRare, 0, 4010, 10000, 100},
        {"a rare enemy at 120", kRare, 120, 4010, 10000, 1300},
        {"a rare enemy at its cap", kRare, 240, 4010, 10000, 2500},
        {"a rare enemy past its cap", kRare, 990, 4010, 10000, 2500},
    };
    for (const auto& c : cases) {
        for (const bool hit : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.what << (hit ? ", hit" : ", miss"));
            std::fill(std::begin(events->flags), std::end(events->flags), 0);
            Done(c.event);
            battle->battleStreak = c.streak;
            const int draw = hit ? c.chance - 1 : c.chance;
            SeedWhere({2, c.bound}, [&](const std::vector<int>& d) { return d[1] == draw; });
            battle->SetupRandomEncounter(1, 1, 90, 10); // the east list: 101, 102 and 103 only
            switch (c.kind) {
            case kLoneElite:
                EXPECT_EQ(battle->units[14] && battle->units[14]->unitId == 6011, hit);
                EXPECT_EQ(battle->CountEnemiesOfId(5011), hit ? 0 : 1);
                break;
            case kFifthSpecial:
                EXPECT_EQ(battle->CountEnemiesOfId(5011), hit ? 1 : 0);
                break;
            case kRare:
                EXPECT_EQ(battle->CountEnemiesOfId(5997) + battle->CountEnemiesOfId(5998) +
                              battle->CountEnemiesOfId(5999),
                          hit ? 1 : 0);
                break;
            }
        }
    }
}

// Every tile rule of every area, at its farthest distance and one cell beyond: with a single enemy to place, a rule
// that places its enemy ends the set-up at once. The draws: the count, the rare roll, then the rule's roll.
TEST_F(EncounterTest, EveryTileRuleByItsDistanceEnemyAndChance) {
    const struct {
        int dungeon, floor, tile, maxDistance, enemyId, chance;
    } rules[] = {
        {1, 1, 4, 2, 102, 100},  {1, 1, 5, 1, 104, 200},  {1, 1, 8, 0, 103, 100},   {1, 1, 9, 0, 105, 100},
        {1, 1, 10, 1, 103, 100}, {1, 1, 11, 1, 108, 200}, {1, 1, 12, 2, 5013, 50},  {1, 1, 13, 1, 108, 100},
        {1, 1, 14, 0, 108, 100}, {1, 1, 15, 3, 5014, 50}, {1, 1, 16, 1, 109, 200},  {1, 1, 18, 1, 113, 200},
        {1, 1, 19, 1, 113, 200}, {1, 1, 20, 0, 113, 100}, {1, 1, 23, 3, 5011, 100}, {1, 1, 24, 2, 5013, 50},
        {1, 2, 4, 2, 102, 100},  {1, 2, 5, 1, 104, 200},  {1, 2, 7, 1, 109, 100},   {1, 2, 8, 0, 103, 100},
        {1, 2, 9, 0, 105, 100},  {1, 2, 10, 1, 103, 100}, {1, 2, 11, 1, 108, 200},  {1, 2, 12, 2, 5013, 50},
        {1, 2, 13, 1, 108, 100}, {1, 2, 14, 0, 108, 100}, {1, 2, 15, 3, 5014, 50},  {1, 2, 16, 1, 109, 200},
        {1, 2, 18, 1, 113, 200}, {1, 2, 19, 1, 113, 200}, {1, 2, 20, 0, 113, 100},  {1, 2, 23, 3, 5011, 100},
        {1, 2, 24, 2, 5013, 50}, {1, 3, 5, 1, 104, 200},  {1, 3, 7, 1, 109, 100},   {1, 3, 9, 0, 105, 100},
        {1, 3, 10, 1, 103, 100}, {1, 3, 11, 2, 5013, 50}, {1, 3, 12, 1, 108, 100},  {1, 3, 13, 0, 108, 100},
        {1, 3, 14, 3, 5014, 50}, {1, 3, 15, 1, 109, 100}, {1, 3, 18, 1, 113, 200},  {1, 3, 19, 1, 113, 100},
        {1, 3, 20, 0, 113, 100}, {1, 3, 21, 2, 102, 100}, {2, 1, 2, 0, 206, 25},    {2, 1, 3, 0, 206, 50},
        {2, 1, 8, 3, 203, 200},  {2, 1, 11, 3, 204, 200}, {2, 1, 12, 3, 204, 200},  {2, 1, 13, 3, 204, 200},
        {2, 1, 14, 3, 203, 200}, {2, 1, 16, 0, 206, 100}, {2, 1, 17, 0, 205, 100},  {2, 1, 18, 0, 206, 100},
    };
    constexpr int x = 90, y = 10;
    const int countBound[4] = {0, 2, 3, 4}; // 1 + a random integer 0..2, 0..3, 0..4 on floors 1 to 3
    for (const auto& r : rules) {
        // Distance d on layer G at (x + d, y); the rule's roll must be at most chance / (d + 1).
        for (const int distance : {r.maxDistance, r.maxDistance + 1}) {
            if (distance > 3) continue;
            const int limit = r.chance / (distance + 1);
            for (const int roll : {std::min(limit, 99), limit + 1}) {
                if (roll > 99 || (distance > r.maxDistance && roll > limit)) continue;
                SCOPED_TRACE(testing::Message() << "dungeon " << r.dungeon << " floor " << r.floor << " tile " << r.tile
                                                << " distance " << distance << " roll " << roll);
                Clear();
                dungeon->layerG[x + distance][y] = r.tile;
                SeedWhere({countBound[r.floor], 10000, 99},
                          [&](const std::vector<int>& d) { return d[0] == 0 && d[2] == roll; });
                plat::ArmRandLog(8);
                battle->SetupRandomEncounter(r.dungeon, r.floor, x, y);
                plat::DisarmRandLog();
                dungeon->layerG[x + distance][y] = 0;
                const std::vector<plat::RandDraw> log = plat::GetRandLog();
                ASSERT_GE(log.size(), 3u);
                if (distance > r.maxDistance) {
                    EXPECT_NE(log[2].bound, 99) << "the rule does not reach this cell";
                    continue;
                }
                EXPECT_EQ(log[2], (plat::RandDraw{99, roll}));
                // Placed, the set-up ends in the samples and builds no table.
                const bool placed = roll <= limit;
                EXPECT_EQ(TableSize() == 0, placed);
                if (placed) EXPECT_EQ(Present(), std::vector<int>{r.enemyId});
            }
        }
    }
}

// The samples follow the listed cell order, layer G before layer M within a cell: of two samples holding a rule (any
// distance is within reach of these two), the earlier one places its enemy and, with one enemy to place, ends the
// set-up.
TEST_F(EncounterTest, SamplesFollowTheCellOrderLayerGFirst) {
    const int cells[25][2] = {{0, 0},   {1, 0},   {-1, 0},  {0, 1},  {0, -1}, {2, 0},  {-2, 0}, {0, 2},  {0, -2},
                              {1, 1},   {-1, -1}, {1, -1},  {-1, 1}, {3, 0},  {-3, 0}, {0, 3},  {0, -3}, {2, 1},
                              {-2, -1}, {1, 2},   {-1, -2}, {2, -1}, {-2, 1}, {-1, 2}, {1, -2}};
    constexpr int x = 90, y = 10;
    constexpr int kTile203 = 8, kTile204 = 11; // dungeon 2, both up to distance 3 with chance 200
    for (int k = 0; k < 25; ++k) {
        for (const bool acrossCells : {false, true}) {
            if (acrossCells && k == 24) continue;
            SCOPED_TRACE(testing::Message() << "cell " << k << (acrossCells ? ", layer M then the next layer G" : ""));
            // Earlier sample: layer G of cell k, or layer M of cell k; later: layer M of cell k, or G of cell k + 1.
            int& earlier = acrossCells ? dungeon->layerM[x + cells[k][0]][y + cells[k][1]]
                                       : dungeon->layerG[x + cells[k][0]][y + cells[k][1]];
            const int* later = acrossCells ? cells[k + 1] : cells[k];
            int& laterTile =
                acrossCells ? dungeon->layerG[x + later[0]][y + later[1]] : dungeon->layerM[x + later[0]][y + later[1]];
            earlier = kTile203;
            laterTile = kTile204;
            Clear();
            SeedWhere({2, 10000, 99}, [](const std::vector<int>& d) { return d[0] == 0 && d[2] <= 50; });
            battle->SetupRandomEncounter(2, 1, x, y);
            EXPECT_EQ(Present(), std::vector<int>{203});
            EXPECT_EQ(TableSize(), 0);
            earlier = 0;
            laterTile = 0;
        }
    }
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
