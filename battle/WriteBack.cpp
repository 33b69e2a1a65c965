// The end of a won or escaped battle for the character records: MP and TP come back from the battle units, and each
// member pays the TP upkeep of having fought, by how hurt it is.
#include "battle/CBattle.h"

#include "dungeon/CDungeon.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/SafeMath.h"

namespace {

constexpr int kFormationSlots = 12;
// Provision effects that lower an absent member's cost, the first active one counting.
struct Relief {
    int effect; // entry of CDungeon::provisionEffects (provision item 700 + effect)
    int cost;
};
constexpr Relief kAbsentRelief[] = {{30, 4}, {29, 5}, {27, 6}, {28, 7}};

constexpr int kModeEscape = 1;
constexpr int kFieldEnemy = 9996;

int64_t ClampTp(int64_t tp) {
    return tp < 0 ? 0 : tp;
}

} // namespace

int CBattle::GetUpkeepCost(int slot) {
    const bool valid = slot >= 0 && slot < kFormationSlots;
    const CUnit* unit = valid ? units[slot].get() : nullptr;
    int cost = kAbsentUpkeep;
    if (unit && unit->hp > 0) {
        if (slot >= SLOT_RESERVE_FIRST) {
            cost = 0;
        } else {
            const int64_t maxHp = unit->stats[STAT_MAX_HP];
            const int64_t p = maxHp > 0 ? MulDivSaturate64(unit->hp, 100, maxHp) : 0;
            cost = p >= 100 ? 1 : p >= 75 ? 2 : p >= 50 ? 3 : p >= 25 ? 4 : 5;
        }
    }
    if (cost == kAbsentUpkeep && dungeon) {
        for (const Relief& relief : kAbsentRelief) {
            if (dungeon->provisionEffects[relief.effect] >= 1) {
                cost = relief.cost;
                break;
            }
        }
    }
    if (valid && HasSkill(slot, 2522) >= 1) {
        cost /= 2;
        if (cost < 1) cost = 1;
    }
    const int chance = valid ? GetSpecialEffect(slot, 69) : 0;
    if (chance >= 1 && plat::Rand(99) < chance && cost > 0) --cost;
    return cost;
}

void CBattle::WriteBackParty(int mode) {
    if (!party) return;
    const bool escape = mode == kModeEscape;
    const bool doubled = escape && PartyHasSkill(2931) >= 1;

    const int fieldEnemies = CountEnemiesOfId(kFieldEnemy);
    if (fieldEnemies >= 1) {
        for (int slot = 0; slot < kFormationSlots; ++slot)
            if (HasSkill(slot, 3512) >= 1) ChangeMp(slot, int64_t{fieldEnemies} * 2);
    }

    for (int i = 0; i < kFormationSlots; ++i) {
        const int id = party->formation[i];
        if (id < 1) continue;
        CCharacter* record = party->Character(id);
        if (!record) continue;
        const int slot = FindPartyUnit(id);
        if (slot < 0) {
            // Knocked out and removed during the battle: its MP and TP stay as before, less the absent upkeep.
            const int64_t charge = escape ? (doubled ? 60 : 30) : kAbsentUpkeep;
            record->tp = ClampTp(AddSaturate64(record->tp, -charge));
            continue;
        }
        const CUnit& unit = *units[slot];
        record->mp = unit.mp;
        record->tp = unit.tp;
        if (slot >= SLOT_RESERVE_FIRST) {
            if (PartyHasSkill(2991) >= 1 && plat::Rand(99) < 6) record->tp = AddSaturate64(record->tp, 1);
        } else {
            int64_t u = GetUpkeepCost(slot);
            if (escape) u *= doubled ? 6 : 3;
            record->tp = AddSaturate64(record->tp, -u);
            if (PartyHasSkill(2989) >= 1) {
                const int chance = PartyHasSkill(2990) >= 1 ? 20 : 12;
                if (plat::Rand(99) < chance) record->tp = AddSaturate64(record->tp, 1);
            }
        }
        record->tp = ClampTp(record->tp);
    }
}
