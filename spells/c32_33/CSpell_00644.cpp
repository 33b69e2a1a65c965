// Spell 644: fog, falling balls and tilted rings of sparks round the target; on the rhythm turn a stack of 389.
#include "spells/c32_33/Spells32.h"

#include "spells/CSpell.h"
#include "spells/c32_33/Character32.h"
#include "spells/c32_33/Character32Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00644 {

class CSpell_00644 final : public CSpell {
public:
    CSpell_00644(int spellId, int param, CBattle* battle) { character32::Build(*this, battle, spellId, param, 644); }

    int Animate(int frame) override { return character32::AnimateFogRings(*this, frame); }
    void OnCast() override { character32::Cast(*this, 644); }
    void OnImpact() override { character32::Impact(*this, 644); }
};

} // namespace spell00644

std::unique_ptr<CSpell> MakeSpell_00644(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00644::CSpell_00644>(spellId, param, battle);
}
