// Spell 661: orbs spiral onto the target and poison it; bubbles rise and burst.
#include "spells/c32_33/Spells33.h"

#include "spells/CSpell.h"
#include "spells/c32_33/Character33.h"
#include "spells/c32_33/Character33Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00661 {

class CSpell_00661 final : public CSpell {
public:
    CSpell_00661(int spellId, int param, CBattle* battle) { character33::Build(*this, battle, spellId, param, 661); }

    int Animate(int frame) override { return character33::AnimatePoisonOrbs(*this, frame, 661); }
    void OnCast() override { character33::Cast(*this, 661); }
    void OnImpact() override { character33::Impact(*this, 661); }
};

} // namespace spell00661

std::unique_ptr<CSpell> MakeSpell_00661(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00661::CSpell_00661>(spellId, param, battle);
}
