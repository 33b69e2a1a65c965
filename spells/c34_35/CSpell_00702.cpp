// Spell 702: the blue sigil; lowers attack, stronger with the stacks of 398 and against poison.
#include "spells/c34_35/Spells35.h"

#include "spells/CSpell.h"
#include "spells/c34_35/Character35.h"
#include "spells/c34_35/Character35Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00702 {

class CSpell_00702 final : public CSpell {
public:
    CSpell_00702(int spellId, int param, CBattle* battle) { character35::Build(*this, battle, spellId, param, 702); }

    int Animate(int frame) override { return character35::AnimateSigil(*this, frame, 702); }
    void OnCast() override { character35::Cast(*this, 702); }
    void OnImpact() override { character35::Impact(*this, 702); }
};

} // namespace spell00702

std::unique_ptr<CSpell> MakeSpell_00702(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00702::CSpell_00702>(spellId, param, battle);
}
