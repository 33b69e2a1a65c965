// Spell 710: the rising burst in purple and blue, with lines from below and no crescents.
#include "spells/c34_35/Spells35.h"

#include "spells/CSpell.h"
#include "spells/c34_35/Character35.h"
#include "spells/c34_35/Character35Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00710 {

class CSpell_00710 final : public CSpell {
public:
    CSpell_00710(int spellId, int param, CBattle* battle) { character35::Build(*this, battle, spellId, param, 710); }

    int Animate(int frame) override { return character35::AnimateRisingBurst(*this, frame, 710); }
    void OnCast() override { character35::Cast(*this, 710); }
    void OnImpact() override { character35::Impact(*this, 710); }
};

} // namespace spell00710

std::unique_ptr<CSpell> MakeSpell_00710(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00710::CSpell_00710>(spellId, param, battle);
}
