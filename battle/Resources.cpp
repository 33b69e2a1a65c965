// HP, MP and TP changes outside the damage path: heals under the actor's heal cap with the linked pair's share and
// the heal-reducing buffs, and the clamped MP and TP changes.
#include "battle/CBattle.h"

#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/SafeMath.h"

namespace {

constexpr int kLineActed = 99;
constexpr int kHealCut = 85;     // lowers the reported heal by its value
constexpr int kHealPercent = 86; // lowers the reported heal by its percent
constexpr int kOverheal = 399;   // the actor lets heals pass max HP
constexpr int kHealStacks = 398;
constexpr int kLink = 434;
constexpr int kLinkedCharacter = 43;

// hp + amount lowered to the cap, never below the HP before: a unit standing above its cap keeps what it has.
void HealUnder(CUnit& unit, int64_t amount, int64_t cap) {
    const int64_t old = unit.hp;
    int64_t hp = AddSaturate64(old, amount);
    if (hp > cap) hp = cap;
    if (hp < old) hp = old;
    unit.hp = hp;
}

int64_t ClampResource(int64_t value, int64_t max) {
    if (value > max) value = max;
    if (value < 0) value = 0;
    return value;
}

} // namespace

int64_t CBattle::GetHealCap(int slot) const {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot]) return 0;
    int64_t percent = 100;
    if (GetBuff(actorSlot, kOverheal) >= 1) {
        percent = 120;
        if (HasSkill(actorSlot, 3816) >= 1) percent = 130;
        if (HasSkill(actorSlot, 3817) >= 1) percent = 140;
    }
    return MulDivSaturate64(units[slot]->stats[STAT_MAX_HP], percent, 100);
}

int64_t CBattle::ChangeHp(int slot, int64_t amount) {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot]) return 0;
    CUnit& unit = *units[slot];
    int64_t reported = amount;

    // The heal-reducing buffs lower only what is reported; the HP still rises by the full amount.
    auto popupBuff = [&](int buffId) { ShowRulePopup(slot, BuffName(buffId), kLineActed, u"%s%s", 170, 150, 200); };
    if (unit.buffs[kHealCut].value >= 1) {
        popupBuff(kHealCut);
        reported = AddSaturate64(amount, -unit.buffs[kHealCut].value);
        if (reported < 0) reported = 0;
    }
    if (unit.buffs[kHealPercent].value >= 1) {
        popupBuff(kHealPercent);
        reported = MulDivSaturate64(reported, AddSaturate64(100, -unit.buffs[kHealPercent].value), 100);
        if (reported < 0) reported = 0;
    }

    HealUnder(unit, amount, GetHealCap(slot));

    const int holder = FindPartyWithBuff(kLink);
    const int linked = FindPartyUnit(kLinkedCharacter);
    if (PartyHasSkill(4231) >= 1 && holder >= 0 && linked >= 0 && (slot == holder || slot == linked)) {
        const int partner = slot == holder ? linked : holder;
        HealUnder(*units[partner], amount / 2, GetHealCap(partner));
    }

    if (HasSkill(actorSlot, 3812) >= 1) {
        int chance = 0;
        if (HasSkill(actorSlot, 3813) >= 1) chance = 10;
        if (HasSkill(actorSlot, 3814) >= 1) chance = 20;
        if (HasSkill(actorSlot, 3815) >= 1) chance = 30;
        if (GetHpPercent(slot) >= 100 || plat::Rand(99) < chance) AddBuff(actorSlot, kHealStacks, 1, 0, 0);
    }
    return reported;
}

int64_t CBattle::ChangeMp(int slot, int64_t amount) {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot]) return 0;
    CUnit& unit = *units[slot];
    unit.mp = ClampResource(AddSaturate64(unit.mp, amount), unit.stats[STAT_MAX_MP]);
    return amount;
}

int64_t CBattle::ChangeTp(int slot, int64_t amount) {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot]) return 0;
    CUnit& unit = *units[slot];
    unit.tp = ClampResource(AddSaturate64(unit.tp, amount), unit.stats[STAT_MAX_TP]);
    // Character 43 running dry breaks the link it shares.
    if (amount < 0 && unit.unitId == kLinkedCharacter && unit.tp == 0) {
        const int holder = FindUnitWithBuff(kLink);
        if (holder >= 0) {
            units[holder]->buffs[kLink].value = 0;
            units[holder]->buffs[kLink].turns = 0;
        }
    }
    return amount;
}
