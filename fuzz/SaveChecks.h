// Range checks over what a save slot's decoders put into the game: every value that indexes a table must be in
// range. Shared by the fuzz targets of the slot decoders and of the whole-slot load.
#pragma once

#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "town/CTown.h"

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

} // namespace save_checks
