// Spell 686: motes and a shield at the target; ailment 15 and less damage taken, deepened by the stacks.
#include "spells/c34_35/Spells34.h"

#include "spells/CSpell.h"
#include "spells/c34_35/Character34.h"
#include "spells/c34_35/Character34Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00686 {

class CSpell_00686 final : public CSpell {
public:
    CSpell_00686(int spellId, int param, CBattle* battle) { character34::Build(*this, battle, spellId, param, 686); }

    int Animate(int frame) override { return character34::AnimateGuard(*this, frame); }
    void OnCast() override { character34::Cast(*this, 686); }
    void OnImpact() override { character34::Impact(*this, 686); }
};

} // namespace spell00686

std::unique_ptr<CSpell> MakeSpell_00686(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00686::CSpell_00686>(spellId, param, battle);
}
