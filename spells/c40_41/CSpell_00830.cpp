// Spell 830: 826 lower on the screen, thrown upward; spends 25 of 420, costs 25 % HP, may deepen the damage.
#include "spells/c40_41/Spells41.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character41.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00830 {

class CSpell_00830 final : public CSpell {
public:
    CSpell_00830(int spellId, int param, CBattle* battle) { character41::Build(*this, battle, spellId, param, 830); }

    int Animate(int frame) override { return character41::AnimateWheel(*this, frame, 830); }
    void OnCast() override { character41::Cast(*this, 830); }
    void OnImpact() override { character41::Impact(*this, 830); }
};

} // namespace spell00830

std::unique_ptr<CSpell> MakeSpell_00830(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00830::CSpell_00830>(spellId, param, battle);
}
