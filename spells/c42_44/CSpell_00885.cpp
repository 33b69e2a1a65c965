// Spell 885: comets circling an orb at the screen centre; skill 4274 raises the damage factor's lower bound by the
// stacks of 445, and the actor gains a stack.
#include "spells/c42_44/Spells44.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character44.h"
#include "spells/c42_44/Character44Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00885 {

class CSpell_00885 final : public CSpell {
public:
    CSpell_00885(int spellId, int param, CBattle* battle) { character44::Build(*this, battle, spellId, param, 885); }

    int Animate(int frame) override { return character44::AnimateComets(*this, frame, false); }
    void OnCast() override { character44::Cast(*this, 885); }
    void OnImpact() override { character44::Impact(*this, 885); }
};

} // namespace spell00885

std::unique_ptr<CSpell> MakeSpell_00885(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00885::CSpell_00885>(spellId, param, battle);
}
