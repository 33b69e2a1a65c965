// Character 2's spell 42: green lights rise around the target; what it does comes from its effect table.
#include "spells/c01_02/Spells.h"

#include "spells/CSpell.h"
#include "spells/c01_02/Character2.h"
#include "system/SafeMath.h"

namespace spell00042 {

class CSpell_00042 final : public CSpell {
public:
    CSpell_00042(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        if (!ActorRecord()) return;
        if (ActorHasSkill(2154)) damageRatio = AddSaturate(damageRatio, damageRatio / 2);
        character2::AddLearnedRaises(*this);
    }

    int Animate(int frame) override { return character2::AnimateRise(*this, frame, character2::RiseSpell::Spell42); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00042

std::unique_ptr<CSpell> MakeSpell_00042(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00042::CSpell_00042>(spellId, param, battle);
}
