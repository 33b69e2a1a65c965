// The gathering of sunlight: every unit hit gains a stack of buff 367.
#include "spells/c23_24/Spells24.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character24.h"

namespace spell00493 {

// Relies on the constructor's entry for the stack of buff 367, the one spells 488 and 490 spend;
// the hooks add nothing at the cast or the impact.
class CSpell_00493 final : public CSpell {
public:
    CSpell_00493(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character24::StackEntry(*this, character24::kBuffSun);
    }

    // Must name the same buff as the constructor, because the two ids are passed separately.
    int Animate(int frame) override { return character24::AnimateGather(*this, frame, character24::kBuffSun); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00493

std::unique_ptr<CSpell> MakeSpell_00493(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00493::CSpell_00493>(spellId, param, battle);
}
