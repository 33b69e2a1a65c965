// Spell 829: an orb rises from the target in a magic circle; raises ATK, fills counter 420, costs 24 % HP.
#include "spells/c40_41/Spells41.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character41.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00829 {

class CSpell_00829 final : public CSpell {
public:
    CSpell_00829(int spellId, int param, CBattle* battle) { character41::Build(*this, battle, spellId, param, 829); }

    int Animate(int frame) override { return character41::AnimateRisingOrb(*this, frame); }
    void OnCast() override { character41::Cast(*this, 829); }
    void OnImpact() override { character41::Impact(*this, 829); }
};

} // namespace spell00829

std::unique_ptr<CSpell> MakeSpell_00829(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00829::CSpell_00829>(spellId, param, battle);
}
