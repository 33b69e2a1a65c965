// Spell 724: the two sweeps of scroll comets; spends 2 of buff 401.
#include "spells/c36_37/Spells36.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character36.h"
#include "spells/c36_37/Character36Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00724 {

class CSpell_00724 final : public CSpell {
public:
    CSpell_00724(int spellId, int param, CBattle* battle) { character36::Build(*this, battle, spellId, param, 724); }

    int Animate(int frame) override { return character36::AnimateSweep(*this, frame, 724); }
    void OnCast() override { character36::Cast(*this, 724); }
    void OnImpact() override { character36::Impact(*this, 724); }
};

} // namespace spell00724

std::unique_ptr<CSpell> MakeSpell_00724(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00724::CSpell_00724>(spellId, param, battle);
}
