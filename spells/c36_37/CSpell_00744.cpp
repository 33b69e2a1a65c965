// Spell 744: circling orbs and a storm of smoke, waves and bolts; four stacks spent.
#include "spells/c36_37/Spells37.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character37.h"
#include "spells/c36_37/Character37Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00744 {

class CSpell_00744 final : public CSpell {
public:
    CSpell_00744(int spellId, int param, CBattle* battle) { character37::Build(*this, battle, spellId, param, 744); }

    int Animate(int frame) override { return character37::AnimateStorm(*this, frame); }
    void OnCast() override { character37::Cast(*this, 744); }
    void OnImpact() override { character37::Impact(*this, 744); }
};

} // namespace spell00744

std::unique_ptr<CSpell> MakeSpell_00744(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00744::CSpell_00744>(spellId, param, battle);
}
