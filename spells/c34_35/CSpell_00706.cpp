// Spell 706: the rising burst with lines from below; heals and cleanses the target.
#include "spells/c34_35/Spells35.h"

#include "spells/CSpell.h"
#include "spells/c34_35/Character35.h"
#include "spells/c34_35/Character35Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00706 {

class CSpell_00706 final : public CSpell {
public:
    CSpell_00706(int spellId, int param, CBattle* battle) { character35::Build(*this, battle, spellId, param, 706); }

    int Animate(int frame) override { return character35::AnimateRisingBurst(*this, frame, 706); }
    void OnCast() override { character35::Cast(*this, 706); }
    void OnImpact() override { character35::Impact(*this, 706); }
};

} // namespace spell00706

std::unique_ptr<CSpell> MakeSpell_00706(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00706::CSpell_00706>(spellId, param, battle);
}
