// Spell 822: 821 with light trails and a longer hit stop; may lower ATK more.
#include "spells/c40_41/Spells41.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character41.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00822 {

class CSpell_00822 final : public CSpell {
public:
    CSpell_00822(int spellId, int param, CBattle* battle) { character41::Build(*this, battle, spellId, param, 822); }

    int Animate(int frame) override { return character41::AnimateRisingMandala(*this, frame, 822); }
    void OnCast() override { character41::Cast(*this, 822); }
    void OnImpact() override { character41::Impact(*this, 822); }
};

} // namespace spell00822

std::unique_ptr<CSpell> MakeSpell_00822(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00822::CSpell_00822>(spellId, param, battle);
}
