// Spell 731: the purple sigil with the rising ball; fills buff 402 of the units hit.
#include "spells/c36_37/Spells36.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character36.h"
#include "spells/c36_37/Character36Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00731 {

class CSpell_00731 final : public CSpell {
public:
    CSpell_00731(int spellId, int param, CBattle* battle) { character36::Build(*this, battle, spellId, param, 731); }

    int Animate(int frame) override { return character36::AnimateSigil(*this, frame, 731); }
};

} // namespace spell00731

std::unique_ptr<CSpell> MakeSpell_00731(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00731::CSpell_00731>(spellId, param, battle);
}
