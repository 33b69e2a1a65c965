// Spell 801: butterflies spiral in on a shrinking magic circle and burst; the struck target's gauge is pushed back.
#include "spells/c40_41/Spells40.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character40.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00801 {

class CSpell_00801 final : public CSpell {
public:
    CSpell_00801(int spellId, int param, CBattle* battle) { character40::Build(*this, battle, spellId, param, 801); }

    int Animate(int frame) override { return character40::AnimateButterflies(*this, frame, 801); }
    void OnCast() override { character40::Cast(*this, 801); }
    void OnImpact() override { character40::Impact(*this, 801); }
};

} // namespace spell00801

std::unique_ptr<CSpell> MakeSpell_00801(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00801::CSpell_00801>(spellId, param, battle);
}
