// The cast and impact rules of character 10's orb and emblem spells.
#include "spells/c10_11/Character10.h"

#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "system/SafeMath.h"

#include <string_view>

namespace character10 {

namespace character10rules {

constexpr int kBuffStack = 328;
constexpr int kLineActed = 99;

// A heal of `percent` of the unit's max HP (the hundredth taken first) onto the pending damage of its slot.
void HealPercent(CBattle& battle, int slot, int64_t percent) {
    // Healing is negative damage. With 1250 max HP and 7 percent, 1250 / 100 = 12 and the slot
    // gets -84, so a unit below 100 max HP is healed by nothing. The result is added to what is
    // already pending, saturating instead of wrapping. An empty slot is left untouched, its target
    // flag included.
    const CUnit* unit = battle.units[slot].get();
    if (!unit) return;
    battle.targetFlags[slot] = 1;
    battle.pendingDamage[slot] =
        AddSaturate64(battle.pendingDamage[slot], MulSaturate64(-(unit->stats[STAT_MAX_HP] / 100), percent));
}

// Uses actorSlot unchecked, so callers test ActorUnit first. Both buffs get the same amount.
void RaiseActor(CSpell& spell, int buffA, int buffB, int amount) {
    spell.battle->AddBuff(spell.battle->actorSlot, buffA, amount, 0, 1);
    spell.battle->AddBuff(spell.battle->actorSlot, buffB, amount, 0, 1);
}

void HealPopup(CSpell& spell, int skillId, std::u16string_view format) {
    CBattle& b = *spell.battle;
    b.ShowRulePopup(b.actorSlot, b.SkillName(skillId), kLineActed, format, 255, 255, 255);
}

} // namespace character10rules

// The whole value: a stack past the 32-bit range still counts, whatever its low 32 bits say.
int64_t ActorStack(const CSpell& spell) {
    // The actor is tested before its slot is used; with no actor the stack counts as 0.
    return spell.ActorUnit() ? spell.battle->GetBuffValue(spell.battle->actorSlot, character10rules::kBuffStack) : 0;
}

// Each point of the stack adds 4 to power[1], so a stack of 3 adds 12. The product is taken in 64
// bits and the sum saturates, so a huge stack cannot wrap into a small or negative power.
void Orb201Cast(CSpell& spell) {
    if (!spell.ActorUnit() || !spell.ActorSlotHasSkill(2566)) return;
    const int64_t a = ActorStack(spell);
    if (a > 0) spell.power[1] = AddSaturate(spell.power[1], MulSaturate64(4, a));
}

void Orb201Impact(CSpell& spell) {
    if (!spell.ActorUnit()) return;
    if (spell.ActorSlotHasSkill(2564)) character10rules::RaiseActor(spell, 41, 43, 12);
    if (spell.ActorSlotHasSkill(2565)) {
        const int64_t a = ActorStack(spell);
        // The base of 5 percent applies even without a stack; a stack of 10 heals 2 * 10 + 5 = 25
        // percent.
        character10rules::HealPercent(*spell.battle, spell.battle->actorSlot, AddSaturate64(MulSaturate64(2, a), 5));
        character10rules::HealPopup(spell, 2565, u"%s%s");
    }
}

void Orb202Cast(CSpell& spell) {
    if (!spell.ActorUnit() || !spell.ActorSlotHasSkill(2569)) return;
    const int64_t a = ActorStack(spell);
    // Six per point here: a stack of 5 raises the ratio by 30.
    if (a > 0) spell.damageRatio = AddSaturate(spell.damageRatio, MulSaturate64(6, a));
}

void Orb202Impact(CSpell& spell) {
    if (!spell.ActorUnit()) return;
    if (spell.ActorSlotHasSkill(2567)) character10rules::RaiseActor(spell, 40, 42, 8);
    if (!spell.ActorSlotHasSkill(2568)) return;
    const int64_t a = ActorStack(spell);
    // Unlike skill 2565, this heal has no base part, so without a positive stack there is neither
    // a heal nor a popup. The buffs above are given regardless.
    if (a <= 0) return;
    // Covers every slot before the reserve on both sides of that range's occupancy: HealPercent
    // passes over the empty ones. The popup is shown once, on the actor.
    for (int slot = 0; slot < SLOT_RESERVE_FIRST; ++slot)
        character10rules::HealPercent(*spell.battle, slot, a);
    character10rules::HealPopup(spell, 2568, u"%s%s");
}

void EmblemSelfCast(CSpell& spell, int buffId, int skillId) {
    if (!spell.ActorUnit() || !spell.ActorSlotHasSkill(skillId)) return;
    // The effect is added only when the caster targets itself.
    if (spell.battle->targetSlot == spell.battle->actorSlot) spell.AddEffect(buffId, 2, 0, 0);
}

// Adds to the caster's own slot whoever the target is, one per call.
void EmblemCasterStack(CSpell& spell, int buffId, int skillId) {
    if (!spell.ActorUnit() || !spell.ActorSlotHasSkill(skillId)) return;
    spell.battle->AddBuff(spell.battle->actorSlot, buffId, 1, 0, 1);
}

} // namespace character10
