// Spell 429: a guard and a charge for the units hit, paid with the first counter: rising lines and bats.
#include "spells/c21_22/Spells21.h"

#include "spells/CSpell.h"
#include "spells/c21_22/Character21.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00429 {

class CSpell_00429 final : public CSpell {
public:
    CSpell_00429(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, character21::CutInOf(429));
        character21::SetUpNumbers(*this);
    }

    int Animate(int frame) override {
        return character21::AnimateRisingLines(*this, frame, character21::RiseSpell::Spell429);
    }
    void OnCast() override { character21::CastRule(*this); }
    void OnImpact() override { character21::ImpactRule(*this); }
};

} // namespace spell00429

std::unique_ptr<CSpell> MakeSpell_00429(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00429::CSpell_00429>(spellId, param, battle);
}
