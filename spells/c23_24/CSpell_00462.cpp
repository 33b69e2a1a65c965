// Four falling orbs in two colours: spends the actor's protection; only marked units take the damage.
#include "spells/c23_24/Spells23.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character23.h"

namespace spell00462 {

class CSpell_00462 final : public CSpell {
public:
    CSpell_00462(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character23::DoubleOrbEntry(*this);
    }

    int Animate(int frame) override { return character23::AnimateOrbs(*this, frame, true); }
    void OnCast() override {}
    void OnImpact() override { character23::SpendProtection(*this); }
};

} // namespace spell00462

std::unique_ptr<CSpell> MakeSpell_00462(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00462::CSpell_00462>(spellId, param, battle);
}
