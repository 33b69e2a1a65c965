// Spell 663: thirteen poison orbs and a big one bursting on the target, then a burst of bubbles; poisoned units take
// more.
#include "spells/c32_33/Spells33.h"

#include "spells/CSpell.h"
#include "spells/c32_33/Character33.h"
#include "spells/c32_33/Character33Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00663 {

class CSpell_00663 final : public CSpell {
public:
    CSpell_00663(int spellId, int param, CBattle* battle) { character33::Build(*this, battle, spellId, param, 663); }

    int Animate(int frame) override { return character33::AnimatePoisonOrbs(*this, frame, 663); }
    void OnCast() override { character33::Cast(*this, 663); }
    void OnImpact() override { character33::Impact(*this, 663); }
};

} // namespace spell00663

std::unique_ptr<CSpell> MakeSpell_00663(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00663::CSpell_00663>(spellId, param, battle);
}
