// Spell 433: a countdown that refills both counters, paid with both: orbs gather on the target.
#include "spells/c21_22/Spells21.h"

#include "spells/CSpell.h"
#include "spells/c21_22/Character21.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00433 {

class CSpell_00433 final : public CSpell {
public:
    CSpell_00433(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, character21::CutInOf(433));
        character21::SetUpNumbers(*this);
    }

    int Animate(int frame) override { return character21::AnimateGatheringOrbs(*this, frame); }
    void OnCast() override { character21::CastRule(*this); }
    void OnImpact() override { character21::ImpactRule(*this); }
};

} // namespace spell00433

std::unique_ptr<CSpell> MakeSpell_00433(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00433::CSpell_00433>(spellId, param, battle);
}
