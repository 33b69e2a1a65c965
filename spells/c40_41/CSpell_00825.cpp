// Spell 825: rings orbit up from the target row; raises four stats, cures three ailments, spends 40 of counter 419.
#include "spells/c40_41/Spells41.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character41.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00825 {

class CSpell_00825 final : public CSpell {
public:
    CSpell_00825(int spellId, int param, CBattle* battle) { character41::Build(*this, battle, spellId, param, 825); }

    int Animate(int frame) override { return character41::AnimateOrbitingRings(*this, frame); }
    void OnCast() override { character41::Cast(*this, 825); }
    void OnImpact() override { character41::Impact(*this, 825); }
};

} // namespace spell00825

std::unique_ptr<CSpell> MakeSpell_00825(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00825::CSpell_00825>(spellId, param, battle);
}
