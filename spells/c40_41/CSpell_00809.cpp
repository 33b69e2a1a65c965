// Spell 809: 808 on a narrower orbit; keeps mark 417 and lowers the damage its targets take.
#include "spells/c40_41/Spells40.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character40.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00809 {

class CSpell_00809 final : public CSpell {
public:
    CSpell_00809(int spellId, int param, CBattle* battle) { character40::Build(*this, battle, spellId, param, 809); }

    int Animate(int frame) override { return character40::AnimateOrbit(*this, frame, 809); }
    void OnCast() override { character40::Cast(*this, 809); }
    void OnImpact() override { character40::Impact(*this, 809); }
};

} // namespace spell00809

std::unique_ptr<CSpell> MakeSpell_00809(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00809::CSpell_00809>(spellId, param, battle);
}
