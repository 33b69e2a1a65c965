// The cross beams: beams cross the screen from the left and fall from above, then flare; the strike counter pays
// 10, and with the skills the blow grows on every ninth turn, on lowered accuracy, and takes raised modifiers.
#include "spells/c17_18/Spells18.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character18.h"

namespace spell00363 {

class CSpell_00363 final : public CSpell {
public:
    CSpell_00363(int spellId, int param, CBattle* battle) { character18::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override { return character18::AnimateCrossBeams(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character18::HeavyStrikeRules(*this); }
};

} // namespace spell00363

std::unique_ptr<CSpell> MakeSpell_00363(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00363::CSpell_00363>(spellId, param, battle);
}
