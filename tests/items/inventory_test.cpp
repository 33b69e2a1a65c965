// Inventory operations: adding items and money, the craft checks and crafting, main-weapon grades, the two upgrade
// routes level by level, and prices.
#include "app/World.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// The eleven objects on empty content: every item table starts at zero.
class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        items = world.itemData.get();
        party = world.party.get();
    }

    // Holds `count` of an item that the player has seen.
    static void Hold(int id, int count) {
        itemCount[id] = count;
        itemSeen[id] = 1;
    }

    testsupport::ScopedWorkDir dir{"item-inventory"};
    app::World world;
    CItemData* items = nullptr;
    CParty* party = nullptr;
};

TEST_F(InventoryTest, AddItemCountsItemsAndMarksThemSeenWhileIdZeroIsHeldMoneyOnly) {
    party->money = 100;
    party->totalMoney = 100;
    items->AddItem(0, 500);
    EXPECT_EQ(party->money, 600);
    EXPECT_EQ(party->totalMoney, 100);

    items->AddItem(520, 0);
    EXPECT_EQ(itemSeen[520], 1);
    EXPECT_EQ(itemCount[520], 0);
    items->AddItem(520, 3);
    items->AddItem(520, 2);
    EXPECT_EQ(itemCount[520], 5);

    for (int id : {-1, 1201, INT_MAX})
        items->AddItem(id, 1); // ignored, nothing to check but the sanitizers
    itemCount[600] = INT_MAX - 1;
    items->AddItem(600, 5);
    EXPECT_EQ(itemCount[600], INT_MAX);
}

TEST_F(InventoryTest, CraftStatesPutStockBeforeKnowledge) {
    struct Ingredient {
        int id, count, seen;
    };
    const struct {
        const char* name;
        std::vector<int> recipe;
        std::vector<Ingredient> held;
        int state;
    } cases[] = {
        {"no first entry", {0, 50101, 0, 0}, {{501, 5, 1}}, CRAFT_NO_RECIPE},
        {"all in stock", {50102, 50203, 0, 0}, {{501, 2, 1}, {502, 3, 1}}, CRAFT_READY},
        {"in stock though never marked seen", {50102, 0, 0, 0}, {{501, 2, 0}}, CRAFT_READY},
        {"seen but short", {50102, 50203, 0, 0}, {{501, 2, 1}, {502, 2, 1}}, CRAFT_SHORT},
        {"one unseen, the other in stock", {50102, 50201, 0, 0}, {{501, 2, 1}}, CRAFT_UNSEEN},
        {"an id outside the id space is never held nor seen", {50101, 999901, 0, 0}, {{501, 1, 1}}, CRAFT_UNSEEN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int id : {501, 502})
            Hold(id, 0), itemSeen[id] = 0;
        for (const Ingredient& i : c.held)
            itemCount[i.id] = i.count, itemSeen[i.id] = i.seen;
        for (int k = 0; k < 4; ++k)
            subEquipRecipe[10][k] = c.recipe[k];
        for (int k = 0; k < 5; ++k)
            provisionRecipe[5][k] = k < 4 ? c.recipe[k] : 0;
        EXPECT_EQ(items->GetSubEquipCraftState(10), c.state);
        EXPECT_EQ(items->GetProvisionCraftState(705), c.state);
    }
    // Entry 4 of a sub-equipment recipe is the upgrade material, not an ingredient.
    Hold(501, 1);
    subEquipRecipe[10][0] = 50101;
    subEquipRecipe[10][1] = 0;
    subEquipRecipe[10][4] = 59903;
    EXPECT_EQ(items->GetSubEquipCraftState(10), CRAFT_READY);
    EXPECT_EQ(items->GetSubEquipCraftState(0), CRAFT_NO_RECIPE);
    EXPECT_EQ(items->GetProvisionCraftState(800), CRAFT_NO_RECIPE);
}

TEST_F(InventoryTest, CraftingConsumesTheRecipeAndNeverLeavesANegativeCount) {
    Hold(501, 5);
    Hold(502, 1);
    const int recipe[5] = {50102, 50203, 0, 0, 50101};
    std::copy(recipe, recipe + 5, subEquipRecipe[12]);
    items->CraftSubEquip(12);
    EXPECT_EQ(itemCount[501], 3) << "entry 4 is not consumed by crafting";
    EXPECT_EQ(itemCount[502], 0);
    EXPECT_EQ(itemCount[12], 1);
    EXPECT_EQ(itemSeen[12], 1);
    EXPECT_EQ(party->subEquipCrafted, 1);

    std::copy(recipe, recipe + 5, provisionRecipe[3]);
    items->CraftProvision(703);
    EXPECT_EQ(itemCount[501], 0);
    EXPECT_EQ(itemCount[703], 1);
    EXPECT_EQ(itemSeen[703], 1);
}

TEST_F(InventoryTest, GradeUpNeedsAJoinedCharacterBelowTheTopGrade) {
    const int c = 7;
    const int recipe[5] = {50103, 50201, 0, 0, 0};
    std::copy(recipe, recipe + 5, mainEquipRecipe[c * 10 + 1]);
    Hold(501, 3);
    Hold(502, 1);
    CCharacter* record = party->Character(c);
    ASSERT_NE(record, nullptr);
    record->weaponGrade = 0;

    party->joined[c] = 0;
    EXPECT_EQ(items->CanGradeUpMainWeapon(c, 1), 0);
    items->GradeUpMainWeapon(c);
    EXPECT_EQ(record->weaponGrade, 0);

    party->joined[c] = 1;
    for (int grade : {0, 6})
        EXPECT_EQ(items->CanGradeUpMainWeapon(c, grade), 0) << grade;
    party->joined[0] = 1; // the preview copy never grades up, joined or not
    EXPECT_EQ(items->CanGradeUpMainWeapon(0, 1), 0);
    EXPECT_EQ(items->CanGradeUpMainWeapon(c, 1), 1);
    itemCount[501] = 2;
    EXPECT_EQ(items->CanGradeUpMainWeapon(c, 1), 0);

    // A recipe that became short still grades up; the short count becomes 0.
    items->GradeUpMainWeapon(c);
    EXPECT_EQ(record->weaponGrade, 1);
    EXPECT_EQ(itemCount[501], 0);
    EXPECT_EQ(itemCount[502], 0);

    record->weaponGrade = WEAPON_MAX_GRADE;
    items->GradeUpMainWeapon(c);
    EXPECT_EQ(record->weaponGrade, WEAPON_MAX_GRADE);
    record->weaponGrade = -3; // a damaged save
    items->GradeUpMainWeapon(c);
    EXPECT_EQ(record->weaponGrade, -3);
}

// The cost of each level, as the game's design table gives it.
struct LevelCost {
    int level, multiplier, extra, copies;
};
constexpr LevelCost kCosts[] = {{0, 1, 0, 1}, {1, 1, 0, 2}, {2, 3, 1, 3}, {3, 2, 0, 4}, {4, 2, 0, 5},
                                {5, 4, 2, 6}, {6, 3, 0, 7}, {7, 3, 0, 8}, {8, 3, 0, 9}, {9, 5, 3, 10}};

TEST_F(InventoryTest, UpgradeByMaterialsCostsTheRecipeTimesTheLevelsMultiplierPlusTheExtraMaterial) {
    const int id = 20;
    subEquipRecipe[id][0] = 50101;
    subEquipRecipe[id][1] = 50202;
    subEquipUpgradeMaterial[id] = 503;
    for (const LevelCost& c : kCosts) {
        SCOPED_TRACE(c.level);
        subEquipLevel[id] = c.level;
        items->SetUpgradeMaterial(id);
        EXPECT_EQ(subEquipRecipe[id][4], c.extra ? 50300 + c.extra : 0);
        Hold(id, 0);
        Hold(501, c.multiplier);
        Hold(502, 2 * c.multiplier - 1);
        Hold(503, c.extra);
        EXPECT_EQ(items->GetSubEquipUpgradeState(id), 0);
        itemCount[502] += 1;
        EXPECT_EQ(items->GetSubEquipUpgradeState(id), UPGRADE_BY_MATERIALS);
        if (c.extra) {
            itemCount[503] -= 1;
            EXPECT_EQ(items->GetSubEquipUpgradeState(id), 0);
            itemCount[503] += 1;
        }
        items->UpgradeSubEquip(id, 0);
        EXPECT_EQ(itemCount[501] + itemCount[502] + itemCount[503], 0);
        EXPECT_EQ(subEquipLevel[id], c.level + 1);
        EXPECT_EQ(subEquipRecipe[id][4] % 100, c.level + 1 == 2 ? 1 : c.level + 1 == 5 ? 2 : c.level + 1 == 9 ? 3 : 0);
    }
    // The top level has no route and no upgrade.
    Hold(501, 99);
    Hold(502, 99);
    Hold(id, 99);
    EXPECT_EQ(items->GetSubEquipUpgradeState(id), 0);
    items->UpgradeSubEquip(id, 1);
    EXPECT_EQ(subEquipLevel[id], SUB_EQUIP_MAX_LEVEL);
    EXPECT_EQ(itemCount[id], 99);
}

TEST_F(InventoryTest, UpgradeByDuplicatesCostsLevelPlusOneCopiesAndTheExtraMaterial) {
    const int id = 21;
    subEquipRecipe[id][0] = 50150; // never in stock: only duplicates can work
    subEquipUpgradeMaterial[id] = 504;
    for (const LevelCost& c : kCosts) {
        SCOPED_TRACE(c.level);
        subEquipLevel[id] = c.level;
        items->SetUpgradeMaterial(id);
        Hold(id, c.copies - 1);
        Hold(504, c.extra);
        EXPECT_EQ(items->GetSubEquipUpgradeState(id), 0);
        itemCount[id] += 1;
        EXPECT_EQ(items->GetSubEquipUpgradeState(id), UPGRADE_BY_DUPLICATES);
        itemCount[id] += 1; // a spare copy stays
        items->UpgradeSubEquip(id, 1);
        EXPECT_EQ(itemCount[id], 1);
        EXPECT_EQ(itemCount[504], 0);
        EXPECT_EQ(subEquipLevel[id], c.level + 1);
    }
    // With no extra material named, levels 2, 5 and 9 ask for item 0, which is never held.
    subEquipUpgradeMaterial[id] = 0;
    for (int level : {2, 5, 9}) {
        subEquipLevel[id] = level;
        items->SetUpgradeMaterial(id);
        Hold(id, 50);
        EXPECT_EQ(subEquipRecipe[id][4], level == 2 ? 1 : level == 5 ? 2 : 3);
        EXPECT_EQ(items->GetSubEquipUpgradeState(id), 0) << level;
    }
    // An extra material below 0 (damage only: the tables never write one) shuts the duplicates route, while the
    // materials route reads it as an empty entry.
    subEquipLevel[id] = 4;
    subEquipRecipe[id][4] = -5;
    Hold(id, 50);
    Hold(501, 100);
    EXPECT_EQ(items->GetSubEquipUpgradeState(id), UPGRADE_BY_MATERIALS);
    subEquipLevel[id] = -4; // a damaged save: no route, no upgrade
    EXPECT_EQ(items->GetSubEquipUpgradeState(id), 0);
    items->UpgradeSubEquip(id, 1);
    EXPECT_EQ(subEquipLevel[id], -4);
}

// A material named by two entries of one cost is taken from one count by both, so a check that passed each entry
// alone let the step through for less than it then took (the count cut at 0).
TEST_F(InventoryTest, AMaterialNamedTwiceInOneCostMustCoverBothEntries) {
    const int id = 22;
    const int c = 8;
    ASSERT_NE(party->Character(c), nullptr);
    party->joined[c] = 1;
    party->Character(c)->weaponGrade = 0;
    const struct {
        const char* name;
        int held;           // of item 504 (item 22 itself for the duplicates route)
        int materials;      // upgrade state at level 2, route by materials
        int duplicates;     // upgrade state at level 2 with the item as its own extra material
        int craft, gradeUp; // recipes listing 504 twice
    } cases[] = {
        {"one short of the sum", 6, 0, 0, CRAFT_SHORT, 0},
        {"exactly the sum", 7, UPGRADE_BY_MATERIALS, UPGRADE_BY_DUPLICATES, CRAFT_READY, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Materials: entry 504 x 2 at multiplier 3, and 504 again as the level's extra material: 7 in all.
        const int upgradeRecipe[4] = {50402, 0, 0, 0};
        std::copy(upgradeRecipe, upgradeRecipe + 4, subEquipRecipe[id]);
        subEquipUpgradeMaterial[id] = 504;
        subEquipLevel[id] = 2;
        items->SetUpgradeMaterial(id);
        Hold(id, 0);
        Hold(504, k.held);
        EXPECT_EQ(items->GetSubEquipUpgradeState(id), k.materials);
        // Duplicates: 3 copies, and the item itself as the extra material: 4 copies in all.
        subEquipRecipe[id][0] = 59999;
        subEquipUpgradeMaterial[id] = id;
        items->SetUpgradeMaterial(id);
        Hold(id, k.held - 3);
        EXPECT_EQ(items->GetSubEquipUpgradeState(id), k.duplicates);
        // Crafting and grading up: 504 x 3 and 504 x 4.
        Hold(504, k.held);
        const int recipe[5] = {50403, 50404, 0, 0, 0};
        std::copy(recipe, recipe + 4, subEquipRecipe[id]);
        std::copy(recipe, recipe + 5, provisionRecipe[6]);
        std::copy(recipe, recipe + 5, mainEquipRecipe[c * 10 + 1]);
        EXPECT_EQ(items->GetSubEquipCraftState(id), k.craft);
        EXPECT_EQ(items->GetProvisionCraftState(706), k.craft);
        EXPECT_EQ(items->CanGradeUpMainWeapon(c, 1), k.gradeUp);
    }
}

TEST_F(InventoryTest, UpgradeRecomputesEveryJoinedCharacterWearingTheItem) {
    const int id = 30, c = 3;
    subEquipEffects[id][0] = 9 * 1000 + 25; // accuracy + 25 from level 3
    subEquipLevel[id] = 2;
    Hold(id, 3);
    party->joined[c] = 1;
    CCharacter* record = party->Character(c);
    record->subEquip[0] = id;
    record->RecalcStats(1, 0, 0, 0, 0);
    EXPECT_EQ(record->specialEffects[9], 0);
    record->mp = 0;

    items->UpgradeSubEquip(id, 1);
    EXPECT_EQ(subEquipLevel[id], 3);
    EXPECT_EQ(record->specialEffects[9], 25);
    EXPECT_EQ(record->mp, record->stats[STAT_MAX_MP]) << "recomputed with the refill";
}

TEST_F(InventoryTest, PricesFollowTheSquareRootOfTheValueRoundedDownToTens) {
    const struct {
        int value, price;
    } cases[] = {{0, 200}, {2, 340}, {50, 900}, {100, 1200}, {10000, 10200}, {-50, 200}, {INT_MAX, 4634290}};
    for (const auto& c : cases) {
        itemValue[510] = c.value;
        EXPECT_EQ(items->GetPrice(510), c.price) << c.value;
    }
    EXPECT_EQ(items->GetPrice(-1), 200);
    EXPECT_EQ(items->GetPrice(5000), 200);

    EXPECT_EQ(items->GetPriceLimit(), 0);
    itemCount[ITEM_ORDER_CREDIT] = 3;
    EXPECT_EQ(items->GetPriceLimit(), 3000);
    itemCount[ITEM_ORDER_CREDIT] = INT_MAX;
    EXPECT_EQ(items->GetPriceLimit(), INT_MAX);
}

} // namespace
