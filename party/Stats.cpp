// The stat computation: base values, passives, stat items, equipment, boosts and growth shares, then the level
// formulas and the percent modifiers.
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CSkillData.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int64_t kStatCap = 9999999999999999LL;
constexpr int kFlagGrowth = 120;
constexpr int kFlagDone = 2;
constexpr int kValidationPasses = 8;
constexpr int kDoubleSubEquipSkillA = 2350;
constexpr int kDoubleSubEquipSkillB = 4450;

int EventFlag(const CParty* party, int flag) {
    return party && party->eventManager ? party->eventManager->flags[flag] : 0;
}

} // namespace

void CCharacter::RecalcStats(int refill, int preview, int levelCap, int boostCap, int growthLevelCap) {
    LoadBaseStats(id);
    for (int pass = 0; pass < kValidationPasses; ++pass)
        ValidateTrees();
    RebuildLearnedList();

    if (party && party->skillData) party->skillData->ApplyPassiveBonuses(this);

    // Stat items 807..816, counted per item.
    constexpr int kItemTarget[10] = {-1, STAT_MAX_MP, STAT_MAX_TP, -1, -1, -1, -1, -1, STAT_ACC, STAT_EVA};
    constexpr int kItemBase[10] = {0, -1, -1, 1, 2, 3, 4, 5, -1, -1};
    for (int k = 0; k < 10; ++k) {
        const int64_t uses = statItemUses[k];
        if (uses < 1) continue;
        if (kItemBase[k] >= 0)
            bases[kItemBase[k]] = AddSaturate64(bases[kItemBase[k]], uses);
        else
            stats[kItemTarget[k]] = AddSaturate64(stats[kItemTarget[k]], k == 9 ? 2 * uses : uses);
    }

    CItemData* items = party ? party->itemData : nullptr;
    const int equipNumber = preview ? 0 : id;
    if (items) {
        if (weaponGrade >= 1) items->ApplyMainWeaponEffects(equipNumber);
        for (int slot = 0; slot < 3; ++slot)
            if (subEquip[slot] >= 1) items->ApplySubEquip(equipNumber, subEquip[slot]);
        for (int k = 1; k <= 3; ++k) {
            const bool doubled = HasSkill(kDoubleSubEquipSkillA + k) || HasSkill(kDoubleSubEquipSkillB + k);
            if (doubled && subEquip[k - 1] >= 1) items->ApplySubEquip(equipNumber, subEquip[k - 1]);
        }
    }

    for (int g = 0; g < 6; ++g) {
        int64_t v = boosts[g];
        if (v < 1) continue;
        if (boostCap > 0 && v > boostCap) v = boostCap;
        statPercent[GROWTH_STATS[g]] += 2 * v;
    }

    if (EventFlag(party, kFlagGrowth) >= kFlagDone && growthLevelCap >= 0) {
        int points = level;
        if (growthLevelCap > 0 && points > growthLevelCap) points = growthLevelCap;
        for (int g = 0; g < 6; ++g) {
            if (growthAlloc[g] < 1) continue;
            statPercent[GROWTH_STATS[g]] += 2 * static_cast<int64_t>(SplitGrowthPoints(g, points, growthAlloc));
        }
    }

    int64_t lv = level;
    if (levelCap > 0 && lv > levelCap) lv = levelCap;
    // Saves and equipment tables are outside input: a product that would overflow saturates instead, which the upper
    // cap then takes to the same result as any larger value.
    stats[STAT_MAX_HP] = AddSaturate64(MulDivSaturate64(lv + 6, bases[0], 10), 10);
    for (int g = 1; g <= 4; ++g)
        stats[GROWTH_STATS[g]] = AddSaturate64(MulDivSaturate64(lv + 4, bases[g], 10), 4);
    stats[STAT_SPD] = MulDivSaturate64(lv + 10, bases[5], 32);

    stats[STAT_MAX_HP] = MulDivSaturate64(stats[STAT_MAX_HP], statPercent[STAT_MAX_HP], 100);
    for (int s = STAT_ATK; s <= STAT_SPD; ++s)
        stats[s] = MulDivSaturate64(stats[s], statPercent[s], 100);

    if (stats[STAT_MAX_HP] > kStatCap) stats[STAT_MAX_HP] = kStatCap;
    for (int s = STAT_ATK; s <= STAT_SPD; ++s)
        if (stats[s] > kStatCap) stats[s] = kStatCap;

    if (mp > stats[STAT_MAX_MP]) mp = stats[STAT_MAX_MP];
    if (tp > stats[STAT_MAX_TP]) tp = stats[STAT_MAX_TP];
    hp = stats[STAT_MAX_HP];
    if (refill == 1) {
        mp = stats[STAT_MAX_MP];
        tp = stats[STAT_MAX_TP];
    }
}

int CCharacter::SplitGrowthPoints(int category, int points, const int* allocation) const {
    if (category < 0 || category > 5 || !allocation) return -1;
    // Allocations come from save files: 64-bit sums, and entries held to a range (sane ones are 0..100) in which
    // no product overflows, whatever the points.
    constexpr int64_t kAllocLimit = 10000;
    int64_t alloc[6];
    int64_t total = 0;
    for (int i = 0; i < 6; ++i) {
        alloc[i] = std::clamp<int64_t>(allocation[i], -kAllocLimit, kAllocLimit);
        total += alloc[i];
    }
    int64_t share[6] = {};
    int64_t rest = points;
    for (int i = 0; i < 6; ++i) {
        const int64_t part = points * alloc[i] / 100;
        share[i] += part;
        rest -= part;
    }
    for (int pass = 0; pass < 3 && total >= 100 && rest >= 1; ++pass) {
        const int64_t base = rest;
        for (int i = 0; i < 6; ++i) {
            const int64_t part = base * alloc[i] / 100;
            share[i] += part;
            rest -= part;
        }
    }
    // With a total of 100 or more the passes leave at most a few points, and some entry is positive.
    while (total >= 100 && rest >= 1) {
        for (int i = 0; i < 6 && rest >= 1; ++i) {
            if (alloc[i] < 1) continue;
            ++share[i];
            --rest;
        }
    }
    return static_cast<int>(share[category]);
}

int CCharacter::GetGrowthTotal() const {
    int64_t total = 0;
    for (int a : growthAlloc)
        total += a;
    return static_cast<int>(total);
}
