// Equipment effects on a record: bonuses scaled by the upgrade level, effects unlocked by levels and SP slots, the
// special-effect types that also raise stats, an item applied a second time (the slot skills), and the numbers of the
// item and skill tables at the ends of the int range through everything that reckons with them.
#include "app/World.h"
#include "battle/CBattle.h"
#include "items/CItemData.h"
#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CSkillData.h"
#include "party/CUnit.h"
#include "tests/items/PanelFixture.h"
#include "tests/support/ButtonFrames.h"
#include "tests/support/TestSupport.h"
#include "town/CTown.h"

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

// A damaged item or skill file of the right size can hold any int where a number belongs (the readers keep only
// codes and ids in range). With every such number at one end of the int range, characters wear three upgraded,
// doubled pieces and a fully slotted weapon, learn and lose tree nodes, and then their recomputation, the party's
// and the items' panels, the equipment filter, the workshop's prices, sales and purchases and the battle's stats and
// regeneration reckon with the results: nothing may overflow (the sanitizers watch).
class TableEndsTest : public itemtest::ItemPanelTest {};

TEST_F(TableEndsTest, NumbersAtTheEndsOfTheIntRangeNeverOverflow) {
    struct Ends {
        const char* name;
        int stat, percent, regen, value, skill;
    };
    const Ends cases[] = {
        {"all highest", INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {"all lowest", INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {"high stats, low percent", INT_MAX, INT_MIN, INT_MAX, INT_MAX, INT_MIN},
        {"low stats, high percent", INT_MIN, INT_MAX, INT_MIN, INT_MIN, INT_MAX},
    };
    // Codes as large as the readers keep them: effects that raise stats (type 20) and regeneration (21, 22) by 999,
    // and recipes of 99 of the last item.
    constexpr int kEffects[3] = {20999, 21999, 22999};
    constexpr int kLastRecipe = 120099;
    constexpr int kWearers[] = {1, 4, 9};
    constexpr int kPieces[3] = {1, 2, 3}; // levels 10, 9 and 10
    plat::SetNoRaster(true);
    plat::EnableDrawLog(false);
    CBattle* battle = world.battle.get();
    CSkillData* skills = world.skillData.get();
    for (const Ends& e : cases) {
        SCOPED_TRACE(e.name);
        for (int id = ITEM_SUB_EQUIP_FIRST; id <= ITEM_SUB_EQUIP_LAST; ++id) {
            std::fill(std::begin(subEquipStats[id]), std::end(subEquipStats[id]), e.stat);
            std::fill(std::begin(subEquipRegen[id]), std::end(subEquipRegen[id]), e.regen);
            std::fill(std::begin(subEquipFilter[id]), std::end(subEquipFilter[id]), e.value);
            std::copy(std::begin(kEffects), std::end(kEffects), subEquipEffects[id]);
            std::fill(std::begin(subEquipRecipe[id]), std::end(subEquipRecipe[id]), kLastRecipe);
            subEquipLevelPercent[id] = e.percent;
            subEquipUpgradeMaterial[id] = ITEM_ID_COUNT - 1;
            subEquipLevel[id] = id % 2 ? SUB_EQUIP_MAX_LEVEL : SUB_EQUIP_MAX_LEVEL - 1;
        }
        for (int p = 1; p <= ITEM_SP_LAST - 1000; ++p) {
            spItemEffect[p] = kEffects[p % 3];
            std::fill(std::begin(spItemSlots[p]), std::end(spItemSlots[p]), e.value);
        }
        std::fill(std::begin(itemValue), std::end(itemValue), e.value);
        std::fill(std::begin(itemOfferable), std::end(itemOfferable), e.value);
        std::fill(std::begin(skillCost), std::end(skillCost), e.skill);
        std::fill(std::begin(skillKind), std::end(skillKind), e.skill);
        for (int id = 0; id < ITEM_ID_COUNT; ++id)
            Hold(id, INT_MAX);

        for (int n : kWearers) {
            party->joined[n] = 1;
            CCharacter& c = *party->Character(n);
            std::copy(std::begin(kPieces), std::end(kPieces), c.subEquip);
            c.weaponGrade = WEAPON_MAX_GRADE;
            for (int slot = 0; slot < WEAPON_MAX_GRADE; ++slot)
                c.spSlots[slot] = kEffects[slot % 3];
            // The slot skills apply every piece twice. Nodes of the last row are lost again at level 1, refunding
            // their cost; the menu's member below has a node of the largest id there instead, which costs the
            // default, so that its points stay for the menu's steps.
            for (int k = 0; k < 3; ++k) {
                c.treeM[1][k] = 2351 + k;
                c.treeMLearned[1][k] = 1;
            }
            c.treeM[20][0] = n == kWearers[0] ? INT_MAX : 9902;
            c.treeMLearned[20][0] = 1;
            c.treeT[20][0] = 9902;
            c.treeTLearned[20][0] = 1;
            c.treeTPoints = 3;
            c.treeM[1][3] = 9901; // a plain node, not learned
            c.treeMLearned[1][3] = 0;
            c.treeMPoints = 3;
            c.RecalcStats(1, 0, 0, 0, 0);
            c.RecalcStats(1, 1, 0, 0, 0);
        }
        // Piece 2 reaches level 10 on materials (recomputing its wearers), another piece on duplicates.
        items->UpgradeSubEquip(2, 0);
        items->UpgradeSubEquip(4, 1);
        items->CraftSubEquip(3);

        // The scaled regeneration takes the sign of the regeneration times the percent and saturates; the effects
        // (a few thousand) move it back from the lower end.
        const bool regenUp = (e.regen < 0) == (e.percent < 0);
        for (int n : kWearers) {
            const CCharacter& c = *party->Character(n);
            if (regenUp)
                EXPECT_EQ(c.hpRegen, INT_MAX) << n;
            else
                EXPECT_LT(c.hpRegen, INT_MIN / 2) << n;
            EXPECT_EQ(c.hp, c.stats[STAT_MAX_HP]) << n;
            party->DrawStatTable(0, 0, n, 255, 255, 255, 0, 255);
            party->DrawResistances(0, 0, n, 255, 255, 255, 255);
            party->DrawRegenRates(0, 0, n, 255, 255, 255, 255);
            party->DrawStatComparison(0, 0, n, 255, 255, 255, 0, 255);
            party->DrawResistanceComparison(0, 0, n, 255, 255, 255, 255);
            party->DrawStatOverview(0, 0, n, 255, 255, 255, 0, 255, 0);
            party->DrawBaseStats(0, 0, n, 255, 255, 255, 255, 60, 0);
            party->DrawEquipmentSlots(0, 0, n, 255, 255, 255, 0, 255);
            party->DrawSubEquipList(0, 0, n, 255, 255, 255, 0, 255);
            party->DrawSpecialEffects(0, 0, n, 0, 0, 255, 255, 255, 0, 255);
            party->DrawSkillTreeM(0, n, 101, 0, 0, 255, 255, 255, 0, 255, 60);
            party->DrawSkillTreeT(0, n, 101, 1, 0, 255, 255, 255, 0, 255, 60);
        }
        std::fill(std::begin(party->filterStatFlags), std::end(party->filterStatFlags), 1);
        party->RunEquipFilter();
        party->DrawFilterResults(0, 0, 0, 60, 255, 255, 255, 0, 255, 0);
        party->DrawPartyBar(900, 255, 255, 255, 255, 0);
        skills->DrawSkillInfo(0, 2351, 255, 255, 255, 255);
        for (int id : {1, 2, 501, 705, 1001, 1120}) {
            items->DrawItemInfo(826, id, 255, 255, 255, 0, 255);
            items->DrawSubEquipUpgradeBox(584, id, subEquipLevel[id % 141], 255, 255, 255, 0, 255, 1);
            items->DrawPriceBox(718, id, 0, 255, 255, 255, 0, 255);
        }
        items->DrawMainWeaponPanel(826, kWearers[0], WEAPON_MAX_GRADE, 255, 255, 255, 0, 255);

        // The menu's tree: OK learns the plain node if the points allow, unlearns it again and then a slot skill,
        // each with a refund.
        CMenu* menu = world.menu.get();
        party->formation[0] = kWearers[0];
        sys->scene = SCENE_MENU;
        menu->origin = MENU_FROM_TOWN;
        menu->screen = MENU_SKILLS;
        menu->skillState = 10; // the tree view
        menu->slotCursor = 0;
        menu->skillTreeTab = 0;
        for (int cursor : {103, 103, 100}) { // row 1: the plain node, then the first slot skill
            menu->skillCursor = cursor;
            testsupport::TriggerOnly(*sys, BUTTON_OK);
            menu->Update();
        }
        testsupport::TriggerOnly(*sys, 0);
        // Resting provisions restore MP in multiples of the member's regeneration.
        for (int id = ITEM_PROVISION_FIRST; id <= ITEM_PROVISION_LAST; ++id)
            menu->UseProvision(id);

        // The workshop: the dealer's dearest offer bought with all the money there is, then a sale. The count sits one
        // below its largest, which would refuse the purchase.
        for (DealerOffer& offer : dealerOffers)
            offer = {12, 499};
        Hold(12, INT_MAX - 1);
        party->money = MAX_PARTY_TOTAL;
        town->facility = FACILITY_WORKSHOP;
        town->workshopState = 50;
        town->rowCursor = 0;
        testsupport::TriggerOnly(*sys, BUTTON_OK);
        town->UpdateWorkshop();
        town->workshopState = 61;
        town->rosterCursor = 1;
        town->rowPage = town->rowCursor = 0;
        town->UpdateWorkshop();
        testsupport::TriggerOnly(*sys, 0);
        const int64_t price = std::max<int64_t>(int64_t{e.value} * 499 / 100, 0);
        EXPECT_EQ(party->money, MAX_PARTY_TOTAL - price + std::max(e.value, 0));
        for (int state : {50, 61})
            for (int frame = 0; frame < 2; ++frame) {
                town->workshopState = state;
                town->DrawWorkshop();
            }

        // The enhancement's reset that returns the skill-point items unlearns the whole tree with refunds.
        party->Character(kWearers[1])->skillItemUses = 1;
        town->facility = FACILITY_ENHANCE;
        town->enhanceState = 21; // the reset modes
        town->enhanceCursor = 1;
        town->rosterCursor = kWearers[1] - 1;
        testsupport::TriggerOnly(*sys, BUTTON_OK);
        town->Update();
        testsupport::TriggerOnly(*sys, 0);
        EXPECT_EQ(party->Character(kWearers[1])->treeMLearned[1][0], 0);

        // The battle takes the stats and the regeneration over as they are.
        party->battle = battle;
        battle->units[0] = std::make_unique<CFriend>(party->Character(kWearers[0]), battle, 0);
        for (int stat = 0; stat < STAT_COUNT; ++stat)
            battle->GetStat(0, stat, 1, 1, 1);
        battle->RestReserveUnit(0);
        battle->units[0].reset();
    }
    plat::SetNoRaster(false);
}

} // namespace
