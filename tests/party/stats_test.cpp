// The stat computation and the growth-point split.
#include "app/World.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace {

using Six = std::array<int64_t, 6>;

class StatCalculation : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        world_.BuildSystem();
        world_.BuildObjects();
        world_.party->CreateCharacters();
    }
    CCharacter& Record(int id) { return *world_.party->Character(id); }
    int& Flag(int n) { return world_.eventManager->flags[n]; }
    // Max HP, attack, defense, magic, mind, speed: the stats of the growth order.
    static Six GrowthStats(const CCharacter& c) {
        Six out{};
        for (int g = 0; g < 6; ++g)
            out[g] = c.stats[GROWTH_STATS[g]];
        return out;
    }

    testsupport::ScopedWorkDir dir_{"party-stats"};
    app::World world_;
};

TEST_F(StatCalculation, LevelFormulasBoostsAndCaps) {
    struct Case {
        int character, level;
        std::array<int, 6> boosts;
        int boostCap, levelCap;
        Six expected;
    };
    const Case cases[] = {
        // The default row (growth bases 24) at both ends of the level range.
        {0, 1, {}, 0, 0, {26, 16, 16, 16, 16, 8}},
        {49, 99, {}, 0, 0, {262, 251, 251, 251, 251, 81}},
        {8, 1, {}, 0, 0, {54, 14, 16, 85, 87, 16}},
        {1, 50, {}, 0, 0, {771, 587, 533, 673, 641, 206}},
        // +2 % per boost on the stat's percent modifier, then truncation.
        {1, 50, {5, 1, 0, 0, 0, 3}, 0, 0, {848, 598, 533, 673, 641, 218}},
        {1, 50, {5, 1, 0, 0, 0, 3}, 3, 0, {817, 598, 533, 673, 641, 218}},
        {1, 50, {5, 1, 0, 0, 0, 3}, 5, 0, {848, 598, 533, 673, 641, 218}},
        // The level cap lowers the formula level only when the level exceeds it.
        {1, 50, {}, 0, 30, {499, 371, 337, 425, 405, 137}},
        {1, 50, {}, 0, 60, {771, 587, 533, 673, 641, 206}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << "character " << t.character << " level " << t.level << " boostCap "
                                        << t.boostCap << " levelCap " << t.levelCap);
        CCharacter& c = Record(t.character);
        c.level = t.level;
        std::copy(t.boosts.begin(), t.boosts.end(), c.boosts);
        c.RecalcStats(1, 0, t.levelCap, t.boostCap, 0);
        EXPECT_EQ(GrowthStats(c), t.expected);
        EXPECT_EQ(c.level, t.level);
        EXPECT_EQ(c.hp, t.expected[0]);
    }
}

TEST_F(StatCalculation, SecondComputationUndoesTheLevelCap) {
    CCharacter& c = Record(1);
    c.level = 50;
    c.RecalcStats(0, 0, 30, 0, 0);
    EXPECT_EQ(c.stats[STAT_MAX_HP], 499);
    EXPECT_EQ(c.hp, 499);
    c.RecalcStats(0, 0, 0, 0, 0);
    EXPECT_EQ(c.level, 50);
    EXPECT_EQ(c.stats[STAT_MAX_HP], 771);
    EXPECT_EQ(c.hp, 771);
}

TEST_F(StatCalculation, CurrentValuesAfterAComputation) {
    struct Case {
        int refill;
        int64_t hp, mp, tp;
        int64_t hpAfter, mpAfter, tpAfter;
    };
    // Character 1 at level 1: max HP 105, MP 88, TP 16.
    const Case cases[] = {
        {0, 1, 5, 3, 105, 5, 3},         // HP always becomes the maximum; MP and TP stay
        {0, 1, 1000, 1000, 105, 88, 16}, // above their maxima they are cut
        {1, 1, 5, 3, 105, 88, 16},       // refill fills them
        {2, 1, 5, 3, 105, 5, 3},         // only 1 refills
        {1, 500, 500, 500, 105, 88, 16},
    };
    CCharacter& c = Record(1);
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << "refill " << t.refill << " mp " << t.mp);
        c.hp = t.hp;
        c.mp = t.mp;
        c.tp = t.tp;
        c.RecalcStats(t.refill, 0, 0, 0, 0);
        EXPECT_EQ(c.hp, t.hpAfter);
        EXPECT_EQ(c.mp, t.mpAfter);
        EXPECT_EQ(c.tp, t.tpAfter);
    }
}

TEST_F(StatCalculation, GrowthSharesNeedTheirFlagAndFollowTheGrowthCap) {
    struct Case {
        int flag120, growthLevelCap;
        int64_t atkPercent, spdPercent;
    };
    const Case cases[] = {
        {0, 0, 100, 100},  {1, 0, 100, 100}, // not done yet: no effect
        {2, 0, 108, 106},                    // 7 points split 4 / 3, +2 % each
        {2, -1, 100, 100},                   // the growth screen's view without shares
        {2, 3, 104, 102},                    // 3 points split 2 / 1
        {2, 10, 108, 106},                   // a cap above the level changes nothing
    };
    CCharacter& c = Record(1);
    c.level = 7;
    const int alloc[6] = {0, 50, 0, 0, 0, 50};
    std::copy(std::begin(alloc), std::end(alloc), c.growthAlloc);
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << t.flag120 << " growthLevelCap " << t.growthLevelCap);
        Flag(120) = t.flag120;
        c.RecalcStats(1, 0, 0, 0, t.growthLevelCap);
        EXPECT_EQ(c.statPercent[STAT_ATK], t.atkPercent);
        EXPECT_EQ(c.statPercent[STAT_SPD], t.spdPercent);
        EXPECT_EQ(c.statPercent[STAT_MAX_HP], 100);
    }
    // 122 attack at level 7 before the shares: 122 * 108 / 100.
    Flag(120) = 2;
    c.RecalcStats(1, 0, 0, 0, 0);
    EXPECT_EQ(c.stats[STAT_ATK], 131);
}

TEST_F(StatCalculation, StatItemsAddToBasesAndStats) {
    CCharacter& c = Record(2);
    c.RecalcStats(1, 0, 0, 0, 0);
    const std::vector<int64_t> before(std::begin(c.bases), std::end(c.bases));
    const std::vector<int64_t> statsBefore(std::begin(c.stats), std::end(c.stats));
    for (int k = 0; k < 10; ++k)
        c.statItemUses[k] = k + 1;
    c.RecalcStats(1, 0, 0, 0, 0);
    // Items 0 and 3..7 raise the growth bases of max HP, attack, defense, magic, mind and speed.
    EXPECT_EQ(c.bases[0], before[0] + 1);
    for (int g = 1; g < 6; ++g)
        EXPECT_EQ(c.bases[g], before[g] + 3 + g) << "growth entry " << g;
    EXPECT_EQ(c.stats[STAT_MAX_MP], statsBefore[STAT_MAX_MP] + 2);
    EXPECT_EQ(c.stats[STAT_MAX_TP], statsBefore[STAT_MAX_TP] + 3);
    EXPECT_EQ(c.stats[STAT_ACC], statsBefore[STAT_ACC] + 9);
    EXPECT_EQ(c.stats[STAT_EVA], statsBefore[STAT_EVA] + 2 * 10);
    for (int s = STAT_ELEMENT_RESIST_FIRST; s < CHARACTER_STAT_COUNT; ++s)
        EXPECT_EQ(c.stats[s], statsBefore[s]) << "stat " << s;
}

TEST_F(StatCalculation, LearnedPassiveRaisesItsGrowthBase) {
    CCharacter& c = Record(1);
    c.RecalcStats(1, 0, 0, 0, 0);
    const int64_t attackBase = c.bases[1];
    // A row-1 node without prerequisites stays learned through the validation.
    c.treeM[1][0] = 7013;
    c.treeMLearned[1][0] = 1;
    c.RecalcStats(1, 0, 0, 0, 0);
    EXPECT_EQ(c.HasSkill(7013), 1);
    EXPECT_EQ(c.bases[1], attackBase + 3);
}

TEST_F(StatCalculation, SubEquipmentDoubledBySkillAndAppliedToThePreview) {
    // Sub-equipment 5 adds 7 accuracy at upgrade level 0; 6 adds 1 evasion.
    constexpr int kItem = 5, kOther = 6;
    struct Saved {
        int stats[2][27];
        int level[2], percent[2];
    } saved{};
    for (int i = 0; i < 2; ++i) {
        std::copy(subEquipStats[kItem + i], subEquipStats[kItem + i] + 27, saved.stats[i]);
        saved.level[i] = subEquipLevel[kItem + i];
        saved.percent[i] = subEquipLevelPercent[kItem + i];
        std::fill(subEquipStats[kItem + i], subEquipStats[kItem + i] + 27, 0);
        subEquipLevel[kItem + i] = 0;
        subEquipLevelPercent[kItem + i] = 0;
    }
    subEquipStats[kItem][STAT_ACC] = 7;
    subEquipStats[kOther][STAT_EVA] = 1;

    struct Case {
        int doublingSkill; // learned through a row-1 node of tree M (0: none)
        std::array<int, 3> slots;
        int64_t accGain, evaGain;
    };
    const Case cases[] = {
        {0, {kItem, 0, 0}, 7, 0},
        {2351, {kItem, 0, 0}, 14, 0},
        {4451, {kItem, 0, 0}, 14, 0},
        {2352, {kItem, 0, 0}, 7, 0},      // doubles slot 2, which is empty
        {4453, {0, kItem, kOther}, 7, 2}, // slot 3 only
        {2352, {kOther, kItem, kItem}, 21, 1},
    };
    CCharacter& c = Record(9);
    c.RecalcStats(1, 0, 0, 0, 0);
    const int64_t acc = c.stats[STAT_ACC], eva = c.stats[STAT_EVA];
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << t.doublingSkill << " slots " << t.slots[0] << " " << t.slots[1]
                                        << " " << t.slots[2]);
        c.treeM[1][0] = t.doublingSkill;
        c.treeMLearned[1][0] = t.doublingSkill ? 1 : 0;
        std::copy(t.slots.begin(), t.slots.end(), c.subEquip);
        c.RecalcStats(1, 0, 0, 0, 0);
        EXPECT_EQ(c.stats[STAT_ACC] - acc, t.accGain);
        EXPECT_EQ(c.stats[STAT_EVA] - eva, t.evaGain);
    }

    // As the preview copy, the equipment lands on record 0 and the record computed keeps its bare values.
    CCharacter& preview = Record(0);
    preview.RecalcStats(1, 0, 0, 0, 0);
    const int64_t previewAcc = preview.stats[STAT_ACC];
    c.subEquip[0] = kItem;
    c.subEquip[1] = c.subEquip[2] = 0;
    c.treeMLearned[1][0] = 0;
    c.RecalcStats(1, 1, 0, 0, 0);
    EXPECT_EQ(c.stats[STAT_ACC], acc);
    EXPECT_EQ(preview.stats[STAT_ACC], previewAcc + 7);

    for (int i = 0; i < 2; ++i) {
        std::copy(saved.stats[i], saved.stats[i] + 27, subEquipStats[kItem + i]);
        subEquipLevel[kItem + i] = saved.level[i];
        subEquipLevelPercent[kItem + i] = saved.percent[i];
    }
}

TEST_F(StatCalculation, CorruptSavedValuesSaturateAtTheCap) {
    // Values a damaged character file could hold: nothing may overflow (the sanitizers watch), and the capped
    // stats stop at 10^16 - 1.
    constexpr int64_t kCap = 9999999999999999LL;
    Flag(120) = 2;
    CCharacter& c = Record(4);
    c.level = INT_MAX;
    for (int g = 0; g < 6; ++g)
        c.boosts[g] = INT_MAX;
    for (int& u : c.statItemUses)
        u = INT_MAX;
    const int alloc[6] = {INT_MAX, INT_MIN, INT_MAX, 0, -5, 100};
    std::copy(std::begin(alloc), std::end(alloc), c.growthAlloc);
    c.RecalcStats(1, 0, 0, 0, 0);
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(c.stats[GROWTH_STATS[g]], kCap) << "growth entry " << g;
    EXPECT_EQ(c.hp, kCap);

    c.level = INT_MIN;
    c.RecalcStats(1, 0, 0, 0, 0);
    EXPECT_LE(c.stats[STAT_MAX_HP], kCap);
    EXPECT_EQ(c.hp, c.stats[STAT_MAX_HP]);
    EXPECT_EQ(c.SplitGrowthPoints(5, INT_MAX, alloc), INT_MAX);
    EXPECT_EQ(c.SplitGrowthPoints(3, INT_MIN, alloc), 0);
}

TEST_F(StatCalculation, SplitGrowthPointsRoundsAndLosesAsAllocated) {
    struct Case {
        std::array<int, 6> alloc;
        int points;
        std::array<int, 6> shares;
    };
    const Case cases[] = {
        {{100, 0, 0, 0, 0, 0}, 7, {7, 0, 0, 0, 0, 0}},
        {{0, 50, 0, 0, 0, 50}, 7, {0, 4, 0, 0, 0, 3}}, // the leftover point goes to the first entry
        {{60, 0, 0, 0, 0, 0}, 10, {6, 0, 0, 0, 0, 0}}, // total below 100: one pass, 4 points lost
        {{33, 33, 34, 0, 0, 0}, 10, {4, 3, 3, 0, 0, 0}},
        {{10, 10, 10, 10, 10, 50}, 99, {10, 9, 9, 9, 9, 53}}, // later passes split the rest again
        {{20, 20, 20, 20, 20, 0}, 99, {20, 20, 20, 20, 19, 0}},
        {{5, 5, 5, 5, 5, 75}, 1, {1, 0, 0, 0, 0, 0}}, // only the final walk gives anything
        {{0, 0, 0, 0, 0, 0}, 50, {0, 0, 0, 0, 0, 0}},
    };
    const CCharacter& c = Record(1);
    for (const Case& t : cases) {
        std::array<int, 6> got{};
        for (int g = 0; g < 6; ++g)
            got[g] = c.SplitGrowthPoints(g, t.points, t.alloc.data());
        EXPECT_EQ(got, t.shares) << "points " << t.points << ", first allocation " << t.alloc[0];
    }
    const int alloc[6] = {100, 0, 0, 0, 0, 0};
    EXPECT_EQ(c.SplitGrowthPoints(-1, 10, alloc), -1);
    EXPECT_EQ(c.SplitGrowthPoints(6, 10, alloc), -1);
}

TEST_F(StatCalculation, GrowthTotalSumsTheAllocation) {
    CCharacter& c = Record(1);
    EXPECT_EQ(c.GetGrowthTotal(), 100);
    const int alloc[6] = {40, 5, 10, 0, 25, 15};
    std::copy(std::begin(alloc), std::end(alloc), c.growthAlloc);
    EXPECT_EQ(c.GetGrowthTotal(), 95);
}

} // namespace
