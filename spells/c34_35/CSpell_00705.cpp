// Spell 705: a burst of light rising over the target; feeds on the stacks of 398 at impact.
#include "spells/c34_35/Spells35.h"

#include "spells/CSpell.h"
#include "spells/c34_35/Character35.h"
#include "spells/c34_35/Character35Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00705 {

class CSpell_00705 final : public CSpell {
public:
    CSpell_00705(int spellId, int param, CBattle* battle) { character35::Build(*this, battle, spellId, param, 705); }

    int Animate(int frame) override { return character35::AnimateRisingBurst(*this, frame, 705); }
    void OnCast() override { character35::Cast(*this, 705); }
    void OnImpact() override { character35::Impact(*this, 705); }
};

} // namespace spell00705

std::unique_ptr<CSpell> MakeSpell_00705(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00705::CSpell_00705>(spellId, param, battle);
}
