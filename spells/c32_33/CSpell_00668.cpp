// Spell 668: circles at the screen centre; poisons the targets and strengthens the actor at the price of its own
// poison.
#include "spells/c32_33/Spells33.h"

#include "spells/CSpell.h"
#include "spells/c32_33/Character33Extra.h"
#include "spells/c32_33/Character33ExtraRules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00668 {

class CSpell_00668 final : public CSpell {
public:
    CSpell_00668(int spellId, int param, CBattle* battle) {
        character33extra::Build(*this, battle, spellId, param, 668);
    }

    int Animate(int frame) override { return character33extra::AnimateSurge(*this, frame); }
    void OnCast() override { character33extra::Cast(*this, 668); }
    void OnImpact() override { character33extra::Impact(*this, 668); }
};

} // namespace spell00668

std::unique_ptr<CSpell> MakeSpell_00668(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00668::CSpell_00668>(spellId, param, battle);
}
