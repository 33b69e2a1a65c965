// Character 2's spell 46: the light column in yellow; raises the SPD of the units it hits, and may guard the caster.
#include "spells/c01_02/Spells.h"

#include "spells/CSpell.h"
#include "spells/c01_02/Character2.h"

namespace spell00046 {

class CSpell_00046 final : public CSpell {
public:
    CSpell_00046(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character2::AddOwnRaise(*this, 46);
    }

    int Animate(int frame) override {
        return character2::AnimateColumn(*this, frame, character2::ColumnSpell::Spell46);
    }
    void OnCast() override {}
    void OnImpact() override { character2::GuardCaster(*this); }
};

} // namespace spell00046

std::unique_ptr<CSpell> MakeSpell_00046(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00046::CSpell_00046>(spellId, param, battle);
}
