// Spell 708: the stars under the sigil of gears and rings, unlocked by five stacks of 398.
#include "spells/c34_35/Spells35.h"

#include "spells/CSpell.h"
#include "spells/c34_35/Character35.h"
#include "spells/c34_35/Character35Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00708 {

class CSpell_00708 final : public CSpell {
public:
    CSpell_00708(int spellId, int param, CBattle* battle) { character35::Build(*this, battle, spellId, param, 708); }

    int Animate(int frame) override { return character35::AnimateStars(*this, frame, 708); }
    void OnCast() override { character35::Cast(*this, 708); }
    void OnImpact() override { character35::Impact(*this, 708); }
};

} // namespace spell00708

std::unique_ptr<CSpell> MakeSpell_00708(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00708::CSpell_00708>(spellId, param, battle);
}
