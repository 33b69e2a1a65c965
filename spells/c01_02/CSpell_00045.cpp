// Character 2's spell 45: the light column in red; raises the ATK and MAG of the units it hits, and may guard the
// caster.
#include "spells/c01_02/Spells.h"

#include "spells/CSpell.h"
#include "spells/c01_02/Character2.h"

namespace spell00045 {

class CSpell_00045 final : public CSpell {
public:
    CSpell_00045(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character2::AddOwnRaise(*this, 45);
    }

    int Animate(int frame) override {
        return character2::AnimateColumn(*this, frame, character2::ColumnSpell::Spell45);
    }
    void OnCast() override {}
    void OnImpact() override { character2::GuardCaster(*this); }
};

} // namespace spell00045

std::unique_ptr<CSpell> MakeSpell_00045(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00045::CSpell_00045>(spellId, param, battle);
}
