// Spell 425: a wedge of light paid with the second counter; MP back for damaged enemies.
#include "spells/c21_22/Spells21.h"

#include "spells/CSpell.h"
#include "spells/c21_22/Character21.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00425 {

class CSpell_00425 final : public CSpell {
public:
    CSpell_00425(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, character21::CutInOf(425));
        character21::SetUpNumbers(*this);
    }

    int Animate(int frame) override {
        return character21::AnimateWedge(*this, frame, character21::WedgeSpell::Spell425);
    }
    void OnCast() override { character21::CastRule(*this); }
    void OnImpact() override { character21::ImpactRule(*this); }
};

} // namespace spell00425

std::unique_ptr<CSpell> MakeSpell_00425(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00425::CSpell_00425>(spellId, param, battle);
}
