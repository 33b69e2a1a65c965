// Spell 422: three thrusts paid with the first counter, sharpened by it.
#include "spells/c21_22/Spells21.h"

#include "spells/CSpell.h"
#include "spells/c21_22/Character21.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00422 {

class CSpell_00422 final : public CSpell {
public:
    CSpell_00422(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, character21::CutInOf(422));
        character21::SetUpNumbers(*this);
    }

    int Animate(int frame) override { return character21::AnimateTripleSpear(*this, frame); }
    void OnCast() override { character21::CastRule(*this); }
    void OnImpact() override { character21::ImpactRule(*this); }
};

} // namespace spell00422

std::unique_ptr<CSpell> MakeSpell_00422(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00422::CSpell_00422>(spellId, param, battle);
}
