// The cast and impact rules of character 19's spells: the binding ailment, the stack counter and the barrier.
#include "spells/c19_20/Character19.h"

#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace character19 {

namespace rules19 {

// The front units occupy slots 0 to 3.
constexpr int kFrontCount = 4;

// Uses spell.battle without a check, so callers must have made sure of it, either directly or
// through a true answer from ActorKnows.
void PopupAt(const CSpell& spell, int slot, int skillId, std::u16string_view format) {
    spell.battle->ShowRulePopup(slot, spell.battle->SkillName(skillId), 99, format, 175, 255, 255);
}

// False without a battle. Callers rely on this: after a true answer they use spell.battle without
// testing it again.
bool ActorKnows(const CSpell& spell, int skillId) {
    return spell.battle && spell.battle->HasSkill(spell.battle->actorSlot, skillId) == 1;
}

// A missing actor counts as having no stacks, so bonuses that need a minimum fall away by
// themselves.
int64_t ActorStacks(const CSpell& spell) {
    const CUnit* actor = spell.ActorUnit();
    return actor ? actor->buffs[kBuffStacks].value : 0;
}

// A bounded pending-damage entry: the slot must lie in the table.
int64_t* Pending(const CSpell& spell, int slot) {
    if (!spell.battle || slot < 0 || slot >= UNIT_SLOT_COUNT) return nullptr;
    return &spell.battle->pendingDamage[slot];
}

} // namespace rules19

void BindingEntry(CSpell& spell) {
    spell.AddEffect(kBuffBind, 12000, 0, 66);
    if (spell.ActorHasSkill(3003)) spell.AddEffect(kBuffBind, 0, 0, 10);
}

void EvasionEntry(CSpell& spell) {
    if (spell.ActorHasSkill(3005)) spell.AddEffect(buff::kEvaPercent, -24, 0, 72);
}

void BlessingEntries(CSpell& spell) {
    spell.AddEffect(89, -12, 0, 10000);
    spell.effects[89].turns = 1;
    spell.AddEffect(90, 12, 0, 10000);
    spell.effects[90].turns = 1;
    for (int buff = 40; buff <= 43; ++buff)
        spell.AddEffect(buff, 12, 0, 10000);
    for (int ailment : {10, 11, 12, 14, 15})
        spell.AddEffect(ailment, -1, 0, 10000);
}

void BarrierBindEntry(CSpell& spell) {
    spell.AddEffect(kBuffBind, 16000, 0, 128);
    if (spell.ActorHasSkill(3010)) spell.AddEffect(kBuffBind, 4000, 0, 128);
    if (spell.ActorHasSkill(3037)) spell.AddEffect(kBuffBind, -4000, 0, -64);
}

// Lowers the defense by 3 per stack plus 6: one stack takes 9, four take 18. Without stacks
// nothing is taken, not even the 6.
void PierceByStacks(CSpell& spell) {
    if (!rules19::ActorKnows(spell, 3008)) return;
    const int64_t n = rules19::ActorStacks(spell);
    if (n >= 1) spell.defense[0] = AddSaturate(spell.defense[0], -AddSaturate64(MulSaturate64(3, n), 6));
}

// Power gains 8 for each turn counted beyond the first: 2 turns give 8, and from 11 turns on the
// gain stays at 80. The counter is reset only after the gain has been computed, and a count below
// 2 is kept for later.
void TurnsIntoPower(CSpell& spell) {
    CUnit* actor = spell.ActorUnit();
    if (!actor || !rules19::ActorKnows(spell, 3015) || actor->turnCount < 2) return;
    const int64_t extra = std::min<int64_t>(8 * int64_t{actor->turnCount} - 8, 80);
    spell.power[0] = SaturateInt(spell.power[0] + extra);
    actor->turnCount = 0;
    rules19::PopupAt(spell, spell.battle->actorSlot, 3015, u"%s %s");
}

// From seven stacks on, power and the six listed effects grow by half. It scales the amounts
// already entered, so it has to run after the entries are added.
void StrengthenByStacks(CSpell& spell) {
    if (!rules19::ActorKnows(spell, 3007) || rules19::ActorStacks(spell) < 7) return;
    spell.power[0] = SaturateInt(int64_t{spell.power[0]} + spell.power[0] / 2);
    for (int buff : {89, 90, 40, 41, 42, 43}) {
        int& amount = spell.effects[buff].amount;
        // Division truncates towards zero, so reductions grow like increases: 12 becomes 18 and
        // -12 becomes -18.
        amount = SaturateInt(int64_t{amount} + amount / 2);
    }
}

void AddStacks(CSpell& spell, int amount) {
    if (spell.battle) spell.battle->AddBuff(spell.battle->actorSlot, kBuffStacks, amount, 0, 1);
}

// Raises damage that is already pending, so it has to run after the damage is computed. Entries of
// zero or below are left alone, which keeps healing from being enlarged.
void MarkedBonus(CSpell& spell) {
    if (!rules19::ActorKnows(spell, 3006)) return;
    for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
        const CUnit* unit = spell.UnitAt(i);
        int64_t& damage = spell.battle->pendingDamage[i];
        if (!unit || damage < 1) continue;
        bool applied = false;
        if (unit->tags[5] >= 1) {
            damage = AddSaturate64(damage, MulDivSaturate64(damage, 50, 100));
            applied = true;
        }
        const int acc = spell.battle->GetBuff(i, buff::kAccPercent);
        if (acc < 0) {
            // Twice the accuracy loss, as a percentage of the damage already raised above, so the
            // two bonuses multiply: 1000 becomes 1500 through the tag, and an accuracy of -20 adds
            // 40 percent to that, giving 2100.
            damage = AddSaturate64(damage, MulDivSaturate64(damage, -2 * int64_t{acc}, 100));
            applied = true;
        }
        if (applied) rules19::PopupAt(spell, i, 3006, u"%s %s");
    }
}

// Trades the target's binding for extra damage. With fewer than five stacks the binding stays and
// nothing is added.
void BreakBinding(CSpell& spell) {
    if (!rules19::ActorKnows(spell, 3008)) return;
    const int target = spell.battle->targetSlot;
    const CUnit* unit = spell.UnitAt(target);
    const int64_t left = rules19::ActorStacks(spell);
    if (!unit || spell.battle->GetBuff(target, kBuffBind) < 1 || left < 5) return;
    int64_t& damage = spell.battle->pendingDamage[target];
    // One percent of the target's maximum HP for each stack beyond the fourth: at 5000 HP and 7
    // stacks that is 50 * 3 = 150. Dividing first drops the remainder, so a maximum below 100 adds
    // nothing.
    damage = AddSaturate64(damage, MulSaturate64(unit->stats[STAT_MAX_HP] / 100, left - 4));
    spell.battle->AddBuff(target, kBuffBind, -1, 0, 1);
}

// The barrier is cleared whether or not the skill turns it into damage. Its value is a reference
// into the actor's buffs, so it must be read before it is zeroed: 200 points add 600 damage.
void SpendBarrier(CSpell& spell) {
    CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    UnitBuff& barrier = actor->buffs[kBuffBarrier];
    int64_t* damage = rules19::Pending(spell, spell.battle->targetSlot);
    if (rules19::ActorKnows(spell, 3022) && barrier.value >= 1 && damage) {
        *damage = AddSaturate64(*damage, MulSaturate64(barrier.value, 3));
        rules19::PopupAt(spell, spell.battle->actorSlot, 3022, u"%s %s");
    }
    barrier.value = 0;
    barrier.turns = 0;
}

// Adds half of the pending damage, rounded down, for bound units: 1001 becomes 1501.
void BoundBonus(CSpell& spell) {
    if (!rules19::ActorKnows(spell, 3012)) return;
    for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
        const CUnit* unit = spell.UnitAt(i);
        int64_t& damage = spell.battle->pendingDamage[i];
        if (!unit || damage < 1 || unit->buffs[kBuffBind].value < 1) continue;
        damage = AddSaturate64(damage, damage / 2);
        rules19::PopupAt(spell, i, 3012, u"%s %s");
    }
}

void CureFrontBinding(CSpell& spell) {
    if (!spell.battle) return;
    CBattle& b = *spell.battle;
    // The cures need no actor; the restores are shares of the actor's own maximums.
    const CUnit* actor = spell.ActorUnit();
    // Without skill 3013 the bindings are still cured but nothing is restored, and 3014 then has
    // no effect because it just raises the shares.
    const bool restores = actor && rules19::ActorKnows(spell, 3013);
    const bool stronger = rules19::ActorKnows(spell, 3014);
    const int64_t hpPercent = stronger ? 30 : 18;
    const int64_t mpPercent = stronger ? 18 : 12;
    for (int i = 0; i < rules19::kFrontCount; ++i) {
        // A unit that was not bound gets no restore either.
        if (b.GetBuff(i, kBuffBind) < 1) continue;
        b.AddBuff(i, kBuffBind, -1, 0, 1);
        if (!restores) continue;
        // Healing is entered as negative pending damage, and the slot is flagged as a target along
        // with it. With 5000 maximum HP the share is 50 * 18 = 900, or 1500 with the stronger
        // skill.
        b.targetFlags[i] = 1;
        b.pendingDamage[i] =
            AddSaturate64(b.pendingDamage[i], -MulSaturate64(actor->stats[STAT_MAX_HP] / 100, hpPercent));
        // Multiplies before dividing, unlike the HP share, so small maximums keep theirs: 12
        // percent of 50 MP is 6, where dividing first would give 0.
        b.ChangeMp(i, MulDivSaturate64(actor->stats[STAT_MAX_MP], mpPercent, 100));
        rules19::PopupAt(spell, i, 3013, u"%s %s");
    }
}

// The enemy side is cured without restores or popups.
void CureEnemyBinding(CSpell& spell) {
    if (!spell.battle) return;
    for (int i = SLOT_ENEMY_FIRST; i < UNIT_SLOT_COUNT; ++i)
        if (spell.battle->GetBuff(i, kBuffBind) >= 1) spell.battle->AddBuff(i, kBuffBind, -1, 0, 1);
}

// The size comes from the target's maximum HP, but the stacks that raise it are the actor's.
void GrantBarrier(CSpell& spell) {
    const CUnit* target = spell.battle ? spell.UnitAt(spell.battle->targetSlot) : nullptr;
    const CUnit* actor = spell.ActorUnit();
    if (!target || !actor) return;
    const int slot = spell.battle->targetSlot;
    int64_t barrier = MulSaturate64(target->stats[STAT_MAX_HP] / 100, 15);
    const int64_t stacks = actor->buffs[kBuffStacks].value;
    if (rules19::ActorKnows(spell, 3011) && stacks >= 1) {
        // 12 percent of the base per stack: a target with 5000 HP gets 750, and three stacks add
        // 36 percent, 270, for 1020.
        barrier = AddSaturate64(barrier, MulMulDivSaturate64(barrier, stacks, 12, 100));
        rules19::PopupAt(spell, slot, 3011, u"%s %s");
    }
    spell.battle->AddBuff(slot, kBuffBarrier, barrier, 0, 1);
}

} // namespace character19
