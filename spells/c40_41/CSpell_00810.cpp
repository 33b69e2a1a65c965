// Spell 810: the mandala unfolds over butterflies and circling petals; ailments 14 and 15.
#include "spells/c40_41/Spells40.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character40.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00810 {

class CSpell_00810 final : public CSpell {
public:
    CSpell_00810(int spellId, int param, CBattle* battle) { character40::Build(*this, battle, spellId, param, 810); }

    int Animate(int frame) override { return character40::AnimateMandala(*this, frame, 810); }
    void OnCast() override { character40::Cast(*this, 810); }
    void OnImpact() override { character40::Impact(*this, 810); }
};

} // namespace spell00810

std::unique_ptr<CSpell> MakeSpell_00810(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00810::CSpell_00810>(spellId, param, battle);
}
