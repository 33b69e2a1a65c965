// Spell 427: a swarm of bats that hands the actor's ailments to the targets and drains their damage.
#include "spells/c21_22/Spells21.h"

#include "spells/CSpell.h"
#include "spells/c21_22/Character21.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00427 {

class CSpell_00427 final : public CSpell {
public:
    CSpell_00427(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, character21::CutInOf(427));
        character21::SetUpNumbers(*this);
    }

    int Animate(int frame) override { return character21::AnimateBats(*this, frame); }
    void OnCast() override { character21::CastRule(*this); }
    void OnImpact() override { character21::ImpactRule(*this); }
};

} // namespace spell00427

std::unique_ptr<CSpell> MakeSpell_00427(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00427::CSpell_00427>(spellId, param, battle);
}
