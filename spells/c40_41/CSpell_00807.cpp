// Spell 807: 806 with ten glows and the portrait; mark 415 becomes 416.
#include "spells/c40_41/Spells40.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character40.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00807 {

class CSpell_00807 final : public CSpell {
public:
    CSpell_00807(int spellId, int param, CBattle* battle) { character40::Build(*this, battle, spellId, param, 807); }

    int Animate(int frame) override { return character40::AnimateOrbit(*this, frame, 807); }
    void OnCast() override { character40::Cast(*this, 807); }
    void OnImpact() override { character40::Impact(*this, 807); }
};

} // namespace spell00807

std::unique_ptr<CSpell> MakeSpell_00807(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00807::CSpell_00807>(spellId, param, battle);
}
