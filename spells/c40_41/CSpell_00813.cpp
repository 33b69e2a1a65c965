// Spell 813: 812 at twice the size; strengthens the whole front row.
#include "spells/c40_41/Spells40.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character40.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00813 {

class CSpell_00813 final : public CSpell {
public:
    CSpell_00813(int spellId, int param, CBattle* battle) { character40::Build(*this, battle, spellId, param, 813); }

    int Animate(int frame) override { return character40::AnimateMandala(*this, frame, 813); }
    void OnCast() override { character40::Cast(*this, 813); }
    void OnImpact() override { character40::Impact(*this, 813); }
};

} // namespace spell00813

std::unique_ptr<CSpell> MakeSpell_00813(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00813::CSpell_00813>(spellId, param, battle);
}
