// Spends one summon for the caster's modifiers and the damage of the action; the skull orb over two circles.
#include "spells/c28_29/Spells29.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character29.h"

namespace spell00589 {

class CSpell_00589 final : public CSpell {
public:
    CSpell_00589(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return character29::AnimateSkullRaise(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character29::Impact589(*this); }
};

} // namespace spell00589

std::unique_ptr<CSpell> MakeSpell_00589(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00589::CSpell_00589>(spellId, param, battle);
}
