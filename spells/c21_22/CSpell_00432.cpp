// Spell 432: a countdown on the units hit, paid with both counters: the knife storm.
#include "spells/c21_22/Spells21.h"

#include "spells/CSpell.h"
#include "spells/c21_22/Character21.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00432 {

class CSpell_00432 final : public CSpell {
public:
    CSpell_00432(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, character21::CutInOf(432));
        character21::SetUpNumbers(*this);
    }

    int Animate(int frame) override { return character21::AnimateKnifeStorm(*this, frame); }
    void OnCast() override { character21::CastRule(*this); }
    void OnImpact() override { character21::ImpactRule(*this); }
};

} // namespace spell00432

std::unique_ptr<CSpell> MakeSpell_00432(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00432::CSpell_00432>(spellId, param, battle);
}
