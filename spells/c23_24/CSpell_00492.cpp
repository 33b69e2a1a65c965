// The gathering of starlight: every unit hit gains a stack of buff 366.
#include "spells/c23_24/Spells24.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character24.h"

namespace spell00492 {

// Puts the stack gain in an entry set up by the constructor and leaves both hooks empty; only the
// buff id sets it apart from spells 491 and 493.
class CSpell_00492 final : public CSpell {
public:
    CSpell_00492(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character24::StackEntry(*this, character24::kBuffStar);
    }

    // The id here picks the animation only; the stack granted comes from the constructor's entry.
    int Animate(int frame) override { return character24::AnimateGather(*this, frame, character24::kBuffStar); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00492

std::unique_ptr<CSpell> MakeSpell_00492(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00492::CSpell_00492>(spellId, param, battle);
}
