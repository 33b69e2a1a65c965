// The rules character 15's spells share: elements lent by the marks on the field, charges gained and spent, and
// the area state that widens the mark spells.
#include "spells/c15_16/Character15.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"

namespace character15 {

void ElementRule(CSpell& spell, ChargeFlow flow) {
    CBattle* battle = spell.battle;
    if (!battle || !spell.ActorUnit() || !spell.ActorSlotHasSkill(2833)) return;
    int kinds = 0;
    for (int mark = kMarkFirst; mark <= kMarkLast; ++mark) {
        // The reserve row is not looked at: only units that fight lend their mark.
        if (battle->MaxFrontBuff(mark) <= 0 && battle->MaxEnemyBuff(mark) <= 0) continue;
        spell.elementFlags[kMarkElement[mark - kMarkFirst]] = 1;
        ++kinds;
    }
    if (kinds == 0) return;
    if (!spell.ActorSlotHasSkill(2834)) ++kinds;
    battle->AddBuff(battle->actorSlot, kBuffCharges, flow == ChargeFlow::Gain ? kinds : -kinds, 0, 1);
    spell.ActorSkillPopup(2833, PopupColour::Cyan, u"%s %s");
}

void SpendCharges(CSpell& spell, int charges) {
    if (!spell.ActorUnit()) return;
    spell.battle->AddBuff(spell.battle->actorSlot, kBuffCharges, -charges, 0, 1);
}

void AreaRule(CSpell& spell, int areaRange) {
    if (spell.battle && spell.battle->GetBuff(spell.battle->actorSlot, kBuffArea) > 0) spell.range = areaRange;
}

} // namespace character15
