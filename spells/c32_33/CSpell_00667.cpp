// Spell 667: circles and orbs in three waves; spends three stacks of buff 390 and the mark 395, lowers five stats.
#include "spells/c32_33/Spells33.h"

#include "spells/CSpell.h"
#include "spells/c32_33/Character33Extra.h"
#include "spells/c32_33/Character33ExtraRules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00667 {

class CSpell_00667 final : public CSpell {
public:
    CSpell_00667(int spellId, int param, CBattle* battle) {
        character33extra::Build(*this, battle, spellId, param, 667);
    }

    int Animate(int frame) override { return character33extra::AnimateLastMark(*this, frame); }
    void OnCast() override { character33extra::Cast(*this, 667); }
    void OnImpact() override { character33extra::Impact(*this, 667); }
};

} // namespace spell00667

std::unique_ptr<CSpell> MakeSpell_00667(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00667::CSpell_00667>(spellId, param, battle);
}
