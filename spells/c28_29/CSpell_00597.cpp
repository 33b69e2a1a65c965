// The repeat strike of 586's chain: may spend a summon and queues itself again while an unspent one stands.
#include "spells/c28_29/Spells29.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character29.h"

namespace spell00597 {

class CSpell_00597 final : public CSpell {
public:
    CSpell_00597(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return character29::AnimateChainRepeat(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character29::ImpactChain(*this); }
};

} // namespace spell00597

std::unique_ptr<CSpell> MakeSpell_00597(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00597::CSpell_00597>(spellId, param, battle);
}
