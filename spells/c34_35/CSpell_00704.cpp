// Spell 704: the dark sphere in the middle of the screen, unlocked by 703; poison at impact.
#include "spells/c34_35/Spells35.h"

#include "spells/CSpell.h"
#include "spells/c34_35/Character35.h"
#include "spells/c34_35/Character35Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00704 {

class CSpell_00704 final : public CSpell {
public:
    CSpell_00704(int spellId, int param, CBattle* battle) { character35::Build(*this, battle, spellId, param, 704); }

    int Animate(int frame) override { return character35::AnimateSphere(*this, frame); }
    void OnCast() override { character35::Cast(*this, 704); }
    void OnImpact() override { character35::Impact(*this, 704); }
};

} // namespace spell00704

std::unique_ptr<CSpell> MakeSpell_00704(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00704::CSpell_00704>(spellId, param, battle);
}
