// The cast and impact rules of character 5's spells on its doll stacks (buff 303) and its follow-up state (buff 302).
#include "spells/c03_05/Character3_5.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

namespace character3_5 {

namespace rules5 {

constexpr int kBuffFollowUp = 302, kBuffDolls = 303;
constexpr int kTextLost = 97;

// A chance of `percent` drawn only for an actor slot holding the skill.
bool SkillRoll(const CSpell& spell, int skill, int percent) {
    return spell.ActorSlotHasSkill(skill) && plat::Rand(99) < percent;
}

} // namespace rules5

void SpendDollsForMagic(CSpell& spell) {
    CUnit* actor = spell.ActorUnit();
    // The character record decides, not the slot: an enemy id or a missing record skips the rule.
    if (!actor || !spell.ActorHasSkill(2320)) return;
    UnitBuff& dolls = actor->buffs[rules5::kBuffDolls];
    const int64_t v = dolls.value;
    if (v < 1) return;
    spell.power[1] = SaturateInt(AddSaturate64(MulMulDivSaturate64(spell.power[1], v, 8, 100), spell.power[1]));
    dolls.value = 0;
    dolls.turns = 0;
}

void Spell109Impact(CSpell& spell) {
    CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    UnitBuff& dolls = actor->buffs[rules5::kBuffDolls];
    dolls.value = dolls.value > 3 ? dolls.value - 3 : 0;
    CBattle& b = *spell.battle;
    if (!b.system) return;
    CGameSystem& sys = *b.system;
    // The popup always reads 3, whatever was left to spend.
    sys.AddPopupText(CGameSystem::SlotScreenX(b.actorSlot), CGameSystem::SlotScreenY(b.actorSlot),
                     sys.fonts[FONT_EDGE_26], 255, 255, 255, u"%s 3 %s", b.BuffName(rules5::kBuffDolls),
                     b.texts.Get(rules5::kTextLost));
}

void Spell110Impact(CSpell& spell) {
    SpellEffectEntry& followUp = spell.effects[rules5::kBuffFollowUp];
    if (rules5::SkillRoll(spell, 2307, 40)) followUp.turns = AddSaturate(followUp.turns, 1);
    if (rules5::SkillRoll(spell, 2308, 30)) followUp.turns = AddSaturate(followUp.turns, 1);
}

} // namespace character3_5
