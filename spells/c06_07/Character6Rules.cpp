// The heat counter of character 6 (buff 305 on the acting unit): what spells 121 to 126 read from it and add to it,
// and the damage ratio the heating spells take from the caster's skills.
#include "spells/c06_07/Character6.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "system/SafeMath.h"

#include <string_view>

namespace character6 {

namespace character6rules {

// The rule's popup at the actor in white: the skill's name and Battle.tsv line 99, in the caller's format.
void Popup(CSpell& spell, int skillId, std::u16string_view format) {
    if (spell.battle)
        spell.battle->ShowRulePopup(spell.battle->actorSlot, spell.battle->SkillName(skillId), 99, format, 255, 255,
                                    255);
}

} // namespace character6rules

int64_t Heat(const CSpell& spell) {
    const CUnit* unit = spell.ActorUnit();
    return unit ? unit->buffs[kBuffHeat].value : 0;
}

void AddHeat(CSpell& spell, int64_t amount) {
    if (spell.battle) spell.battle->AddBuff(spell.battle->actorSlot, kBuffHeat, amount, 0, 1);
}

int64_t HeatGain(const CSpell& spell, int base) {
    int64_t gain = base;
    if (spell.ActorSlotHasSkill(2371)) gain += 2;
    if (spell.ActorSlotHasSkill(2370)) gain += 1;
    return gain;
}

void RaiseDamageRatio(CSpell& spell) {
    if (spell.ActorHasSkill(2371))
        spell.damageRatio = AddSaturate(spell.damageRatio, spell.damageRatio / 3);
    else if (spell.ActorHasSkill(2370))
        spell.damageRatio = AddSaturate(spell.damageRatio, ScaleDiv(spell.damageRatio, 15, 100));
}

void BubbleRainCast(CSpell& spell) {
    const int64_t heat = Heat(spell);
    if (!spell.ActorSlotHasSkill(2361) || heat < 1) return;
    spell.power[0] = AddSaturate(spell.power[0], MulSaturate64(4, heat));
    character6rules::Popup(spell, 2361, u"%s%s");
}

void BubbleRainImpact(CSpell& spell) {
    // The DEF cut reads the heat before this impact spends its point.
    const int64_t heat = Heat(spell);
    if (spell.ActorSlotHasSkill(2362) && heat >= 1) {
        SpellEffectEntry& def = spell.effects[41];
        def.amount = AddSaturate(def.amount, MulSaturate64(-3, heat));
        def.chance = AddSaturate(def.chance, MulSaturate64(6, heat));
        character6rules::Popup(spell, 2362, u"%s%s");
    }
    if (spell.ActorSlotHasSkill(2363) || spell.ActorSlotHasSkill(2364) || spell.ActorSlotHasSkill(2365))
        AddHeat(spell, -1);
}

} // namespace character6
