// Spell 812: 811 over a spinning floor circle; heals the front row from the damage dealt.
#include "spells/c40_41/Spells40.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character40.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00812 {

class CSpell_00812 final : public CSpell {
public:
    CSpell_00812(int spellId, int param, CBattle* battle) { character40::Build(*this, battle, spellId, param, 812); }

    int Animate(int frame) override { return character40::AnimateMandala(*this, frame, 812); }
    void OnCast() override { character40::Cast(*this, 812); }
    void OnImpact() override { character40::Impact(*this, 812); }
};

} // namespace spell00812

std::unique_ptr<CSpell> MakeSpell_00812(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00812::CSpell_00812>(spellId, param, battle);
}
