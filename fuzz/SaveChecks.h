// Range checks over what a save slot's decoders put into the game: every value that indexes a table must be in
// range (the decoders of single files and the whole-slot load); a whole slot, once accepted, holds only what a game
// can write.
#pragma once

#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "save/SlotRanges.h"
#include "system/CGameSystem.h"
#include "town/CTown.h"

#include <cstdint>
#include <cstdlib>

namespace save_checks {

inline bool IdOk(int id) {
    return id >= 0 && id <= PLAYABLE_CHARACTER_COUNT;
}

inline bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

inline void CheckParty(const CParty& p) {
    for (int id : p.formation)
        if (!IdOk(id)) std::abort();
    for (const auto& preset : p.formationPresets)
        for (int id : preset)
            if (!IdOk(id)) std::abort();
    for (const auto& preset : p.equipmentPresets)
        for (const auto& e : preset) {
            if (!InRange(e[0], 0, WEAPON_MAX_GRADE)) std::abort();
            for (int k = 1; k <= 3; ++k)
                if (!InRange(e[k], 0, ITEM_SUB_EQUIP_LAST)) std::abort();
        }
    for (int code : p.chests)
        if (!InRange(code, 0, CEventManager::FLAG_COUNT * 100 - 1)) std::abort();
    for (int slot : p.provisions)
        if (slot != 0 && !InRange(slot / 10, ITEM_PROVISION_FIRST, 800)) std::abort();
    for (int id : p.extraSpells)
        if (id != 0 && !InRange(id, 1301, 1400)) std::abort();
    for (const WorkshopOrder& o : workshopOrders)
        if (!InRange(o.itemId, 0, ITEM_ID_COUNT - 1)) std::abort();
    for (const DealerOffer& o : dealerOffers)
        if (!InRange(o.itemId, 0, ITEM_ID_COUNT - 1)) std::abort();
    for (int level : subEquipLevel)
        if (!InRange(level, 0, SUB_EQUIP_MAX_LEVEL)) std::abort();
    for (int seen : itemSeen)
        if (!InRange(seen, 0, 255)) std::abort();
}

inline void CheckCharacter(const CCharacter& c) {
    if (c.level < 1 || !InRange(c.weaponGrade, 0, WEAPON_MAX_GRADE)) std::abort();
    for (int id : c.subEquip)
        if (!InRange(id, 0, ITEM_SUB_EQUIP_LAST)) std::abort();
    for (int code : c.spSlots)
        if (!InRange(code, 0, 200999)) std::abort();
    for (int r = 0; r < TREE_ROWS; ++r)
        for (int col = 0; col < TREE_COLUMNS; ++col)
            if (!InRange(c.treeMLearned[r][col], 0, 1) || !InRange(c.treeTLearned[r][col], 0, 1)) std::abort();
}

inline void CheckAll(const int* values, size_t count, int64_t lo, int64_t hi) {
    for (size_t i = 0; i < count; ++i)
        if (values[i] < lo || values[i] > hi) std::abort();
}

template <size_t N> void CheckAll(const int (&values)[N], int64_t lo = 0, int64_t hi = slot_ranges::kIntMax) {
    CheckAll(values, N, lo, hi);
}

// Places 0 or playable characters, none twice; the front row may be empty, as a town scene can leave it.
inline void CheckLineup(const int (&ids)[12]) {
    for (int slot = 0; slot < 12; ++slot) {
        if (ids[slot] < 0 || ids[slot] > PLAYABLE_CHARACTER_COUNT) std::abort();
        if (ids[slot] == 0) continue;
        for (int other = 0; other < slot; ++other)
            if (ids[other] == ids[slot]) std::abort();
    }
}

// Everything a loaded slot put into the game, against what a game can write, and the stats recomputed from it.
inline void CheckLoadedState(const CGameSystem& system) {
    using namespace slot_ranges;
    const CParty& p = *system.party;
    CheckParty(p);
    for (int id = 0; id < CHARACTER_COUNT; ++id)
        if (!InRange(p.joined[id], 0, id >= 1 && id <= PLAYABLE_CHARACTER_COUNT ? 1 : 0)) std::abort();
    CheckLineup(p.formation);
    for (const auto& preset : p.formationPresets)
        CheckLineup(preset);
    if (system.playSeconds < 0 || p.totalExp < 0 || p.salesTotal < 0) std::abort();
    if (p.money < 0 || p.money > MAX_PARTY_TOTAL || p.totalMoney < 0 || p.totalMoney > MAX_PARTY_TOTAL) std::abort();
    for (int v : {p.battlesWon, p.steps, p.gameOvers, p.subEquipCrafted, p.spareCount1, p.chestsOpened, p.sealedChests,
                  p.moneyOverflow, p.spareCount2, p.escapes, p.purchases})
        if (v < 0) std::abort();
    CheckAll(p.tallyTable);
    CheckAll(&p.collectionClaimed[0][0], 3 * 40, 0, 1);
    CheckAll(p.milestoneClaimed, 0, 1);
    CheckAll(p.questStates, 0, kMaxQuestState);
    CheckAll(p.spareTable1);
    CheckAll(p.spareTable2);
    if (p.achievements[0] != 0) std::abort();
    CheckAll(p.achievements, 0, kMaxAchievementState);
    CheckAll(p.provisionAuto, 0, 1);
    CheckAll(p.killCounts);
    for (const auto& preset : p.equipmentPresets)
        for (const auto& e : preset)
            CheckAll(e);
    for (const WorkshopOrder& o : workshopOrders)
        if (o.workLeft < 0 || o.spare < 0) std::abort();
    for (const DealerOffer& o : dealerOffers)
        if (o.pricePercent < 0) std::abort();
    CheckAll(itemCount);
    CheckAll(system.eventManager->flags);
    constexpr int64_t kStatCap = 9999999999999999LL;
    for (int id = 1; id <= PLAYABLE_CHARACTER_COUNT; ++id) {
        const CCharacter& c = *p.Character(id);
        CheckCharacter(c);
        if (!InRange(c.level, 1, kMaxLevel) || !InRange(c.rewardedLevel, 1, kMaxLevel) || c.exp < 0) std::abort();
        CheckAll(c.boosts);
        CheckAll(c.spareA);
        CheckAll(c.spareB);
        CheckAll(c.statItemUses, 0, kMaxItemUses);
        if (!InRange(c.skillItemUses, 0, kMaxItemUses)) std::abort();
        int growth = 0;
        for (int percent : c.growthAlloc) {
            if (!InRange(percent, 0, kGrowthTotal) || percent % kGrowthStep != 0) std::abort();
            growth += percent;
        }
        // Tree-M gifts are taken whatever the balance, and a skill table's negative cost takes points back whatever
        // the balance, so any balance of either tree is one a game writes.
        if (growth > kGrowthTotal || c.bond < 0) std::abort();
        // Every load ends with a recomputation that fills HP, MP and TP.
        if (c.hp != c.stats[STAT_MAX_HP] || c.mp != c.stats[STAT_MAX_MP] || c.tp != c.stats[STAT_MAX_TP]) std::abort();
        for (int s : {STAT_MAX_HP, STAT_ATK, STAT_DEF, STAT_MAG, STAT_MND, STAT_SPD})
            if (c.stats[s] < 0 || c.stats[s] > kStatCap) std::abort();
    }
}

} // namespace save_checks
