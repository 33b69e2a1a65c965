// The light storm with the falling orb; the actor's DEF % can raise its ATK share.
#include "spells/c23_24/Spells24.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character24.h"

namespace spell00482 {

class CSpell_00482 final : public CSpell {
public:
    CSpell_00482(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character24::AnimateStorm(*this, frame, character24::StormKind::Orb); }
    void OnCast() override { character24::DefenceIntoPower(*this); }
    void OnImpact() override {}
};

} // namespace spell00482

std::unique_ptr<CSpell> MakeSpell_00482(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00482::CSpell_00482>(spellId, param, battle);
}
