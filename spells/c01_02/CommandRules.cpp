// The rule the attack, magic attack, charge and defend commands share at their impact.
#include "spells/c01_02/Commands.h"

#include "battle/CBattle.h"
#include "platform/plat.h"
#include "spells/CSpell.h"

#include <cstdint>

namespace commands {

void ReleaseKeptBuff(CSpell& spell) {
    constexpr int kKeptBuff = 445;
    CBattle* battle = spell.battle;
    if (!battle) return;
    const int actor = battle->actorSlot;
    const int held = battle->GetBuff(actor, kKeptBuff);
    if (held < 1) return;
    int release = 100;
    if (spell.ActorSlotHasSkill(4269)) release = 80;
    if (spell.ActorSlotHasSkill(4270)) release = 70;
    // The roll is drawn even when nothing can keep the buff.
    if (plat::Rand(99) < release)
        battle->AddBuff(actor, kKeptBuff, -int64_t{held}, 0, 1);
    else
        spell.ActorSkillPopup(4269, PopupColour::Cyan, u"%s %s"); // also when the chance came from skill 4270
}

} // namespace commands
