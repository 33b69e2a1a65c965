// Spell 709: a bubble falling onto the target, then waves, orbs and rising lines.
#include "spells/c34_35/Spells35.h"

#include "spells/CSpell.h"
#include "spells/c34_35/Character35.h"
#include "spells/c34_35/Character35Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00709 {

class CSpell_00709 final : public CSpell {
public:
    CSpell_00709(int spellId, int param, CBattle* battle) { character35::Build(*this, battle, spellId, param, 709); }

    int Animate(int frame) override { return character35::AnimateBubble(*this, frame); }
    void OnCast() override { character35::Cast(*this, 709); }
    void OnImpact() override { character35::Impact(*this, 709); }
};

} // namespace spell00709

std::unique_ptr<CSpell> MakeSpell_00709(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00709::CSpell_00709>(spellId, param, battle);
}
