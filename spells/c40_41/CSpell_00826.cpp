// Spell 826: ripples, orbs and fireballs wheel out from the centre; spends 50 of 419 and heals the caster.
#include "spells/c40_41/Spells41.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character41.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00826 {

class CSpell_00826 final : public CSpell {
public:
    CSpell_00826(int spellId, int param, CBattle* battle) { character41::Build(*this, battle, spellId, param, 826); }

    int Animate(int frame) override { return character41::AnimateWheel(*this, frame, 826); }
    void OnCast() override { character41::Cast(*this, 826); }
    void OnImpact() override { character41::Impact(*this, 826); }
};

} // namespace spell00826

std::unique_ptr<CSpell> MakeSpell_00826(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00826::CSpell_00826>(spellId, param, battle);
}
