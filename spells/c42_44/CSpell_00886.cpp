// Spell 886: orbs spiralling into the top and bottom screen edges; lowers MND, and the actor gains a stack of 445 (more
// with skill 4280).
#include "spells/c42_44/Spells44.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character44.h"
#include "spells/c42_44/Character44Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00886 {

class CSpell_00886 final : public CSpell {
public:
    CSpell_00886(int spellId, int param, CBattle* battle) { character44::Build(*this, battle, spellId, param, 886); }

    int Animate(int frame) override { return character44::AnimateEdgeSpiral(*this, frame); }
    void OnImpact() override { character44::Impact(*this, 886); }
};

} // namespace spell00886

std::unique_ptr<CSpell> MakeSpell_00886(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00886::CSpell_00886>(spellId, param, battle);
}
