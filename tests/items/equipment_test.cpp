// Equipment effects on a record: bonuses scaled by the upgrade level, effects unlocked by levels and SP slots, the
// special-effect types that also raise stats, and an item applied a second time (the slot skills).
#include "app/World.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {

class EquipmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        items = world.itemData.get();
        record = world.party->Character(kCharacter);
        ASSERT_NE(record, nullptr);
        Clear(*record);
    }

    // Everything the equipment operations add to, at zero.
    static void Clear(CCharacter& c) {
        std::fill(std::begin(c.stats), std::end(c.stats), 0);
        std::fill(std::begin(c.statPercent), std::end(c.statPercent), 0);
        std::fill(std::begin(c.bases), std::end(c.bases), 0);
        std::fill(std::begin(c.specialEffects), std::end(c.specialEffects), 0);
        c.hpRegen = c.mpRegen = 0;
    }

    static constexpr int kCharacter = 4;
    testsupport::ScopedWorkDir dir{"item-equipment"};
    app::World world;
    CItemData* items = nullptr;
    CCharacter* record = nullptr;
};

std::vector<int64_t> Values(const int64_t* first, int count) {
    return std::vector<int64_t>(first, first + count);
}

TEST_F(EquipmentTest, ScaledRowGrowsByThePercentPerLevelAndTruncatesTowardZero) {
    const int id = 40;
    subEquipLevelPercent[id] = 5;
    subEquipStats[id][STAT_ATK] = 10;
    subEquipStats[id][STAT_ACC] = -7;
    subEquipRegen[id][1] = 3;
    const struct { int level, atk, acc, mpRegen; } cases[] = {{0, 10, -7, 3}, {4, 12, -8, 3}, {10, 15, -10, 4}};
    for (const auto& c : cases) {
        items->MakeScaledSubEquipRow(id, c.level);
        EXPECT_EQ(subEquipStats[0][STAT_ATK], c.atk) << c.level;
        EXPECT_EQ(subEquipStats[0][STAT_ACC], c.acc) << c.level;
        EXPECT_EQ(subEquipRegen[0][1], c.mpRegen) << c.level;
    }
    // Large file values saturate instead of overflowing.
    subEquipLevelPercent[id] = 1 << 30;
    subEquipStats[id][STAT_DEF] = 1 << 30;
    items->MakeScaledSubEquipRow(id, 10);
    EXPECT_EQ(subEquipStats[0][STAT_DEF], INT_MAX);
}

TEST_F(EquipmentTest, ScaledRowCopiesTheItemsTextsAndValueIntoTheScratchEntries) {
    items->text.Set(41, u"Amulet");
    items->text.Set(ITEM_TEXT_DESCRIPTION + 41, u"Shiny");
    itemValue[41] = 777;
    items->MakeScaledSubEquipRow(41, 0);
    EXPECT_EQ(items->text[0], u"Amulet");
    EXPECT_EQ(items->text[ITEM_TEXT_DESCRIPTION], u"Shiny");
    EXPECT_EQ(itemValue[0], 777);
    for (int id : {0, 141, -3})
        items->MakeScaledSubEquipRow(id, 1);
    EXPECT_EQ(items->text[0], u"Amulet");
    EXPECT_EQ(itemValue[0], 777);
}

TEST_F(EquipmentTest, SubEquipAddsPercentStatsFlatStatsRegenAndTheEffectsOfItsLevel) {
    const int id = 42;
    subEquipStats[id][STAT_MAX_HP] = 10;
    subEquipStats[id][STAT_SPD] = 4;
    subEquipStats[id][STAT_MAX_MP] = 10;
    subEquipStats[id][20] = 6;
    subEquipRegen[id][0] = 2;
    subEquipEffects[id][0] = 150 * 1000 + 1;
    subEquipEffects[id][1] = 151 * 1000 + 2;
    subEquipEffects[id][2] = 152 * 1000 + 3;

    subEquipLevel[id] = 0;
    items->ApplySubEquip(kCharacter, id);
    EXPECT_EQ(record->statPercent[STAT_MAX_HP], 10);
    EXPECT_EQ(record->statPercent[STAT_SPD], 4);
    EXPECT_EQ(record->stats[STAT_MAX_HP], 0);
    EXPECT_EQ(record->stats[STAT_MAX_MP], 10);
    EXPECT_EQ(record->statPercent[STAT_MAX_MP], 0);
    EXPECT_EQ(record->stats[20], 6);
    EXPECT_EQ(record->hpRegen, 2);

    const struct {
        int level;
        int effects[3];
    } unlocks[] = {{2, {0, 0, 0}}, {3, {1, 0, 0}}, {5, {1, 0, 0}}, {6, {1, 2, 0}}, {9, {1, 2, 0}}, {10, {1, 2, 3}}};
    for (const auto& u : unlocks) {
        Clear(*record);
        subEquipLevel[id] = u.level;
        items->ApplySubEquip(kCharacter, id);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(record->specialEffects[150 + k], u.effects[k]) << u.level;
    }

    Clear(*record);
    for (int bad : {0, 141})
        items->ApplySubEquip(kCharacter, bad);
    for (int bad : {-1, 100})
        items->ApplySubEquip(bad, id);
    EXPECT_EQ(Values(record->statPercent, CHARACTER_STAT_COUNT), std::vector<int64_t>(CHARACTER_STAT_COUNT, 0));
}

TEST_F(EquipmentTest, MainWeaponAppliesOnlyFilledSlotsBelowItsGrade) {
    record->spSlots[0] = 5010;  // type 5, value 10
    record->spSlots[1] = 1000;  // empty
    record->spSlots[2] = 21004; // beyond grade 2
    record->weaponGrade = 2;
    items->ApplyMainWeaponEffects(kCharacter);
    EXPECT_EQ(record->specialEffects[5], 10);
    EXPECT_EQ(record->bases[2], 10);
    EXPECT_EQ(record->specialEffects[1], 0);
    EXPECT_EQ(record->specialEffects[21], 0);

    for (int grade : {-1, 11}) {
        Clear(*record);
        record->weaponGrade = grade;
        items->ApplyMainWeaponEffects(kCharacter);
        EXPECT_EQ(record->specialEffects[5], 0) << grade;
    }
}

// What one special effect of value 5 adds besides its own total.
struct EffectCase {
    int type;
    std::vector<int> bases; // indices of CCharacter::bases
    std::vector<int> stats; // StatIds
    int hpRegen, mpRegen;
};

TEST_F(EquipmentTest, StatLikeEffectTypesAlsoRaiseTheirFields) {
    const std::vector<EffectCase> cases = {
        {1, {0}, {}, 0, 0},
        {2, {}, {1}, 0, 0},
        {3, {}, {2}, 0, 0},
        {4, {1}, {}, 0, 0},
        {8, {5}, {}, 0, 0},
        {9, {}, {8}, 0, 0},
        {10, {}, {9}, 0, 0},
        {11, {0}, {1, 2}, 0, 0},
        {12, {1, 2}, {}, 0, 0},
        {13, {3, 4}, {}, 0, 0},
        {14, {1, 3}, {}, 0, 0},
        {15, {2, 4}, {}, 0, 0},
        {16, {0, 1, 2}, {}, 0, 0},
        {17, {3, 4, 5}, {}, 0, 0},
        {18, {5}, {8, 9}, 0, 0},
        {19, {1, 2, 3, 4, 5}, {}, 0, 0},
        {20, {1, 2, 3, 4, 5}, {8, 9}, 0, 0},
        {21, {}, {}, 5, 0},
        {22, {}, {}, 0, 5},
        {34, {}, {10}, 0, 0},
        {41, {}, {17}, 0, 0},
        {42, {}, {10, 11, 12, 13}, 0, 0},
        {43, {}, {14, 15, 16, 17}, 0, 0},
        {44, {}, {10, 11, 12, 13, 14, 15, 16, 17}, 0, 0},
        {56, {}, {19, 20}, 0, 0},
        {57, {}, {21, 22}, 0, 0},
        {58, {}, {23, 24}, 0, 0},
        {59, {}, {25, 26}, 0, 0},
        {60, {}, {19, 20, 21, 22}, 0, 0},
        {61, {}, {23, 24, 25, 26}, 0, 0},
        {62, {}, {19, 20, 21, 22, 23, 24, 25, 26}, 0, 0},
        // Totals only.
        {23, {}, {}, 0, 0},
        {33, {}, {}, 0, 0},
        {45, {}, {}, 0, 0},
        {55, {}, {}, 0, 0},
        {63, {}, {}, 0, 0},
        {200, {}, {}, 0, 0},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.type);
        Clear(*record);
        items->ApplySpecialEffect(kCharacter, c.type, 5);
        std::vector<int64_t> bases(6, 0), stats(CHARACTER_STAT_COUNT, 0);
        for (int b : c.bases)
            bases[b] = 5;
        for (int s : c.stats)
            stats[s] = 5;
        EXPECT_EQ(record->specialEffects[c.type], 5);
        EXPECT_EQ(Values(record->bases, 6), bases);
        EXPECT_EQ(Values(record->stats, CHARACTER_STAT_COUNT), stats);
        EXPECT_EQ(Values(record->statPercent, CHARACTER_STAT_COUNT), std::vector<int64_t>(CHARACTER_STAT_COUNT, 0));
        EXPECT_EQ(record->hpRegen, c.hpRegen);
        EXPECT_EQ(record->mpRegen, c.mpRegen);
    }

    // Type 0, types above 200 and numbers outside 0..99 change nothing at all.
    Clear(*record);
    items->ApplySpecialEffect(kCharacter, 0, 5);
    items->ApplySpecialEffect(kCharacter, 201, 5);
    items->ApplySpecialEffect(kCharacter, -3, 5);
    items->ApplySpecialEffect(100, 1, 5);
    EXPECT_TRUE(std::all_of(std::begin(record->specialEffects), std::end(record->specialEffects),
                            [](int v) { return v == 0; }));
    EXPECT_EQ(Values(record->bases, 6), std::vector<int64_t>(6, 0));
}

TEST_F(EquipmentTest, AnItemAppliedTwiceAsBySlotSkillsCountsEverythingTwice) {
    const int id = 43;
    subEquipLevelPercent[id] = 10;
    subEquipStats[id][STAT_ACC] = 7;
    subEquipStats[id][STAT_MAG] = 3;
    subEquipRegen[id][0] = 1;
    subEquipEffects[id][0] = 120 * 1000 + 4;
    subEquipEffects[id][1] = 6 * 1000 + 9;
    subEquipLevel[id] = 6;
    for (int times = 1; times <= 2; ++times) {
        items->ApplySubEquip(kCharacter, id);
        EXPECT_EQ(record->stats[STAT_ACC], 11 * times);
        EXPECT_EQ(record->statPercent[STAT_MAG], 4 * times);
        EXPECT_EQ(record->hpRegen, 1 * times);
        EXPECT_EQ(record->specialEffects[120], 4 * times);
        EXPECT_EQ(record->specialEffects[6], 9 * times);
        EXPECT_EQ(record->bases[3], 9 * times);
    }
}

} // namespace
