// Spell 827: three claw strikes; fills counter 420 and costs 8 % of the caster's HP.
#include "spells/c40_41/Spells41.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character41.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00827 {

class CSpell_00827 final : public CSpell {
public:
    CSpell_00827(int spellId, int param, CBattle* battle) { character41::Build(*this, battle, spellId, param, 827); }

    int Animate(int frame) override { return character41::AnimateClaws(*this, frame, 827); }
    void OnCast() override { character41::Cast(*this, 827); }
    void OnImpact() override { character41::Impact(*this, 827); }
};

} // namespace spell00827

std::unique_ptr<CSpell> MakeSpell_00827(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00827::CSpell_00827>(spellId, param, battle);
}
