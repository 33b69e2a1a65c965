// Spell 843: a feathered bolt of light through the target; with a stock of 426 it takes an eighth of the target's
// gauge.
#include "spells/c42_44/Spells42.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character42Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00843 {

class CSpell_00843 final : public CSpell {
public:
    CSpell_00843(int spellId, int param, CBattle* battle) { character42::Build(*this, battle, spellId, param, 843); }

    int Animate(int frame) override { return character42::AnimateBolt(*this, frame, false); }
    void OnImpact() override { character42::Impact(*this, 843); }
};

} // namespace spell00843

std::unique_ptr<CSpell> MakeSpell_00843(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00843::CSpell_00843>(spellId, param, battle);
}
