// Event battles: every battle id's enemies, colour and music; the restored formation; battles without drops.
#include "tests/battle/BattleFixture.h"

#include "party/CParty.h"

#include <array>

namespace {

using battletest::BattleTest;

constexpr int kKeep = -1; // the music the event plays goes on

// The tint values are compared with tintColor in order. The fourth can exceed 255, as with 353 for
// battle 4211, so it does not fit in a byte. Enemies must list all five slots, with 0 for an empty
// one.
struct EventCase {
    int battleId;
    std::array<int, 4> tint;
    int music;
    std::vector<int> enemies; // ids of slots 12..16
};

// 121501 and 121502 look the same here and differ in the enemy's form, which the last test checks.
const EventCase kCases[] = {
    {1025, {95, 88, 255, 243}, 502, {206, 0, 206, 0, 206}},
    {1026, {95, 88, 255, 243}, 502, {0, 112, 206, 112, 0}},
    {1027, {95, 88, 255, 243}, 502, {112, 0, 206, 0, 112}},
    {1028, {0, 255, 150, 155}, 301, {0, 0, 101, 0, 0}},
    {1036, {100, 200, 255, 200}, 311, {0, 0, 7001, 0, 0}},
    {1037, {200, 100, 255, 279}, 311, {0, 0, 7003, 0, 0}},
    {1114, {200, 100, 255, 279}, 311, {0, 0, 7005, 0, 0}},
    {121501, {64, 128, 255, 220}, 311, {0, 0, 7008, 0, 0}},
    {121502, {64, 128, 255, 220}, 311, {0, 0, 7008, 0, 0}},
    {2011, {200, 100, 255, 279}, 311, {0, 0, 6021, 0, 0}},
    {2111, {200, 100, 255, 279}, 311, {0, 0, 7015, 0, 0}},
    {301101, {128, 85, 255, 254}, kKeep, {0, 0, 7003, 0, 0}},
    {301102, {128, 85, 255, 254}, kKeep, {7003, 0, 0, 0, 7003}},
    {301103, {128, 85, 255, 254}, kKeep, {7003, 0, 7003, 0, 7003}},
    {4111, {150, 50, 255, 269}, 312, {0, 0, 7021, 0, 0}},
    {4211, {255, 50, 75, 353}, 311, {701, 701, 701, 701, 0}},
    {5111, {50, 170, 205, 200}, 311, {0, 0, 701, 0, 0}},
    {5211, {255, 0, 140, 327}, 312, {0, 0, 718, 0, 0}},
    {6111, {255, 100, 160, 337}, 311, {0, 0, 701, 0, 0}},
    {6211, {255, 80, 50, 9}, 311, {0, 0, 701, 0, 0}},
    {7111, {40, 56, 220, 235}, 312, {0, 0, 726, 0, 0}},
    {7211, {48, 64, 210, 234}, 311, {0, 0, 701, 0, 0}},
    {8011, {150, 0, 255, 275}, 311, {0, 0, 701, 0, 0}},
    {8113, {212, 160, 0, 45}, 311, {0, 0, 731, 0, 0}},
    {8213, {128, 64, 128, 300}, 311, {0, 0, 701, 0, 0}},
    {9012, {255, 64, 24, 10}, 311, {0, 0, 701, 0, 0}},
    {9111, {255, 236, 0, 56}, 311, {0, 0, 701, 0, 0}},
    {9211, {0, 192, 255, 195}, 311, {0, 0, 701, 0, 0}},
    {9311, {150, 0, 255, 275}, 311, {0, 0, 701, 0, 0}},
    {10011, {255, 128, 227, 313}, 311, {0, 0, 701, 0, 0}},
    {10111, {178, 255, 0, 78}, 311, {0, 0, 701, 0, 0}},
    {10211, {100, 0, 255, 264}, 311, {0, 0, 701, 0, 0}},
    {10312, {128, 255, 232, 169}, 311, {0, 0, 701, 0, 0}},
    // Ids not in the table, 0 included, get the last row.
    {0, {100, 200, 255, 200}, 311, {701, 0, 701, 0, 701}},
    {1029, {100, 200, 255, 200}, 311, {701, 0, 701, 0, 701}},
    {-7, {100, 200, 255, 200}, 311, {701, 0, 701, 0, 701}},
};

class EventBattleTest : public BattleTest {
protected:
    void SetUp() override {
        // The base has to run first, because it builds the world that the party pointer is taken
        // from. The world keeps ownership.
        BattleTest::SetUp();
        party = world.party.get();
    }
    CParty* party = nullptr;
};

TEST_F(EventBattleTest, EveryBattleIdGivesItsEnemiesColourAndMusic) {
    constexpr int kPlaying = 123;
    for (const EventCase& c : kCases) {
        SCOPED_TRACE(c.battleId);
        // Leftovers of an earlier battle are replaced.
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
            Put(slot, 9999);
        // Set again for each case, since the case before may have changed it. No row uses 123 as
        // its music, so an unchanged value can be told from one that was set.
        world.system->bgmId = kPlaying;
        battle->battleId = c.battleId;
        battle->SetupEventBattle(battle->battleId);
        EXPECT_EQ(EnemyIds(), c.enemies);
        EXPECT_EQ((std::array<int, 4>{battle->tintColor[0], battle->tintColor[1], battle->tintColor[2],
                                      battle->tintColor[3]}),
                  c.tint);
        EXPECT_EQ(world.system->bgmId, c.music == kKeep ? kPlaying : c.music);
    }
}

TEST_F(EventBattleTest, OnlyTheFirstThreeBattlesDropNothing) {
    for (const EventCase& c : kCases) {
        SCOPED_TRACE(c.battleId);
        // The slots need no clearing between cases, as each set-up replaces what the last one
        // left.
        battle->SetupEventBattle(c.battleId);
        const bool noDrops = c.battleId >= 1025 && c.battleId <= 1027;
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot) {
            if (!battle->units[slot]) continue;
            const CUnit& u = *battle->units[slot];
            // Samples the first drop's item and the fifth drop's rate. In a battle with drops at
            // least one of them has to be set; in 1025 to 1027 both must be 0.
            EXPECT_EQ(u.drops[0].itemId == 0 && u.drops[4].rate == 0, noDrops) << slot;
            if (noDrops) {
                EXPECT_GT(u.expReward, 0) << slot; // experience and money stay
            }
        }
    }
}

TEST_F(EventBattleTest, TheSavedFormationComesBackEntryByEntry) {
    const int saved[12] = {3, 0, 7, 1, 0, 0, 12, 0, 0, 0, 0, 48};
    for (int i = 0; i < 12; ++i) {
        battle->savedFormation[i] = saved[i];
        // The fill runs from 40 to 51 and differs from the saved value at each index, so an entry
        // that was not copied shows, the zeros included.
        party->formation[i] = 40 + i;
    }
    battle->SetupEventBattle(1036);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(party->formation[i], saved[i]) << i;

    // The same id twice: the same battle again, the first one's enemies replaced.
    battle->units[14]->hp = -5;
    battle->SetupEventBattle(1036);
    EXPECT_EQ(EnemyIds(), (std::vector<int>{0, 0, 7001, 0, 0}));
    // The ids would match even if the old unit had stayed; its hp of -5 would then still be there.
    EXPECT_GT(battle->units[14]->hp, 0);
}

TEST_F(EventBattleTest, TheSetUpTouchesNeitherThePartySlotsNorTheEncounterTable) {
    Put(0, 1);
    Put(5, 2);
    battle->encounterTable[0] = {105, 1};
    // 4211 fills four enemy slots, more than any other battle in the table.
    battle->SetupEventBattle(4211);
    EXPECT_NE(battle->units[0], nullptr);
    EXPECT_NE(battle->units[5], nullptr);
    EXPECT_EQ(battle->encounterTable[0].enemyId, 105);
}

// Each unit draws its animation counter (0..999) as it is made: the order of those draws is the spawn order.
TEST_F(EventBattleTest, EachBattleSpawnsItsEnemiesInItsOrder) {
    // Most rows go upwards through the slots, but 4211 makes slot 14 first and then 12, 13 and 15.
    const struct {
        int battleId;
        std::vector<int> slots;
    } cases[] = {
        {1025, {12, 14, 16}},   {1026, {13, 14, 15}},     {1027, {12, 14, 16}}, {301102, {12, 16}},
        {301103, {12, 14, 16}}, {4211, {14, 12, 13, 15}}, {0, {12, 14, 16}},    {1036, {14}},
    };
    plat::SeedRand(11);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.battleId);
        // Armed just around the set-up, so each battle is searched in its own draws.
        plat::ArmRandLog(100000);
        battle->SetupEventBattle(c.battleId);
        plat::DisarmRandLog();
        const std::vector<plat::RandDraw>& log = plat::GetRandLog();
        size_t at = 0;
        for (int slot : c.slots) {
            ASSERT_NE(battle->units[slot], nullptr) << slot;
            // The bound is part of the match, so a draw with another bound, such as the 24 of a
            // breath period, is not taken for a counter.
            const plat::RandDraw counter = {999, battle->units[slot]->animCounter};
            // The position never moves back, so each counter has to turn up after the one before
            // it. If 4211 made slot 12 before 14, the search for 12 would start behind its draw
            // and, unless the same value came again, run to the end of the log.
            while (at < log.size() && !(log[at] == counter))
                ++at;
            EXPECT_LT(at, log.size()) << "slot " << slot << " not made after the slots before it";
            ++at;
        }
    }
}

// The forms other than the first: 206's third form in 1027, 7008's second in 121502 (a tenth of the rewards), 7003's
// second in 301101 to 301103 (level, experience and money from character 2's level).
TEST_F(EventBattleTest, EnemyFormsOfTheEventBattles) {
    constexpr int kLevel2 = 23;
    // The characters must exist and have their level before the set-up, because 7003 takes its
    // values from character 2 when it is made.
    party->CreateCharacters();
    ASSERT_NE(party->Character(2), nullptr);
    party->Character(2)->level = kLevel2;
    const struct {
        int battleId, slot, level;
        int64_t maxHp, exp, money; // -1: not checked
    } cases[] = {
        {1027, 14, 36, 1924, -1, -1},
        {121501, 14, -1, -1, 410, 305},
        {121502, 14, -1, -1, 41, 30},
        {301101, 14, kLevel2 + 3, -1, 4 * kLevel2, 5 * kLevel2},
        {301102, 12, kLevel2 + 3, -1, 4 * kLevel2, 5 * kLevel2},
        {301102, 16, kLevel2 + 3, -1, 4 * kLevel2, 5 * kLevel2},
        {301103, 14, kLevel2 + 3, -1, 4 * kLevel2, 5 * kLevel2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.battleId << " slot " << c.slot);
        battle->SetupEventBattle(c.battleId);
        ASSERT_NE(battle->units[c.slot], nullptr);
        const CUnit& u = *battle->units[c.slot];
        if (c.level >= 0) {
            EXPECT_EQ(u.level, c.level);
        }
        if (c.maxHp >= 0) {
            EXPECT_EQ(u.stats[STAT_MAX_HP], c.maxHp);
        }
        // Money has no check of its own: it is compared when exp is given, so a row has to fill in
        // both or neither.
        if (c.exp >= 0) {
            EXPECT_EQ(u.expReward, c.exp);
            EXPECT_EQ(u.moneyReward, c.money);
        }
    }
}

} // namespace
