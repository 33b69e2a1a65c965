// Spell 730: the orange sigil with the rising ball; fills buff 401 of the units hit.
#include "spells/c36_37/Spells36.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character36.h"
#include "spells/c36_37/Character36Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00730 {

class CSpell_00730 final : public CSpell {
public:
    CSpell_00730(int spellId, int param, CBattle* battle) { character36::Build(*this, battle, spellId, param, 730); }

    int Animate(int frame) override { return character36::AnimateSigil(*this, frame, 730); }
};

} // namespace spell00730

std::unique_ptr<CSpell> MakeSpell_00730(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00730::CSpell_00730>(spellId, param, battle);
}
