// Spell 824: a circle spins and swells at the centre with rays and beams; may lower ATK and MAG; spends 12 of 419.
#include "spells/c40_41/Spells41.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character41.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00824 {

class CSpell_00824 final : public CSpell {
public:
    CSpell_00824(int spellId, int param, CBattle* battle) { character41::Build(*this, battle, spellId, param, 824); }

    int Animate(int frame) override { return character41::AnimateSpinningCircle(*this, frame); }
    void OnCast() override { character41::Cast(*this, 824); }
    void OnImpact() override { character41::Impact(*this, 824); }
};

} // namespace spell00824

std::unique_ptr<CSpell> MakeSpell_00824(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00824::CSpell_00824>(spellId, param, battle);
}
