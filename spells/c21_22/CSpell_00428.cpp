// Spell 428: four modifiers raised on every unit hit, paid with the first counter: rising light lines.
#include "spells/c21_22/Spells21.h"

#include "spells/CSpell.h"
#include "spells/c21_22/Character21.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00428 {

class CSpell_00428 final : public CSpell {
public:
    CSpell_00428(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, character21::CutInOf(428));
        character21::SetUpNumbers(*this);
    }

    int Animate(int frame) override {
        return character21::AnimateRisingLines(*this, frame, character21::RiseSpell::Spell428);
    }
    void OnCast() override { character21::CastRule(*this); }
    void OnImpact() override { character21::ImpactRule(*this); }
};

} // namespace spell00428

std::unique_ptr<CSpell> MakeSpell_00428(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00428::CSpell_00428>(spellId, param, battle);
}
