// Spell 571, queued by 570 only: empties the actor's second stock and takes a third off each of its raised modifiers. A
// cloud of sparks gathers on the target and bursts with a shock ring.
#include "spells/c28_29/Spells28.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character28.h"

namespace spell00571 {

using namespace character28;

class CSpell_00571 final : public CSpell {
public:
    CSpell_00571(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return AnimateFollowUp(*this, frame); }
    void OnImpact() override { Impact571(*this); }
};

} // namespace spell00571

std::unique_ptr<CSpell> MakeSpell_00571(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00571::CSpell_00571>(spellId, param, battle);
}
