// Spell 423: four spears across the screen, paid with the first counter; chances against both counters.
#include "spells/c21_22/Spells21.h"

#include "spells/CSpell.h"
#include "spells/c21_22/Character21.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00423 {

class CSpell_00423 final : public CSpell {
public:
    CSpell_00423(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, character21::CutInOf(423));
        character21::SetUpNumbers(*this);
    }

    int Animate(int frame) override { return character21::AnimateCrossingSpears(*this, frame); }
    void OnCast() override { character21::CastRule(*this); }
    void OnImpact() override { character21::ImpactRule(*this); }
};

} // namespace spell00423

std::unique_ptr<CSpell> MakeSpell_00423(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00423::CSpell_00423>(spellId, param, battle);
}
