// Character 4's spell 85: a ball crosses the screen and bursts into fragments and flash bands; it spends one
// count and, with skill 2255, the count strengthens its ailment.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00085 {

class CSpell_00085 final : public CSpell {
public:
    CSpell_00085(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 85, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateCrossingBall(*this, frame, character3_5::CrossingBallSpell::Spell85);
    }
    void OnCast() override {}
    void OnImpact() override { character3_5::Spell85Impact(*this); }
};

} // namespace spell00085

std::unique_ptr<CSpell> MakeSpell_00085(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00085::CSpell_00085>(spellId, param, battle);
}
