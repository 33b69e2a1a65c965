// The enemy factory, the registry behind it, the fallback class 101 and summons.
#include "tests/battle/BattleFixture.h"

#include "enemies/EnemyRegistry.h"

#include <climits>
#include <string>
#include <vector>

namespace {

using battletest::BattleTest;
using battletest::Utf16le;

// The cases sit on both sides of each limit: 100 and 101, 10000 and 10001. 601 and 701 have no
// class of their own, so they also show that a unit built by the fallback carries the id asked for
// and not 101.
TEST_F(BattleTest, SpawnBuildsEveryIdFrom101To10000UnderItsOwnId) {
    struct Case {
        int enemyId;
        bool built;
    };
    const Case cases[] = {{0, false},  {-5, false},  {100, false},  {101, true},   {601, true},
                          {701, true}, {9999, true}, {10000, true}, {10001, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemyId);
        // Filled anew in each round, so that a null slot after a refused id means the old unit was
        // removed, not that the slot was empty from the start.
        Put(13, 102);
        battle->SpawnEnemy(13, c.enemyId, 1);
        if (!c.built) {
            EXPECT_EQ(battle->units[13], nullptr); // the old unit went all the same
            continue;
        }
        ASSERT_NE(battle->units[13], nullptr);
        EXPECT_EQ(battle->units[13]->unitId, c.enemyId);
        EXPECT_EQ(battle->units[13]->slot, 13);
        EXPECT_EQ(battle->units[13]->battle, battle);
        // Compares addresses, not text: the unit points into the battle's text table, so that
        // table has to outlive it and its entries must stay in place.
        EXPECT_EQ(battle->units[13]->name, &battle->texts[BATTLE_TEXT_ENEMY_NAME + c.enemyId]);
        EXPECT_EQ(battle->units[13]->fullName, battle->units[13]->name);
    }
}

// The gauge and the queued action belong to the slot, not to the unit in it. A caller that wants a
// fresh gauge has to reset it, as a summon does further down.
TEST_F(BattleTest, SpawnLeavesTheGaugeAndTheQueueAlone) {
    battle->gauges[14] = 1234;
    battle->QueueAction(10, 14, 0, 1);
    Put(14, 102);
    battle->SpawnEnemy(14, 101, 1);
    EXPECT_EQ(battle->gauges[14], 1234);
    EXPECT_EQ(battle->actionQueue[0].actorSlot, 14);
}

TEST(EnemyRegistryTest, FortyFiveIdsHaveAClassAndEveryOtherIdFallsBackTo101) {
    const int own[] = {101,  102,  103,  104,  105,  106,  107,  108,  109,  110,  111,  112,  113,  201,  202,
                       203,  204,  205,  206,  301,  302,  5011, 5012, 5013, 5014, 5021, 5997, 5998, 5999, 6011,
                       6012, 6013, 6021, 6022, 7001, 7003, 7005, 7006, 7008, 7009, 7015, 9996, 9997, 9998, 9999};
    int count = 0;
    // The count and the list work together: 45 distinct ids return 1 and the sum over the range is
    // 45, so no other id in it can have a class. A new enemy class needs both its id in the list
    // and a higher count.
    for (int id = -1; id <= ENEMY_ID_LAST + 1; ++id)
        count += HasOwnEnemyClass(id);
    EXPECT_EQ(count, 45);
    for (int id : own)
        EXPECT_EQ(HasOwnEnemyClass(id), 1) << id;
    for (int id : {100, 114, 601, 701, 7021, 10000})
        EXPECT_EQ(HasOwnEnemyClass(id), 0) << id;

    // Ids in range without a class share the function of class 101, while ids outside the range
    // get a null pointer that the caller has to check.
    EXPECT_EQ(FindEnemyFactory(601), &MakeEnemy_00101);
    EXPECT_EQ(FindEnemyFactory(10000), &MakeEnemy_00101);
    for (int id : {-1, 0, 100, 10001})
        EXPECT_EQ(FindEnemyFactory(id), nullptr) << id;
}

// ---- Class 101, also the fallback class

class Enemy101Test : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        std::u16string names;
        for (int line = 1; line <= 150; ++line)
            names += (line == 101 ? u"Mudling" : line == 150 ? u"Bog hound" : u"-") + std::u16string(u"\n");
        testsupport::WriteBytes("Content/txt1/JP/Enemy.tsv", Utf16le(names));
        const std::string png = battletest::OnePixelPng();
        // Images exist for id 150 alone, one file for each of the three handles checked below. Id
        // 101 has none, which the missing image check relies on.
        for (const char* suffix : {"", "T", "S"})
            testsupport::WriteBytes(std::string("Content/img1/Enemy/00150") + suffix + ".png", png);
        // Built after the files are written, so that anything loaded during construction finds
        // them.
        world.BuildSystem();
        world.BuildObjects();
        battle = world.battle.get();
    }
    static bool Loaded(int image) {
        int w = 0, h = 0;
        return plat::GetImageSize(image, &w, &h) == 0;
    }

    // Declared before the world, so it is constructed first and destroyed last: the folder is
    // there for as long as the world lives.
    testsupport::ScopedWorkDir dir{"enemy_101"};
    app::World world;
    CBattle* battle = nullptr;
};

TEST_F(Enemy101Test, AnIdWithoutAClassGetsClass101ValuesWithItsOwnNameAndImages) {
    battle->SpawnEnemy(12, 150, 1);
    const CUnit& u = *battle->units[12];
    EXPECT_EQ(*u.name, u"Bog hound");
    EXPECT_TRUE(Loaded(u.sprite));
    EXPECT_TRUE(Loaded(u.trapez));
    EXPECT_TRUE(Loaded(u.standS));
    EXPECT_EQ(u.unitClass, UNIT_CLASS_NORMAL);
    EXPECT_EQ(u.level, 1);
    EXPECT_EQ(u.hp, 48);
    // Compared as one vector, so a failure prints the whole row and a change of STAT_COUNT fails
    // as well. The 66 at index 14 is the fifth element resistance, since the resistances start at
    // index 10.
    const std::vector<int64_t> stats(u.stats, u.stats + STAT_COUNT);
    const std::vector<int64_t> expected = {48,  0,   0, 70, 52, 7, 52, 44, 92, 0, 100, 100, 100, 100, 66, 100, 100,
                                           100, 100, 0, 0,  50, 0, 0,  0,  0,  0, 0,   0,   0,   0,   33, 33};
    EXPECT_EQ(stats, expected);
    EXPECT_EQ(u.expReward, 1);
    EXPECT_EQ(u.moneyReward, 2);
    const int drops[6][2] = {{559, 640}, {506, 480}, {1, 480}, {2, 120}, {39, 880}, {0, 0}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(u.drops[i].itemId, drops[i][0]) << i;
        EXPECT_EQ(u.drops[i].rate, drops[i][1]) << i;
    }
    EXPECT_EQ(u.tags[1] + u.tags[13], 2);
    // No seed is set here, so just the range can be checked: 24060 plus a draw from 0 to 24.
    EXPECT_GE(u.breathAnim, 24060);
    EXPECT_LE(u.breathAnim, 24084);
    EXPECT_EQ(u.shadowScale, 1.5);
    EXPECT_EQ(u.silhouetteAlpha, 0.33);
    EXPECT_EQ(u.bobAnim + u.swayAnim, 0);

    // Its own class under its own id, without images in this folder.
    battle->SpawnEnemy(13, 101, 1);
    EXPECT_EQ(*battle->units[13]->name, u"Mudling");
    EXPECT_EQ(battle->units[13]->sprite, -1);
}

TEST_F(Enemy101Test, VariantZeroHasNoStatsNoRewardsAndNoImages) {
    battle->SpawnEnemy(12, 150, 0);
    const CUnit& u = *battle->units[12];
    EXPECT_EQ(u.level, 1);
    EXPECT_EQ(u.hp + u.stats[STAT_MAX_HP] + u.stats[STAT_ATK] + u.expReward + u.moneyReward, 0);
    EXPECT_EQ(u.stats[STAT_ELEMENT_RESIST_FIRST + 4], 66); // resistances and drops all the same
    EXPECT_EQ(u.drops[0].itemId, 559);
    // The files for 150 do exist in this folder, so 0 means no image was taken; a missing file
    // gives -1 instead, as for id 101 above.
    EXPECT_EQ(u.sprite, 0);
}

// Makes the two draws by hand, seeds again and lets the constructor repeat them. This holds while
// they are the first two draws of a spawn, in this order; a new draw before them shifts both
// values.
TEST_F(Enemy101Test, TheBreathPeriodIsDrawnAtConstructionAfterTheAnimationCounter) {
    plat::SeedRand(5);
    const int counter = plat::Rand(999);
    const int breath = plat::Rand(24);
    plat::SeedRand(5);
    battle->SpawnEnemy(12, 101, 1);
    EXPECT_EQ(battle->units[12]->animCounter, counter);
    EXPECT_EQ(battle->units[12]->breathAnim, 24060 + breath);
}

TEST_F(BattleTest, Class101AlwaysQueuesItsBasicAttackAtTheFrontRow) {
    Put(0, 1);
    battle->SpawnEnemy(15, 101, 1);
    CUnit& enemy = *battle->units[15];
    // Nothing runs the queue between the calls, so each decision is appended and turn n lands at
    // index n.
    for (int turn = 0; turn < 20; ++turn)
        enemy.DecideAction();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(battle->actionQueue[i].spellId, SPELL_ATTACK);
        EXPECT_EQ(battle->actionQueue[i].actorSlot, 15);
        EXPECT_EQ(battle->actionQueue[i].targetSlot, 0);
        EXPECT_EQ(battle->actionQueue[i].param, 1);
    }
    // MAG above ATK makes the basic attack the magic one.
    enemy.stats[STAT_MAG] = 500;
    enemy.DecideAction();
    EXPECT_EQ(battle->actionQueue[20].spellId, SPELL_MAGIC_ATTACK);
}

// ---- Stat rows by variant

// A row whose every number is n, so the row that applied shows in any field.
constexpr EnemyStatsRow Row(int n) {
    return {.level = n,
            .maxHp = n,
            .atk = n,
            .def = n,
            .mag = n,
            .mnd = n,
            .spd = n,
            .acc = n,
            .eva = n,
            .exp = n,
            .money = n};
}

TEST(EnemyVariantStatsTest, TheFirstRowThatHoldsTheVariantAppliesAndNoneKeepsTheBaseValues) {
    testsupport::EnsurePlatform();
    // Order matters: variant 2 fits the first two rows and gets 20 because its row comes first;
    // swapped, it would get 10. The array is static because the check below needs its address in a
    // constant expression.
    static constexpr EnemyVariantStats kRows[] = {
        {.when = VariantIs(2), .stats = Row(20)},
        {.when = VariantAtLeast(1), .stats = Row(10)},
        {.when = VariantAtMost(-1), .stats = Row(30)},
    };
    static_assert(StatsForVariant(kRows, 2) == &kRows[0].stats, "usable in constant expressions");
    struct Case {
        int variant;
        int value; // 0: no row
    };
    const Case cases[] = {{2, 20}, {1, 10}, {3, 10}, {INT_MAX, 10}, {0, 0}, {-1, 30}, {INT_MIN, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        const EnemyStatsRow* row = StatsForVariant(kRows, c.variant);
        EXPECT_EQ(row ? row->level : 0, c.value);
        CUnit u;
        SetVariantStats(u, kRows, c.variant);
        EXPECT_EQ(u.level, c.value == 0 ? 1 : c.value);
        EXPECT_EQ(u.hp, c.value);
        const std::vector<int64_t> stats(u.stats, u.stats + STAT_ELEMENT_RESIST_FIRST);
        const int64_t v = c.value;
        // Indexes 1 and 2 are not filled by a row and stay 0, and level is the one field whose
        // base value is 1.
        EXPECT_EQ(stats, (std::vector<int64_t>{v, 0, 0, v, v, v, v, v, v, v}));
        EXPECT_EQ(u.expReward + u.moneyReward, 2 * v);
    }
}

// ---- Summons

TEST_F(BattleTest, SummonTakesTheLowestEmptySlotBeforeAnyPlaceholder) {
    struct Case {
        std::vector<int> before; // ids of slots 12..16, 0 empty
        int slot;
        std::vector<int> after;
    };
    // An empty slot wins even over a placeholder in a lower slot: with 9999 in 12 and 13 empty, 13
    // is taken. With none empty, the lowest placeholder goes. The last two rows fix the limit:
    // 9950 can be replaced, 9949 cannot.
    const Case cases[] = {
        {{9999, 0, 102, 0, 0}, 13, {9999, 7009, 102, 0, 0}},
        {{0, 0, 0, 0, 0}, 12, {7009, 0, 0, 0, 0}},
        {{102, 9997, 102, 9996, 102}, 13, {102, 7009, 102, 9996, 102}},
        {{102, 102, 102, 102, 9950}, 16, {102, 102, 102, 102, 7009}},
        {{102, 102, 102, 102, 9949}, -1, {102, 102, 102, 102, 9949}}, // five real enemies refuse
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        Clear();
        for (int i = 0; i < 5; ++i) {
            battle->gauges[SLOT_ENEMY_FIRST + i] = 6000;
            if (c.before[i] != 0) Put(SLOT_ENEMY_FIRST + i, c.before[i]);
        }
        // Kept to compare identity, since a rebuilt unit could have the same id. It is null when
        // slot 12 is empty, and it is not compared when the summon takes slot 12.
        const CUnit* untouched = battle->units[12].get();
        EXPECT_EQ(battle->SummonEnemy(7009, 1), c.slot);
        EXPECT_EQ(EnemyIds(), c.after);
        // A refusal gives -1, which matches no slot, so all five gauges must then still be 6000.
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
            EXPECT_EQ(battle->gauges[slot], slot == c.slot ? 0 : 6000) << slot;
        if (c.slot != 12) {
            EXPECT_EQ(battle->units[12].get(), untouched);
        }
    }
}

// A summoned 7009 counts as a real enemy at once, so the fourth call finds neither an empty slot
// nor a placeholder.
TEST_F(BattleTest, FourSummonsInARowFillTheThreeFreeSlotsAndThenRefuse) {
    Put(13, 7008);
    Put(15, 102);
    EXPECT_EQ(battle->SummonEnemy(7009, 1), 12);
    EXPECT_EQ(battle->SummonEnemy(7009, 1), 14);
    EXPECT_EQ(battle->SummonEnemy(7009, 1), 16);
    EXPECT_EQ(battle->SummonEnemy(7009, 1), -1);
    EXPECT_EQ(EnemyIds(), (std::vector<int>{7009, 7008, 7009, 102, 7009}));
}

} // namespace
