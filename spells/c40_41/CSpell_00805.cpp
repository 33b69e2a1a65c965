// Spell 805: six glows circle a point below the centre; opens the chain with mark 414.
#include "spells/c40_41/Spells40.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character40.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00805 {

class CSpell_00805 final : public CSpell {
public:
    CSpell_00805(int spellId, int param, CBattle* battle) { character40::Build(*this, battle, spellId, param, 805); }

    int Animate(int frame) override { return character40::AnimateOrbit(*this, frame, 805); }
    void OnCast() override { character40::Cast(*this, 805); }
    void OnImpact() override { character40::Impact(*this, 805); }
};

} // namespace spell00805

std::unique_ptr<CSpell> MakeSpell_00805(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00805::CSpell_00805>(spellId, param, battle);
}
