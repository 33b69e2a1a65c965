// Spell 798: the counter of a spent guard reserve: rock pillars round the target, then one on it.
#include "spells/c38_39/Spells39.h"

#include "spells/CSpell.h"
#include "spells/c38_39/Character39.h"
#include "spells/c38_39/Character39Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00798 {

class CSpell_00798 final : public CSpell {
public:
    CSpell_00798(int spellId, int param, CBattle* battle) { character39::Build(*this, battle, spellId, param, 798); }

    int Animate(int frame) override { return character39::AnimatePillars(*this, frame); }
    void OnCast() override { character39::Cast(*this, 798); }
    void OnImpact() override { character39::Impact(*this, 798); }
};

} // namespace spell00798

std::unique_ptr<CSpell> MakeSpell_00798(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00798::CSpell_00798>(spellId, param, battle);
}
