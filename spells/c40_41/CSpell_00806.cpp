// Spell 806: 805 over spinning magic circles; mark 414 becomes 415.
#include "spells/c40_41/Spells40.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character40.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00806 {

class CSpell_00806 final : public CSpell {
public:
    CSpell_00806(int spellId, int param, CBattle* battle) { character40::Build(*this, battle, spellId, param, 806); }

    int Animate(int frame) override { return character40::AnimateOrbit(*this, frame, 806); }
    void OnCast() override { character40::Cast(*this, 806); }
    void OnImpact() override { character40::Impact(*this, 806); }
};

} // namespace spell00806

std::unique_ptr<CSpell> MakeSpell_00806(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00806::CSpell_00806>(spellId, param, battle);
}
