// The keep roll that ends the cast rules of character 1's spells 26, 27 and 28.
#include "spells/c01_02/TurnCountRules.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"

namespace character1 {

void KeepOrSpendTurnCount(CSpell& spell) {
    CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    int keep = 0;
    if (spell.ActorSlotHasSkill(2142)) keep = 25;
    if (spell.ActorSlotHasSkill(2128)) keep = 40;
    if (plat::Rand(99) < keep) {
        constexpr int kLineActed = 99;
        CBattle& battle = *spell.battle;
        battle.ShowRulePopup(battle.actorSlot, battle.SkillName(2142), kLineActed, u"%s%s", 255, 255, 255);
        return;
    }
    actor->turnCount = 0;
}

} // namespace character1
