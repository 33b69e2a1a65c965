// Spell 662: a big poison orb spirals out and back onto the target and bursts; strikes only a poisoned target.
#include "spells/c32_33/Spells33.h"

#include "spells/CSpell.h"
#include "spells/c32_33/Character33.h"
#include "spells/c32_33/Character33Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00662 {

class CSpell_00662 final : public CSpell {
public:
    CSpell_00662(int spellId, int param, CBattle* battle) { character33::Build(*this, battle, spellId, param, 662); }

    int Animate(int frame) override { return character33::AnimatePoisonOrbs(*this, frame, 662); }
    void OnCast() override { character33::Cast(*this, 662); }
    void OnImpact() override { character33::Impact(*this, 662); }
};

} // namespace spell00662

std::unique_ptr<CSpell> MakeSpell_00662(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00662::CSpell_00662>(spellId, param, battle);
}
