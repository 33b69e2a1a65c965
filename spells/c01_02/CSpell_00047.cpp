// Character 2's spell 47: the light column in green; raises the ACC of the units it hits, and may guard the caster.
#include "spells/c01_02/Spells.h"

#include "spells/CSpell.h"
#include "spells/c01_02/Character2.h"

namespace spell00047 {

class CSpell_00047 final : public CSpell {
public:
    CSpell_00047(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character2::AddOwnRaise(*this, 47);
    }

    int Animate(int frame) override {
        return character2::AnimateColumn(*this, frame, character2::ColumnSpell::Spell47);
    }
    void OnCast() override {}
    void OnImpact() override { character2::GuardCaster(*this); }
};

} // namespace spell00047

std::unique_ptr<CSpell> MakeSpell_00047(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00047::CSpell_00047>(spellId, param, battle);
}
