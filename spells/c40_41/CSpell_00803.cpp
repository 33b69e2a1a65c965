// Spell 803: 802's butterflies under the mandara and lines bursting outward; instant death, raised by the marks.
#include "spells/c40_41/Spells40.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character40.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00803 {

class CSpell_00803 final : public CSpell {
public:
    CSpell_00803(int spellId, int param, CBattle* battle) { character40::Build(*this, battle, spellId, param, 803); }

    int Animate(int frame) override { return character40::AnimateButterflies(*this, frame, 803); }
    void OnCast() override { character40::Cast(*this, 803); }
    void OnImpact() override { character40::Impact(*this, 803); }
};

} // namespace spell00803

std::unique_ptr<CSpell> MakeSpell_00803(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00803::CSpell_00803>(spellId, param, battle);
}
