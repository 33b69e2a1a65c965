// Spell 811: 810 with bursting orbs and rising streaks; strengthens the caster.
#include "spells/c40_41/Spells40.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character40.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00811 {

class CSpell_00811 final : public CSpell {
public:
    CSpell_00811(int spellId, int param, CBattle* battle) { character40::Build(*this, battle, spellId, param, 811); }

    int Animate(int frame) override { return character40::AnimateMandala(*this, frame, 811); }
    void OnCast() override { character40::Cast(*this, 811); }
    void OnImpact() override { character40::Impact(*this, 811); }
};

} // namespace spell00811

std::unique_ptr<CSpell> MakeSpell_00811(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00811::CSpell_00811>(spellId, param, battle);
}
