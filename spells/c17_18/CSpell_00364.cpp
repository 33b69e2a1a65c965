// The falling emblem: emblems fall onto the middle of the enemy side and a blast sweeps through it; the strike
// counter pays 25, and with the skill deep accuracy lowerings of those hit go deeper.
#include "spells/c17_18/Spells18.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character18.h"

namespace spell00364 {

class CSpell_00364 final : public CSpell {
public:
    CSpell_00364(int spellId, int param, CBattle* battle) { character18::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override { return character18::AnimateFallingEmblem(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character18::AccuracyBreakRules(*this); }
};

} // namespace spell00364

std::unique_ptr<CSpell> MakeSpell_00364(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00364::CSpell_00364>(spellId, param, battle);
}
