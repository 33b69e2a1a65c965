// Spell 850: the stance 429, switched on and off; while it is held the battle answers hits with 859.
#include "spells/c42_44/Spells42.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character42Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00850 {

class CSpell_00850 final : public CSpell {
public:
    CSpell_00850(int spellId, int param, CBattle* battle) { character42::Build(*this, battle, spellId, param, 850); }

    int Animate(int frame) override { return character42::AnimateStance(*this, frame); }
    void OnImpact() override { character42::Impact(*this, 850); }
};

} // namespace spell00850

std::unique_ptr<CSpell> MakeSpell_00850(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00850::CSpell_00850>(spellId, param, battle);
}
