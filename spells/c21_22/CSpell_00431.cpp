// Spell 431: regeneration for the units hit, paid with half the actor's HP for a gain of the second counter.
#include "spells/c21_22/Spells21.h"

#include "spells/CSpell.h"
#include "spells/c21_22/Character21.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00431 {

class CSpell_00431 final : public CSpell {
public:
    CSpell_00431(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, character21::CutInOf(431));
        character21::SetUpNumbers(*this);
    }

    int Animate(int frame) override { return character21::AnimateBloodSlash(*this, frame); }
    void OnCast() override { character21::CastRule(*this); }
    void OnImpact() override { character21::ImpactRule(*this); }
};

} // namespace spell00431

std::unique_ptr<CSpell> MakeSpell_00431(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00431::CSpell_00431>(spellId, param, battle);
}
