// The follow-up attack: a unit holding buff 302 queues one extra strike after its action, at most one while its
// buff 304 lasts.
#include "battle/ActionRules.h"

namespace {

constexpr int kSpellFollowUp = 18;
constexpr int kBuffFollowUp = 302;
constexpr int kBuffFollowUpQueued = 304;

} // namespace

void CBattle::QueueFollowUp(int slot) {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot]) return;
    CUnit& unit = *units[slot];
    if (unit.buffs[kBuffFollowUp].value < 1 || unit.buffs[kBuffFollowUpQueued].value != 0) return;

    // Only an enemy that can still be struck is a target: standing, not knocked out by the action.
    int standing = 0;
    for (int s = SLOT_ENEMY_FIRST; s < UNIT_SLOT_COUNT; ++s)
        if (units[s] && koFlags[s] == 0) ++standing;
    if (standing == 0) return;

    auto own = [&](int skillId) { return HasSkill(slot, skillId) >= 1; };
    const bool upgraded = own(2305);
    int spellId = kSpellFollowUp;
    if (own(2302) && own(105) && plat::Rand(99) < (upgraded ? 25 : 20)) spellId = 105;
    if (own(2303) && own(106) && plat::Rand(99) < (upgraded ? 20 : 15)) spellId = 106;
    if (own(2304) && own(107) && plat::Rand(99) < (upgraded ? 15 : 10)) spellId = 107;

    int target = targetSlot;
    if (target < SLOT_ENEMY_FIRST || target >= UNIT_SLOT_COUNT || !units[target] || koFlags[target] >= 1) {
        do {
            target = plat::Rand(4) + SLOT_ENEMY_FIRST;
        } while (!units[target] || koFlags[target] != 0);
    }

    unit.buffs[kBuffFollowUpQueued].value = 1;
    unit.buffs[kBuffFollowUpQueued].turns = 1;
    QueueAction(spellId, slot, target, 1);
    if (spellId != kSpellFollowUp && own(2306) && plat::Rand(99) < 50) AddBuff(slot, 111, 50, 1, 0);
}
