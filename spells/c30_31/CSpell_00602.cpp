// Spell 602: spends the actor's 378 for 379 (2); two pairs of bites snap shut on the target.
#include "spells/c30_31/Spells30.h"

#include "spells/CSpell.h"
#include "spells/c30_31/Character30.h"
#include "spells/c30_31/Character30Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00602 {

class CSpell_00602 final : public CSpell {
public:
    CSpell_00602(int spellId, int param, CBattle* battle) { character30::Build(*this, battle, spellId, param, 602); }

    int Animate(int frame) override { return character30::AnimateBite602(*this, frame); }
    void OnCast() override { character30::Cast(*this, 602); }
    void OnImpact() override { character30::Impact(*this, 602); }
};

} // namespace spell00602

std::unique_ptr<CSpell> MakeSpell_00602(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00602::CSpell_00602>(spellId, param, battle);
}
