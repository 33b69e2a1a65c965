// Spell 643: the larger, purple rock and column that spend a stack of 388.
#include "spells/c32_33/Spells32.h"

#include "spells/CSpell.h"
#include "spells/c32_33/Character32.h"
#include "spells/c32_33/Character32Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00643 {

class CSpell_00643 final : public CSpell {
public:
    CSpell_00643(int spellId, int param, CBattle* battle) { character32::Build(*this, battle, spellId, param, 643); }

    int Animate(int frame) override { return character32::AnimateRockPress(*this, frame, {.large = true}); }
    void OnCast() override { character32::Cast(*this, 643); }
    void OnImpact() override { character32::Impact(*this, 643); }
};

} // namespace spell00643

std::unique_ptr<CSpell> MakeSpell_00643(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00643::CSpell_00643>(spellId, param, battle);
}
