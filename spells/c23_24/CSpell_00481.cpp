// The light storm: bolts falling past the target; moves a stack from buff 367 to buff 365.
#include "spells/c23_24/Spells24.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character24.h"

namespace spell00481 {

class CSpell_00481 final : public CSpell {
public:
    CSpell_00481(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character24::AnimateStorm(*this, frame, character24::StormKind::Plain); }
    void OnCast() override {}
    void OnImpact() override { character24::LightStrike(*this); }
};

} // namespace spell00481

std::unique_ptr<CSpell> MakeSpell_00481(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00481::CSpell_00481>(spellId, param, battle);
}
