// Equipment effects on a character record: sub-equipment bonuses scaled by the upgrade level, the special effects
// of upgrade levels and SP slots. These only add; the record's recomputation resets it first.
#include "items/CItemData.h"

#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace {

// Sub-equipment values for these six stats are percentages and go to the record's statPercent;
// every other stat is added to stats as a flat amount.
constexpr int kPercentStats[] = {STAT_MAX_HP, STAT_ATK, STAT_DEF, STAT_MAG, STAT_MND, STAT_SPD};

bool IsPercentStat(int stat) {
    return std::find(std::begin(kPercentStats), std::end(kPercentStats), stat) != std::end(kPercentStats);
}

// The record's totals are sums of file values: saturate instead of overflowing.
void Add(int& field, int64_t value) {
    field = AddSaturate(field, value);
}
void Add(int64_t& field, int64_t value) {
    field = AddSaturate64(field, value);
}

// Indices of CCharacter::bases.
constexpr int kBaseHp = 0, kBaseAtk = 1, kBaseDef = 2, kBaseMag = 3, kBaseMnd = 4, kBaseSpd = 5;

} // namespace

// The result goes to row 0 of the tables, which each call overwrites, so a caller must use it
// before the next item is prepared. An id outside the sub-equipment range leaves the previous row
// 0 in place.
void CItemData::MakeScaledSubEquipRow(int id, int level) {
    if (id < ITEM_SUB_EQUIP_FIRST || id > ITEM_SUB_EQUIP_LAST) return;
    // With 10 percent per level at level 3 the factor is 130, so a stat of 25 becomes 25 * 130 /
    // 100 = 32, the fraction dropped. Holding the factor to int range keeps the 64-bit products
    // below from overflowing.
    const int64_t factor = SaturateInt(static_cast<int64_t>(subEquipLevelPercent[id]) * level + 100);
    for (int i = 0; i < CHARACTER_STAT_COUNT; ++i)
        subEquipStats[0][i] = SaturateInt(subEquipStats[id][i] * factor / 100);
    for (int i = 0; i < 2; ++i)
        subEquipRegen[0][i] = SaturateInt(subEquipRegen[id][i] * factor / 100);
    // The panels prepare the same item every frame: copy the texts only when the item changed.
    if (text.Get(0) != text.Get(id)) text.Set(0, text.Get(id));
    if (text.Get(ITEM_TEXT_DESCRIPTION) != text.Get(ITEM_TEXT_DESCRIPTION + id))
        text.Set(ITEM_TEXT_DESCRIPTION, text.Get(ITEM_TEXT_DESCRIPTION + id));
    // The value is copied unscaled, so GetPrice(0) gives the same price as the item itself at any
    // level.
    itemValue[0] = itemValue[id];
}

// Uses the shared row 0 as its work space, so a row prepared earlier for another item or level is
// lost after this call.
void CItemData::ApplySubEquip(int character, int id) {
    if (character < 0 || character >= CHARACTER_COUNT || id < ITEM_SUB_EQUIP_FIRST || id > ITEM_SUB_EQUIP_LAST) return;
    CCharacter* record = party ? party->Character(character) : nullptr;
    if (!record) return;
    const int level = subEquipLevel[id];
    MakeScaledSubEquipRow(id, level);
    for (int i = 0; i < CHARACTER_STAT_COUNT; ++i)
        Add(IsPercentStat(i) ? record->statPercent[i] : record->stats[i], subEquipStats[0][i]);
    Add(record->hpRegen, subEquipRegen[0][0]);
    Add(record->mpRegen, subEquipRegen[0][1]);
    // Effects unlock at levels 3, 6 and 10 and count at their own value, unscaled.
    constexpr int kUnlockLevels[3] = {3, 6, 10};
    for (int k = 0; k < 3; ++k) {
        // The unlock levels ascend, so the first one not reached ends the loop: level 7 applies
        // effects 0 and 1 and stops at 10.
        if (level < kUnlockLevels[k]) break;
        // A code is type x 1000 + value: 12034 is type 12 with value 34. An empty code 0 gives
        // type 0, which ApplySpecialEffect turns away.
        const int code = subEquipEffects[id][k];
        ApplySpecialEffect(character, code / 1000, code % 1000);
    }
}

void CItemData::ApplyMainWeaponEffects(int character) {
    if (character < 0 || character >= CHARACTER_COUNT) return;
    const CCharacter* record = party ? party->Character(character) : nullptr;
    if (!record) return;
    const int grade = record->weaponGrade;
    // Bounds the slot index used below to 0..9; grade 3 reads slots 0, 1 and 2, and grade 0 reads
    // none.
    if (grade < 0 || grade > 10) return;
    // Slots at or beyond the grade are closed; codes of 1000 or less are empty slots.
    for (int slot = 0; slot < grade; ++slot) {
        const int code = record->spSlots[slot];
        if (code >= 1001) ApplySpecialEffect(character, code / 1000, code % 1000);
    }
}

// Each call adds on top of what is there, so applying the same source twice without a reset counts
// it twice.
void CItemData::ApplySpecialEffect(int character, int type, int value) {
    if (character < 0 || character >= CHARACTER_COUNT || type < 1 || type > 200) return;
    CCharacter* record = party ? party->Character(character) : nullptr;
    if (!record) return;
    CCharacter& c = *record;
    // Totalled before the switch, so types without a case of their own are still recorded.
    Add(c.specialEffects[type], value);
    auto bases = [&](std::initializer_list<int> which) {
        for (int b : which)
            Add(c.bases[b], value);
    };
    // Both ends are included. Calls with two different names, such as STAT_ACC to STAT_EVA, rely
    // on those constants staying adjacent and in this order, since a stat placed between them
    // would be raised too.
    auto stats = [&](int first, int last) {
        for (int s = first; s <= last; ++s)
            Add(c.stats[s], value);
    };
    switch (type) {
    case 1:
        bases({kBaseHp});
        break;
    case 2:
        stats(STAT_MAX_MP, STAT_MAX_MP);
        break;
    case 3:
        stats(STAT_MAX_TP, STAT_MAX_TP);
        break;
    case 4:
        bases({kBaseAtk});
        break;
    case 5:
        bases({kBaseDef});
        break;
    case 6:
        bases({kBaseMag});
        break;
    case 7:
        bases({kBaseMnd});
        break;
    case 8:
        bases({kBaseSpd});
        break;
    case 9:
        stats(STAT_ACC, STAT_ACC);
        break;
    case 10:
        stats(STAT_EVA, STAT_EVA);
        break;
    case 11:
        bases({kBaseHp});
        stats(STAT_MAX_MP, STAT_MAX_TP);
        break;
    case 12:
        bases({kBaseAtk, kBaseDef});
        break;
    case 13:
        bases({kBaseMag, kBaseMnd});
        break;
    case 14:
        bases({kBaseAtk, kBaseMag});
        break;
    case 15:
        bases({kBaseDef, kBaseMnd});
        break;
    case 16:
        bases({kBaseHp, kBaseAtk, kBaseDef});
        break;
    case 17:
        bases({kBaseMag, kBaseMnd, kBaseSpd});
        break;
    case 18:
        bases({kBaseSpd});
        stats(STAT_ACC, STAT_EVA);
        break;
    case 19:
        bases({kBaseAtk, kBaseDef, kBaseMag, kBaseMnd, kBaseSpd});
        break;
    case 20:
        bases({kBaseAtk, kBaseDef, kBaseMag, kBaseMnd, kBaseSpd});
        stats(STAT_ACC, STAT_EVA);
        break;
    case 21:
        Add(c.hpRegen, value);
        break;
    case 22:
        Add(c.mpRegen, value);
        break;
    // Types 34 to 41 map one to one onto stats 10 to 17: type 36 raises stat 12.
    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
    case 39:
    case 40:
    case 41:
        // Type 33 + k is the resistance to element k.
        stats(type - 24, type - 24);
        break;
    // Types 42 and 43 raise the lower and upper four of those same stats, and 44 all eight.
    case 42:
        stats(10, 13);
        break;
    case 43:
        stats(14, 17);
        break;
    case 44:
        stats(10, 17);
        break;
    // Stats 19 to 26 are raised in pairs by types 56 to 59, in fours by 60 and 61, and all
    // together by 62.
    case 56:
        stats(19, 20);
        break;
    case 57:
        stats(21, 22);
        break;
    case 58:
        stats(23, 24);
        break;
    case 59:
        stats(25, 26);
        break;
    case 60:
        stats(19, 22);
        break;
    case 61:
        stats(23, 26);
        break;
    case 62:
        stats(19, 26);
        break;
    default:
        break; // the battle rules and the party read these totals themselves
    }
}
