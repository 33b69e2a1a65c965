// The rules and file loading of character 22's spells.
#include "spells/c21_22/Character22.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"

#include <string>
#include <string_view>

namespace character22 {

void PreparedStrikeRule(CSpell& spell) {
    const CUnit* actor = spell.ActorUnit();
    if (!actor || !spell.ActorSlotHasSkill(kSkillPreparedStrike)) return;
    // The actor's own 64-bit value: a 32-bit read would drop a value that has outgrown the int range.
    if (actor->buffs[kBuffPrepared].value < 1) return;
    spell.elementFlags[6] = 1;
    spell.defense[0] /= 2;
}

void RaiseTurnCountsOfHits(CSpell& spell) {
    if (!spell.battle) return;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        CUnit* unit = spell.UnitAt(slot);
        if (unit && spell.battle->targetFlags[slot] >= 1) unit->turnCount = AddSaturate(unit->turnCount, 1);
    }
}

bool SkillRule(CSpell& spell, int skillId, std::u16string_view format) {
    if (!spell.ActorUnit() || !spell.ActorSlotHasSkill(skillId)) return false;
    spell.ActorSkillPopup(skillId, PopupColour::Cyan, format);
    return true;
}

void LoadNumerals(CSpell& spell) {
    spell.LoadImageAt(40, "Content/img1/Spell/Clock12_YE.png");
    for (int n = 1; n <= 11; ++n) {
        const std::string name =
            "Content/img1/Spell/Clock" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "_YE.png";
        spell.LoadImageAt(40 + n, name.c_str());
    }
    spell.LoadImageAt(52, "Content/img1/Spell/Blur01_OR.png");
}

} // namespace character22
