// Character 2's spell 44: the light column in blue; raises the DEF and MND of the units it hits, and may guard the
// caster.
#include "spells/c01_02/Spells.h"

#include "spells/CSpell.h"
#include "spells/c01_02/Character2.h"

namespace spell00044 {

class CSpell_00044 final : public CSpell {
public:
    CSpell_00044(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character2::AddOwnRaise(*this, 44);
    }

    int Animate(int frame) override {
        return character2::AnimateColumn(*this, frame, character2::ColumnSpell::Spell44);
    }
    void OnCast() override {}
    void OnImpact() override { character2::GuardCaster(*this); }
};

} // namespace spell00044

std::unique_ptr<CSpell> MakeSpell_00044(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00044::CSpell_00044>(spellId, param, battle);
}
