// Spell 891: the stack raise: raises the hit units' MAG (and with skill 4256 DEF, MND and SPD) by the stacks of 445,
// then ends them.
#include "spells/c42_44/Spells44.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character44.h"
#include "spells/c42_44/Character44Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00891 {

class CSpell_00891 final : public CSpell {
public:
    CSpell_00891(int spellId, int param, CBattle* battle) { character44::Build(*this, battle, spellId, param, 891); }

    int Animate(int frame) override { return character44::AnimateRaise(*this, frame); }
    void OnCast() override { character44::Cast(*this, 891); }
    void OnImpact() override { character44::Impact(*this, 891); }
};

} // namespace spell00891

std::unique_ptr<CSpell> MakeSpell_00891(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00891::CSpell_00891>(spellId, param, battle);
}
