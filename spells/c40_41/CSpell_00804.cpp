// Spell 804: light lances fly across the screen past their strike points; instant death from the skills.
#include "spells/c40_41/Spells40.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character40.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00804 {

class CSpell_00804 final : public CSpell {
public:
    CSpell_00804(int spellId, int param, CBattle* battle) { character40::Build(*this, battle, spellId, param, 804); }

    int Animate(int frame) override { return character40::AnimateLances(*this, frame); }
    void OnCast() override { character40::Cast(*this, 804); }
    void OnImpact() override { character40::Impact(*this, 804); }
};

} // namespace spell00804

std::unique_ptr<CSpell> MakeSpell_00804(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00804::CSpell_00804>(spellId, param, battle);
}
