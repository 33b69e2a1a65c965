// The rules of character 11's spells: the counter (buff 330) they fill and spend, and what they do to the units
// at the impact.
#include "spells/c10_11/Character11.h"

#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>

namespace character11 {

namespace character11rules {

constexpr int kLineSpent = 97;
constexpr int kAilmentFirst = 10; // ailments 10..16
constexpr int kBuffState = 17;

// The format string must take its arguments in the order passed here: two strings, the amount,
// then the line with index kLineSpent. Without a system there is no popup, and the rule that
// called it still takes effect.
void ShowAt(CBattle& b, int slot, int r, int g, int bl, std::u16string_view format, std::u16string_view first,
            std::u16string_view second, int amount) {
    if (!b.system) return;
    b.system->AddPopupText(CGameSystem::SlotScreenX(slot), CGameSystem::SlotScreenY(slot),
                           b.system->fonts[FONT_EDGE_26], r, g, bl, format, first, second, amount,
                           b.texts.Get(kLineSpent));
}

} // namespace character11rules

void CrescentEntry(CSpell& spell) {
    if (spell.ActorHasSkill(2606)) spell.AddEffect(kBuffCounter, 1, 0, 10000);
}

// Lowers the actor's counter but not below 0: a counter of 2 with 5 points to spend ends at 0. The
// popup shows the points passed in.
void SpendCounter(CSpell& spell, int points) {
    CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    UnitBuff& counter = actor->buffs[kBuffCounter];
    // The saturating subtraction keeps an extreme value from wrapping round before it is compared
    // with 0.
    const int64_t left = AddSaturate64(counter.value, -int64_t{points});
    counter.value = left < 0 ? 0 : left;
    CBattle& b = *spell.battle;
    if (!b.system) return;
    b.system->AddPopupText(CGameSystem::SlotScreenX(b.actorSlot), CGameSystem::SlotScreenY(b.actorSlot),
                           b.system->fonts[FONT_EDGE_26], 255, 255, 255, u"%s %d %s", b.BuffName(kBuffCounter), points,
                           b.texts.Get(character11rules::kLineSpent));
}

// Strengthens what the units already suffer and raises their pending damage per condition found.
// It has to run once pendingDamage is filled in and before that damage is applied.
void DeepenConditions(CSpell& spell, Deepen kind) {
    if (!spell.ActorUnit()) return;
    CBattle& b = *spell.battle;
    const bool ailments = kind == Deepen::Ailments;
    const bool high = spell.ActorSlotHasSkill(ailments ? 2610 : 2612);
    const bool mid = spell.ActorSlotHasSkill(ailments ? 2609 : 2611);
    // The higher skill wins when the actor has both. With skill 2609 ailments grow by 25 percent
    // and add 60 percent damage each, so two of them turn 1000 into 2200.
    const int percent = high ? 30 : mid ? 25 : 20;
    const int perBuff = ailments ? (high ? 66 : mid ? 60 : 50) : percent;
    const int first = ailments ? character11rules::kAilmentFirst : buff::kAtkPercent;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        CUnit* unit = b.units[slot].get();
        if (!unit || b.pendingDamage[slot] < 1) continue;
        int64_t n = 0;
        // Covers seven consecutive buff ids, 10 to 16 for ailments, otherwise the seven starting
        // at kAtkPercent. The loop depends on those ids staying adjacent.
        for (int id = first; id <= first + 6; ++id) {
            UnitBuff& buff = unit->buffs[id];
            // An ailment counts from 1 upward, a stat change when it is negative. Stat bonuses are
            // therefore left alone, while a drop of -20 grows to -24 at 20 percent.
            if (ailments ? buff.value < 1 : buff.value >= 0) continue;
            buff.value = AddPercent64(buff.value, percent);
            ++n;
        }
        if (n >= 1) b.pendingDamage[slot] = AddPercent64(b.pendingDamage[slot], perBuff * n);
    }
}

void EyeMarkEntry(CSpell& spell) {
    // Replaces the whole entry, so it has to stay ahead of the skill additions, which would
    // otherwise be lost.
    spell.effects[buff::kDamageTakenPercent] = {40, 1, 10000};
    if (spell.ActorHasSkill(2613)) spell.AddEffect(buff::kDamageTakenPercent, 10, 0, 0);
    if (spell.ActorHasSkill(2614)) spell.AddEffect(buff::kDamageTakenPercent, 10, 0, 0);
}

void RockCast(CSpell& spell) {
    if (!spell.ActorUnit()) return;
    // The whole value: a counter past the 32-bit range still counts, whatever its low 32 bits say.
    const int64_t v = spell.battle->GetBuffValue(spell.battle->actorSlot, kBuffCounter);
    // Adds 4 power per counter point, so 25 points give 100; the sum saturates instead of
    // overflowing.
    if (spell.ActorSlotHasSkill(2616) && v >= 1) spell.power[1] = AddSaturate(spell.power[1], MulSaturate64(4, v));
    // Three points buy one element draw, so 7 points give two draws and fewer than 3 give none.
    if (!spell.ActorSlotHasSkill(2617) || v < 3) return;
    // Each draw sets one flag while one is clear, so no more draws than there are flags can change anything.
    const int64_t draws = std::min<int64_t>(v / 3, SPELL_ELEMENT_COUNT);
    for (int64_t added = 0; added < draws; ++added)
        AddRandomElement(spell);
}

// Affects targets that have pending damage and hold a positive buff 17. Undoubled, damage grows by
// half, rounded down, so 101 becomes 151. Doubled with skill 2615 it also gains 2 percent of
// maximum HP: 1000 against 5000 HP becomes 2100.
void RockBonus(CSpell& spell, bool doubled) {
    if (!spell.ActorUnit()) return;
    CBattle& b = *spell.battle;
    const bool maxHpShare = doubled && spell.ActorSlotHasSkill(2615);
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        const CUnit* unit = b.units[slot].get();
        if (!unit || b.targetFlags[slot] <= 0 || b.pendingDamage[slot] <= 0) continue;
        if (unit->buffs[character11rules::kBuffState].value <= 0) continue;
        int64_t& damage = b.pendingDamage[slot];
        if (!doubled) {
            damage = AddSaturate64(damage, damage / 2);
            continue;
        }
        damage = MulSaturate64(damage, 2);
        if (maxHpShare) damage = AddSaturate64(damage, unit->stats[STAT_MAX_HP] / 50);
    }
}

// Takes up to n points of the chosen buff from the units and returns the total. Skills 2630 and
// 2631 then grant that total to the actor and to the other units in front of the reserve slots.
int64_t StripDamageBuff(CSpell& spell, Strip kind) {
    // The strip reaches every occupied slot whoever acts: an actor gone by the impact only forgoes the transfer.
    if (!spell.battle) return 0;
    CBattle& b = *spell.battle;
    const bool dealt = kind == Strip::DamageDealt;
    const int buffId = dealt ? buff::kDamageDealtPercent : buff::kDamageTakenPercent;
    const int n = spell.ActorSlotHasSkill(dealt ? 2633 : 2637)   ? 66
                  : spell.ActorSlotHasSkill(dealt ? 2632 : 2636) ? 50
                                                                 : 33;
    int64_t total = 0;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        CUnit* unit = b.units[slot].get();
        if (!unit) continue;
        UnitBuff& buff = unit->buffs[buffId];
        // The size of what the unit holds: a bonus above 0 (90), a reduction below 0 (89).
        const int64_t held = dealt                     ? buff.value
                             : buff.value >= 0         ? 0
                             : buff.value == INT64_MIN ? INT64_MAX
                                                       : -buff.value;
        if (held < 1) continue;
        int amount = n;
        // Holding 20 with n at 33 loses all 20 and clears the turns. Holding 50 leaves 17, or -17
        // for a reduction.
        if (held < n) {
            amount = static_cast<int>(held);
            buff.value = 0;
            buff.turns = 0;
        } else {
            buff.value = dealt ? buff.value - n : buff.value + n;
            // Exactly n held also ends at 0, so the turns are cleared here as well and no empty
            // buff runs on.
            if (buff.value == 0) buff.turns = 0;
        }
        total += amount;
        character11rules::ShowAt(b, slot, 200, 150, 150, u"%s%s %d%%%s", b.BuffName(buffId), b.BuffName(dealt ? 7 : 8),
                                 amount);
    }
    // Limits the reduction passed on to 100 percent; the damage-dealt bonus has no such limit.
    if (!dealt && total > 100) total = 100;
    if (total < 1) return total;
    const int64_t given = dealt ? total : -total;
    if (spell.ActorSlotHasSkill(2630)) b.AddBuff(b.actorSlot, buffId, given, 1, 1);
    // Each receiver gets the full total; it is not divided among them. The actor is left out
    // because the skill above covers that slot.
    if (spell.ActorSlotHasSkill(2631))
        for (int slot = 0; slot < SLOT_RESERVE_FIRST; ++slot)
            if (slot != b.actorSlot && b.units[slot]) b.AddBuff(slot, buffId, given, 1, 1);
    return total;
}

} // namespace character11
