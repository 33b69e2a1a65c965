// Spell 641: a rock dropped onto the target under a pressing column of light; on the rhythm turn a stack of 388.
#include "spells/c32_33/Spells32.h"

#include "spells/CSpell.h"
#include "spells/c32_33/Character32.h"
#include "spells/c32_33/Character32Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00641 {

class CSpell_00641 final : public CSpell {
public:
    CSpell_00641(int spellId, int param, CBattle* battle) { character32::Build(*this, battle, spellId, param, 641); }

    int Animate(int frame) override { return character32::AnimateRockPress(*this, frame, {.large = false}); }
    void OnCast() override { character32::Cast(*this, 641); }
    void OnImpact() override { character32::Impact(*this, 641); }
};

} // namespace spell00641

std::unique_ptr<CSpell> MakeSpell_00641(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00641::CSpell_00641>(spellId, param, battle);
}
