// Spell cooldowns: each unit keeps its running cooldowns in its own 100-entry list.
#include "battle/CBattle.h"

#include "party/CUnit.h"

namespace {

// Character 43 never gets cooldowns.
constexpr int kCooldownFreeCharacter = 43;

} // namespace

void CBattle::StartCooldown(int slot, int spellId, int turns) {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot]) return;
    if (units[slot]->unitId == kCooldownFreeCharacter) return;
    for (CooldownEntry& entry : units[slot]->cooldowns) {
        if (entry.spellId != 0) continue;
        entry = {spellId, turns};
        return;
    }
}

int CBattle::GetCooldown(int slot, int spellId) const {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot]) return 0;
    for (const CooldownEntry& entry : units[slot]->cooldowns)
        if (entry.spellId == spellId) return entry.turns;
    return 0;
}

void CBattle::TickCooldowns(int slot) {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot]) return;
    for (CooldownEntry& entry : units[slot]->cooldowns) {
        if (entry.spellId == 0) continue;
        // Loses one turn; freed at 0 or below (tested before the decrement, so no value can wrap).
        if (entry.turns <= 1)
            entry = {};
        else
            --entry.turns;
    }
}
