// Spell 703: gears and rings at the base line; power and an element every twelfth turn, poison, and buff 400 for 704.
#include "spells/c34_35/Spells35.h"

#include "spells/CSpell.h"
#include "spells/c34_35/Character35.h"
#include "spells/c34_35/Character35Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00703 {

class CSpell_00703 final : public CSpell {
public:
    CSpell_00703(int spellId, int param, CBattle* battle) { character35::Build(*this, battle, spellId, param, 703); }

    int Animate(int frame) override { return character35::AnimateGearBurst(*this, frame); }
    void OnCast() override { character35::Cast(*this, 703); }
    void OnImpact() override { character35::Impact(*this, 703); }
};

} // namespace spell00703

std::unique_ptr<CSpell> MakeSpell_00703(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00703::CSpell_00703>(spellId, param, battle);
}
