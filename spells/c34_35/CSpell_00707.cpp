// Spell 707: stars spiralling out over the base line, unlocked by three stacks of 398.
#include "spells/c34_35/Spells35.h"

#include "spells/CSpell.h"
#include "spells/c34_35/Character35.h"
#include "spells/c34_35/Character35Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00707 {

class CSpell_00707 final : public CSpell {
public:
    CSpell_00707(int spellId, int param, CBattle* battle) { character35::Build(*this, battle, spellId, param, 707); }

    int Animate(int frame) override { return character35::AnimateStars(*this, frame, 707); }
    void OnCast() override { character35::Cast(*this, 707); }
    void OnImpact() override { character35::Impact(*this, 707); }
};

} // namespace spell00707

std::unique_ptr<CSpell> MakeSpell_00707(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00707::CSpell_00707>(spellId, param, battle);
}
