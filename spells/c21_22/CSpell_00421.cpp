// Spell 421: a spear thrust; with its skills it slows the target's gauge and fills the first counter.
#include "spells/c21_22/Spells21.h"

#include "spells/CSpell.h"
#include "spells/c21_22/Character21.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00421 {

class CSpell_00421 final : public CSpell {
public:
    CSpell_00421(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, character21::CutInOf(421));
        character21::SetUpNumbers(*this);
    }

    int Animate(int frame) override { return character21::AnimateSpear(*this, frame); }
    void OnCast() override { character21::CastRule(*this); }
    void OnImpact() override { character21::ImpactRule(*this); }
};

} // namespace spell00421

std::unique_ptr<CSpell> MakeSpell_00421(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00421::CSpell_00421>(spellId, param, battle);
}
