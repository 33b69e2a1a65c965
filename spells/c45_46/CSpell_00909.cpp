// Spell 909: 904's orbs twice over under a mandala; cleanses the actor, counters at risk.
#include "spells/c45_46/Spells45.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character45.h"
#include "spells/c45_46/Character45Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00909 {

class CSpell_00909 final : public CSpell {
public:
    CSpell_00909(int spellId, int param, CBattle* battle) { character45::Build(*this, battle, spellId, param, 909); }

    int Animate(int frame) override { return character45::AnimateOrbSpiral(*this, frame, true); }
    void OnCast() override { character45::Cast(*this, 909); }
    void OnImpact() override { character45::Impact(*this, 909); }
};

} // namespace spell00909

std::unique_ptr<CSpell> MakeSpell_00909(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00909::CSpell_00909>(spellId, param, battle);
}
