// Spell 721: the vajra dropped at an angle with red-to-green scroll ribbons; stronger with buff 401.
#include "spells/c36_37/Spells36.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character36.h"
#include "spells/c36_37/Character36Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00721 {

class CSpell_00721 final : public CSpell {
public:
    CSpell_00721(int spellId, int param, CBattle* battle) { character36::Build(*this, battle, spellId, param, 721); }

    int Animate(int frame) override { return character36::Animate721(*this, frame); }
    void OnCast() override { character36::Cast(*this, 721); }
    void OnImpact() override { character36::Impact(*this, 721); }
};

} // namespace spell00721

std::unique_ptr<CSpell> MakeSpell_00721(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00721::CSpell_00721>(spellId, param, battle);
}
