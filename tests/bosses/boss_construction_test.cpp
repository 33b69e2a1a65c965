// Construction of the bosses and their companions: unit class, tags, drawing values, stats by variant,
// resistances, drops and images; the second form of boss 7003 as a mirror of character 2.
#include "tests/bosses/BossFixture.h"

#include "enemies/EnemyRegistry.h"

#include <cstdint>
#include <vector>

namespace {

using bosstest::BossTest;

// Stats by variant, in the order the tables write them: level, HP, ATK, DEF, MAG, MND, SPD, ACC, EVA, experience,
// money.
struct StatsRow {
    int level;
    int64_t hp, atk, def, mag, mnd, spd;
    int acc, eva, exp, money;
};
constexpr StatsRow kNoRow = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Resistances, in the order the tables write them: E1..E8, None, A10..A16, L-ATK, L-DEF, L-MAG, L-MND, L-SPD, L-ACC,
// L-EVA.
using ResistRow = std::vector<int64_t>;

// clang-format off
const ResistRow k7001Resists = {59, 339, 169, 169, 139, 139, 69, 79, 100, 9, 39, 99, 39, 9, 99, 9, 9, 9, 9, 9, 199, 9, 9};
const ResistRow k7003MirrorResists = {100, 100, 100, 100, 100, 50, 254, 100, 100, 66, 0, 0, 22, 132, 22, 0, 22, 22, 22, 22, 0, 22, 22};
const ResistRow k7003Resists = {100, 100, 100, 100, 177, 64, 254, 100, 100, 66, 0, 0, 22, 132, 22, 0, 22, 22, 22, 22, 0, 22, 22};
const ResistRow k7005Resists = {100, 64, 100, 48, 177, 76, 254, 76, 100, 66, 0, 0, 33, 132, 33, 0, 33, 33, 33, 33, 33, 33, 33};
const ResistRow k7006Resists = {100, 66, 66, 166, 166, 266, 166, 66, 100, 66, 66, 66, 66, 66, 0, 66, 0, 0, 33, 33, 0, 166, 0};
const ResistRow k7008Resists = {128, 60, 128, 128, 80, 266, 70, 100, 100, 48, 0, 0, 0, 48, 24, 48, 12, 12, 12, 12, 0, 0, 0};
const ResistRow k7009Resists = {100, 66, 50, 266, 266, 266, 266, 50, 100, 66, 66, 66, 66, 66, 0, 66, 0, 0, 33, 33, 0, 0, 0};
const ResistRow k7015Resists = {75, 125, 75, 66, 150, 125, 175, 100, 100, 24, 0, 0, 72, 24, 0, 144, 0, 0, 0, 0, 0, 44, 0};

// Drops: {item, rate} in entry order.
using DropRow = std::vector<std::pair<int, int>>;
const DropRow k7001Drops = {{514, 2000}, {39, 4800}, {30, 2400}, {11, 1200}, {80, 600}};
const DropRow k7003Drops = {{514, 2400}, {65, 4800}, {45, 2400}, {69, 1200}, {27, 600}};
const DropRow k7005Drops = {{514, 2800}, {56, 4800}, {64, 2400}, {59, 1200}, {79, 600}};
const DropRow k7008Drops = {{514, 3200}, {64, 4800}, {26, 2400}, {77, 1200}, {11, 600}};
const DropRow k7015Drops = {{514, 3600}, {21, 4800}, {6, 2400}, {81, 1200}, {93, 600}};
const DropRow kNoDrops = {};

// Character 2's record for the mirror: level 30, HP 1234, ATK 567, DEF 345, MAG 289, MND 411, SPD 157.
// HP (567 x 4 / 10) x 480 / 100 = 226 x 480 / 100 = 1084; ATK (1234 / 5 + 345 / 2) x 76 / 100 = 418 x 76 / 100 = 317;
// MAG (246 + 411 / 2) x 76 / 100 = 451 x 76 / 100 = 342; DEF 567 x 120 / 100 = 680; MND 289 x 120 / 100 = 346;
// SPD 157 x 88 / 100 = 138; level 33, experience 4 x 30, money 5 x 30.
constexpr StatsRow k7003Mirror = {33, 1084, 317, 680, 342, 346, 138, 96, 0, 120, 150};
// clang-format on

struct Case {
    int id;
    int variant;
    int unitClass;
    std::vector<int> tags;
    StatsRow stats;
    const ResistRow& resists;
    const DropRow& drops;
};

// clang-format off
const Case kCases[] = {
    {7001, 1, UNIT_CLASS_BOSS, {5, 12, 13}, {3, 2199, 119, 99, 69, 9, 119, 99, 0, 39, 39}, k7001Resists, k7001Drops},
    {7001, 4, UNIT_CLASS_BOSS, {5, 12, 13}, {3, 2199, 119, 99, 69, 9, 119, 99, 0, 39, 39}, k7001Resists, k7001Drops},
    {7001, 0, UNIT_CLASS_BOSS, {5, 12, 13}, kNoRow, k7001Resists, k7001Drops},
    {7003, 1, UNIT_CLASS_BOSS, {11, 12}, {7, 2840, 184, 84, 36, 152, 134, 96, 0, 77, 118}, k7003Resists, k7003Drops},
    {7003, 2, UNIT_CLASS_BOSS, {11, 12}, k7003Mirror, k7003MirrorResists, k7003Drops},
    {7003, 3, UNIT_CLASS_BOSS, {11, 12}, {7, 2840, 184, 84, 36, 152, 134, 96, 0, 77, 118}, k7003Resists, k7003Drops},
    {7003, 0, UNIT_CLASS_BOSS, {11, 12}, kNoRow, k7003Resists, k7003Drops},
    {7005, 1, UNIT_CLASS_BOSS, {11, 12}, {10, 4966, 54, 280, 234, 94, 120, 108, 0, 138, 192}, k7005Resists, k7005Drops},
    {7006, 1, UNIT_CLASS_NORMAL, {11, 12}, {7, 770, 399, 20, 399, 201, 44, 88, 4, 0, 0}, k7006Resists, kNoDrops},
    {7008, 1, UNIT_CLASS_BOSS, {1, 4, 11, 12}, {16, 10592, 498, 344, 367, 516, 216, 94, 0, 410, 305}, k7008Resists, k7008Drops},
    {7008, 2, UNIT_CLASS_BOSS, {1, 4, 11, 12}, {16, 10592, 498, 344, 367, 516, 216, 94, 0, 41, 30}, k7008Resists, k7008Drops},
    {7008, 3, UNIT_CLASS_BOSS, {1, 4, 11, 12}, kNoRow, k7008Resists, k7008Drops},
    {7009, 1, UNIT_CLASS_NORMAL, {11, 12}, {10, 977, 256, 144, 256, 288, 88, 88, 4, 0, 0}, k7009Resists, kNoDrops},
    {7009, 0, UNIT_CLASS_NORMAL, {11, 12}, {10, 977, 256, 144, 256, 288, 88, 88, 4, 0, 0}, k7009Resists, kNoDrops},
    {7009, 2, UNIT_CLASS_NORMAL, {11, 12}, kNoRow, k7009Resists, kNoDrops},
    {7015, 1, UNIT_CLASS_BOSS, {0, 11, 12}, {25, 24332, 320, 1080, 640, 564, 444, 98, 2, 626, 560}, k7015Resists, k7015Drops},
    {7015, 2, UNIT_CLASS_BOSS, {0, 11, 12}, kNoRow, k7015Resists, k7015Drops},
};
// clang-format on

bool Loaded(int image) {
    int w = 0, h = 0;
    return plat::GetImageSize(image, &w, &h) == 0;
}

TEST_F(BossTest, EveryBossAndCompanionIsBuiltByItsOwnClassFromItsRowsForEachVariant) {
    CCharacter& second = Character(2);
    second.level = 30;
    second.stats[STAT_MAX_HP] = 1234;
    second.stats[STAT_ATK] = 567;
    second.stats[STAT_DEF] = 345;
    second.stats[STAT_MAG] = 289;
    second.stats[STAT_MND] = 411;
    second.stats[STAT_SPD] = 157;

    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "enemy " << c.id << " variant " << c.variant);
        EXPECT_EQ(HasOwnEnemyClass(c.id), 1);
        const CUnit& u = Spawn(14, c.id, c.variant);
        EXPECT_EQ(u.unitId, c.id);
        EXPECT_EQ(u.slot, 14);
        EXPECT_EQ(u.name, &battle->texts[BATTLE_TEXT_ENEMY_NAME + c.id]);
        EXPECT_EQ(u.unitClass, c.unitClass);

        std::vector<int> tags;
        for (int j = 0; j < 14; ++j) {
            EXPECT_TRUE(u.tags[j] == 0 || u.tags[j] == 1) << "tag " << j;
            if (u.tags[j] == 1) tags.push_back(j);
        }
        EXPECT_EQ(tags, c.tags);

        // No animation of their own (the screen's default pulse), shadow 1.0, no silhouette, no preset buffs.
        EXPECT_EQ(u.breathAnim + u.bobAnim + u.swayAnim + u.glowBlend + u.glowAlphaRange, 0);
        EXPECT_EQ(u.shadowScale, 1.0);
        EXPECT_EQ(u.silhouetteAlpha, 0.0);
        int setBuffs = 0;
        for (const UnitBuff& buff : u.buffs)
            setBuffs += buff.value != 0 || buff.turns != 0 || buff.aux != 0;
        EXPECT_EQ(setBuffs, 0);

        const StatsRow& s = c.stats;
        EXPECT_EQ(u.level, s.level);
        EXPECT_EQ(u.hp, s.hp);
        std::vector<int64_t> stats(u.stats, u.stats + STAT_COUNT);
        std::vector<int64_t> expected = {s.hp, 0, 0, s.atk, s.def, s.mag, s.mnd, s.spd, s.acc, s.eva};
        expected.insert(expected.end(), c.resists.begin(), c.resists.end());
        EXPECT_EQ(stats, expected);
        EXPECT_EQ(u.expReward, s.exp);
        EXPECT_EQ(u.moneyReward, s.money);

        DropRow drops;
        for (const UnitDrop& drop : u.drops)
            if (drop.itemId != 0 || drop.rate != 0) drops.emplace_back(drop.itemId, drop.rate);
        EXPECT_EQ(drops, c.drops);

        // Images from Content/img1/Enemy/<id>.png, <id>T.png and <id>S.png, except with variant 0.
        for (int image : {u.sprite, u.trapez, u.standS}) {
            if (c.variant == 0) {
                EXPECT_EQ(image, 0);
            } else {
                EXPECT_TRUE(Loaded(image));
            }
        }
        for (int slot = 0; slot < 100; ++slot)
            EXPECT_EQ(u.aiCounters[slot], 0) << "counter " << slot;
    }
}

TEST_F(BossTest, TheMirrorOfCharacterTwoTruncatesEveryStepTowardZero) {
    struct Mirror {
        int level;
        int64_t hp, atk, def, mag, mnd, spd;
        StatsRow expected;
    };
    // clang-format off
    const Mirror mirrors[] = {
        {30, 1234, 567, 345, 289, 411, 157, k7003Mirror},
        // Every division rounds toward zero: -52 / 10 = -5, -7 / 5 = -1, -3 / 2 = -1, -152 / 100 = -1, ...
        {1, -7, -13, -3, -1, -5, -9, {4, -24, -1, -15, -2, -1, -7, 96, 0, 4, 5}},
        // A fresh record: everything 0 but the level.
        {1, 0, 0, 0, 0, 0, 0, {4, 0, 0, 0, 0, 0, 0, 96, 0, 4, 5}},
        // Each step truncates before the next: (9 x 4 / 10) x 480 / 100 = 3 x 480 / 100 = 14, not 9 x 4 x 480 / 1000 = 17.
        {99, 9, 9, 9, 9, 9, 9, {102, 14, 3, 10, 3, 10, 7, 96, 0, 396, 495}},
        // A strong character's stats go past an int and are kept whole.
        {20000000, 10000000000, 2000000000, 4000000000, 3000000000, 4000000000, 3000000000,
         {20000003, 3840000000, 3040000000, 2400000000, 3040000000, 3600000000, 2640000000, 96, 0, 80000000, 100000000}},
        // Stats at the ends of the 64-bit range: a product past it stops at the end, the rest are exact.
        {20000000, INT64_MIN, INT64_MAX, INT64_MIN, INT64_MAX, INT64_MIN, INT64_MAX,
         {20000003, INT64_MAX, -4906833923606740729, INT64_MAX, -4906833923606740729, INT64_MAX, 8116567392432202710,
          96, 0, 80000000, 100000000}},
    };
    // clang-format on
    for (const Mirror& m : mirrors) {
        SCOPED_TRACE(testing::Message() << "level " << m.level << " ATK " << m.atk);
        CCharacter& second = Character(2);
        second.level = m.level;
        second.stats[STAT_MAX_HP] = m.hp;
        second.stats[STAT_ATK] = m.atk;
        second.stats[STAT_DEF] = m.def;
        second.stats[STAT_MAG] = m.mag;
        second.stats[STAT_MND] = m.mnd;
        second.stats[STAT_SPD] = m.spd;
        const CUnit& u = Spawn(12, 7003, 2);
        const StatsRow& e = m.expected;
        EXPECT_EQ(u.level, e.level);
        EXPECT_EQ(u.hp, e.hp);
        const std::vector<int64_t> stats(u.stats, u.stats + STAT_ELEMENT_RESIST_FIRST);
        EXPECT_EQ(stats, (std::vector<int64_t>{e.hp, 0, 0, e.atk, e.def, e.mag, e.mnd, e.spd, e.acc, e.eva}));
        EXPECT_EQ(u.expReward, e.exp);
        EXPECT_EQ(u.moneyReward, e.money);
    }
}

TEST_F(BossTest, TheCompanionsThatBossesSummonAreNormalUnitsWithoutRewards) {
    for (int id : {7006, 7009}) {
        SCOPED_TRACE(id);
        const int slot = battle->SummonEnemy(id, 1);
        ASSERT_GE(slot, SLOT_ENEMY_FIRST);
        const CUnit& u = *battle->units[slot];
        EXPECT_EQ(u.unitClass, UNIT_CLASS_NORMAL);
        EXPECT_EQ(u.expReward + u.moneyReward, 0);
        EXPECT_EQ(u.drops[0].itemId, 0);
        EXPECT_EQ(battle->gauges[slot], 0);
    }
}

} // namespace
