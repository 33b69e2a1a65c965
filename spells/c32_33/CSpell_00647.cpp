// Spell 647: three presses and a gathering orb of light; spends a stack of 388 and one of 389.
#include "spells/c32_33/Spells32.h"

#include "spells/CSpell.h"
#include "spells/c32_33/Character32.h"
#include "spells/c32_33/Character32Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00647 {

class CSpell_00647 final : public CSpell {
public:
    CSpell_00647(int spellId, int param, CBattle* battle) { character32::Build(*this, battle, spellId, param, 647); }

    int Animate(int frame) override { return character32::AnimatePresses(*this, frame); }
    void OnCast() override { character32::Cast(*this, 647); }
    void OnImpact() override { character32::Impact(*this, 647); }
};

} // namespace spell00647

std::unique_ptr<CSpell> MakeSpell_00647(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00647::CSpell_00647>(spellId, param, battle);
}
