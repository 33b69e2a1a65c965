// Spell 570: raises all seven modifiers of the units hit for a point of stock; with skill 3462 each unit hit gains a
// second stock, and with skill 3463 an actor holding three of them follows up with 571. Lines converge on the target,
// balls of light scatter, lights rise and waves turn.
#include "spells/c28_29/Spells28.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character28.h"

namespace spell00570 {

using namespace character28;

class CSpell_00570 final : public CSpell {
public:
    CSpell_00570(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        RaiseEntries570(*this);
    }

    int Animate(int frame) override { return AnimateRaise(*this, frame); }
    void OnImpact() override { Impact570(*this); }
};

} // namespace spell00570

std::unique_ptr<CSpell> MakeSpell_00570(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00570::CSpell_00570>(spellId, param, battle);
}
