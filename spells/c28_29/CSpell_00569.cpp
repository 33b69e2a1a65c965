// Spell 569: the guard of 568 for four points of stock, with shock rings, a moon, a dark blot and a burst of sparks.
#include "spells/c28_29/Spells28.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character28.h"

namespace spell00569 {

using namespace character28;

class CSpell_00569 final : public CSpell {
public:
    CSpell_00569(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        GuardEntry(*this);
    }

    int Animate(int frame) override { return AnimateGuard(*this, frame, true); }
    void OnImpact() override { SpendStock(*this, 4); }
};

} // namespace spell00569

std::unique_ptr<CSpell> MakeSpell_00569(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00569::CSpell_00569>(spellId, param, battle);
}
