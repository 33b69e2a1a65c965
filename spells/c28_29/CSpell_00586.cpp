// Ailment 14 with fog, ghosts and light columns; may spend a summon, then strikes again (597) while one stands.
#include "spells/c28_29/Spells29.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character29.h"

namespace spell00586 {

class CSpell_00586 final : public CSpell {
public:
    CSpell_00586(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        character29::Construct586(*this);
    }

    int Animate(int frame) override { return character29::AnimateChainStrike(*this, frame); }
    void OnCast() override { character29::Cast586(*this); }
    void OnImpact() override { character29::ImpactChain(*this); }
};

} // namespace spell00586

std::unique_ptr<CSpell> MakeSpell_00586(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00586::CSpell_00586>(spellId, param, battle);
}
