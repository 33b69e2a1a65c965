// Spell 426: the larger wedge, paid with the second counter; more MP for enemies with lowered DEF.
#include "spells/c21_22/Spells21.h"

#include "spells/CSpell.h"
#include "spells/c21_22/Character21.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00426 {

class CSpell_00426 final : public CSpell {
public:
    CSpell_00426(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, character21::CutInOf(426));
        character21::SetUpNumbers(*this);
    }

    int Animate(int frame) override {
        return character21::AnimateWedge(*this, frame, character21::WedgeSpell::Spell426);
    }
    void OnCast() override { character21::CastRule(*this); }
    void OnImpact() override { character21::ImpactRule(*this); }
};

} // namespace spell00426

std::unique_ptr<CSpell> MakeSpell_00426(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00426::CSpell_00426>(spellId, param, battle);
}
