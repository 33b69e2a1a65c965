// Spell 681: a comet streaks onto the target; the action value grows with the stacks of buff 396.
#include "spells/c34_35/Spells34.h"

#include "spells/CSpell.h"
#include "spells/c34_35/Character34.h"
#include "spells/c34_35/Character34Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00681 {

class CSpell_00681 final : public CSpell {
public:
    CSpell_00681(int spellId, int param, CBattle* battle) { character34::Build(*this, battle, spellId, param, 681); }

    int Animate(int frame) override { return character34::AnimateComet(*this, frame); }
    void OnCast() override { character34::Cast(*this, 681); }
    void OnImpact() override { character34::Impact(*this, 681); }
};

} // namespace spell00681

std::unique_ptr<CSpell> MakeSpell_00681(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00681::CSpell_00681>(spellId, param, battle);
}
