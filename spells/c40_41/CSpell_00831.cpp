// Spell 831: the mandala rises over a ring of light; spends 12 of 420, costs 30 % HP; the battle may queue it.
#include "spells/c40_41/Spells41.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character41.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00831 {

class CSpell_00831 final : public CSpell {
public:
    CSpell_00831(int spellId, int param, CBattle* battle) { character41::Build(*this, battle, spellId, param, 831); }

    int Animate(int frame) override { return character41::AnimateBurst(*this, frame); }
    void OnCast() override { character41::Cast(*this, 831); }
    void OnImpact() override { character41::Impact(*this, 831); }
};

} // namespace spell00831

std::unique_ptr<CSpell> MakeSpell_00831(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00831::CSpell_00831>(spellId, param, battle);
}
