// Spell 619: the strike a holder of 378 may make at its turn start; one pair of bites under a mandala.
#include "spells/c30_31/Spells30.h"

#include "spells/CSpell.h"
#include "spells/c30_31/Character30.h"
#include "spells/c30_31/Character30Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00619 {

class CSpell_00619 final : public CSpell {
public:
    CSpell_00619(int spellId, int param, CBattle* battle) { character30::Build(*this, battle, spellId, param, 619); }

    int Animate(int frame) override { return character30::AnimateBite619(*this, frame); }
    void OnCast() override { character30::Cast(*this, 619); }
    void OnImpact() override { character30::Impact(*this, 619); }
};

} // namespace spell00619

std::unique_ptr<CSpell> MakeSpell_00619(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00619::CSpell_00619>(spellId, param, battle);
}
