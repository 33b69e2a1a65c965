// Spell 404: a blow deepened by lowered DEF (the whole opposing side in the actor's stances); light converges and
// spikes rise.
#include "spells/c19_20/Spells20.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c19_20/Character20.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00404 {

class CSpell_00404 final : public CSpell {
public:
    CSpell_00404(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character20::SetUpNumbers(*this);
    }

    int Animate(int frame) override {
        return character20::AnimateConverge(*this, frame, character20::ConvergeSpell::Spell404);
    }
    void OnCast() override { character20::CastRule(*this); }
    void OnImpact() override { character20::ImpactRule(*this); }
};

} // namespace spell00404

std::unique_ptr<CSpell> MakeSpell_00404(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00404::CSpell_00404>(spellId, param, battle);
}
