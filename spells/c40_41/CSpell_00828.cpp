// Spell 828: 827's claws, denser, with falling flames and a shard finale; spends 16 of counter 420 and 12 % HP.
#include "spells/c40_41/Spells41.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character41.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00828 {

class CSpell_00828 final : public CSpell {
public:
    CSpell_00828(int spellId, int param, CBattle* battle) { character41::Build(*this, battle, spellId, param, 828); }

    int Animate(int frame) override { return character41::AnimateClaws(*this, frame, 828); }
    void OnCast() override { character41::Cast(*this, 828); }
    void OnImpact() override { character41::Impact(*this, 828); }
};

} // namespace spell00828

std::unique_ptr<CSpell> MakeSpell_00828(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00828::CSpell_00828>(spellId, param, battle);
}
