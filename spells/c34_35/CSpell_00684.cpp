// Spell 684: an arc of orbs under three circles; ailment 15, a boost every third turn with three stacks.
#include "spells/c34_35/Spells34.h"

#include "spells/CSpell.h"
#include "spells/c34_35/Character34.h"
#include "spells/c34_35/Character34Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00684 {

class CSpell_00684 final : public CSpell {
public:
    CSpell_00684(int spellId, int param, CBattle* battle) { character34::Build(*this, battle, spellId, param, 684); }

    int Animate(int frame) override { return character34::AnimateOrbArc(*this, frame); }
    void OnCast() override { character34::Cast(*this, 684); }
    void OnImpact() override { character34::Impact(*this, 684); }
};

} // namespace spell00684

std::unique_ptr<CSpell> MakeSpell_00684(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00684::CSpell_00684>(spellId, param, battle);
}
