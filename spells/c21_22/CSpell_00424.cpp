// Spell 424: three arcs of light, stronger for the actor's own ailments; fills the second counter.
#include "spells/c21_22/Spells21.h"

#include "spells/CSpell.h"
#include "spells/c21_22/Character21.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00424 {

class CSpell_00424 final : public CSpell {
public:
    CSpell_00424(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, character21::CutInOf(424));
        character21::SetUpNumbers(*this);
    }

    int Animate(int frame) override { return character21::AnimateArcStrikes(*this, frame); }
    void OnCast() override { character21::CastRule(*this); }
    void OnImpact() override { character21::ImpactRule(*this); }
};

} // namespace spell00424

std::unique_ptr<CSpell> MakeSpell_00424(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00424::CSpell_00424>(spellId, param, battle);
}
