// The gathering of moonlight: every unit hit gains a stack of buff 365.
#include "spells/c23_24/Spells24.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character24.h"

namespace spell00491 {

// Grants its stack through the entry added at construction, so neither the cast nor the impact
// hook has work to do.
class CSpell_00491 final : public CSpell {
public:
    CSpell_00491(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character24::StackEntry(*this, character24::kBuffMoon);
    }

    // Takes the same buff id as StackEntry; change both together, or the picture would show a
    // different stack from the one granted.
    int Animate(int frame) override { return character24::AnimateGather(*this, frame, character24::kBuffMoon); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00491

std::unique_ptr<CSpell> MakeSpell_00491(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00491::CSpell_00491>(spellId, param, battle);
}
