// Spell 568: every unit hit is fully guarded for a turn, for three points of stock (skill 3461 may give two back with 2
// TP). A glow, swelling rings, streaks and sparks at the target, then an eye over it.
#include "spells/c28_29/Spells28.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character28.h"

namespace spell00568 {

using namespace character28;

class CSpell_00568 final : public CSpell {
public:
    CSpell_00568(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        GuardEntry(*this);
    }

    int Animate(int frame) override { return AnimateGuard(*this, frame, false); }
    void OnImpact() override { Impact568(*this); }
};

} // namespace spell00568

std::unique_ptr<CSpell> MakeSpell_00568(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00568::CSpell_00568>(spellId, param, battle);
}
