// Character 4's spell 87: the larger crossing ball, with a light band and two more balls; it ends buff 301.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00087 {

class CSpell_00087 final : public CSpell {
public:
    CSpell_00087(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 87, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateCrossingBall(*this, frame, character3_5::CrossingBallSpell::Spell87);
    }
    void OnCast() override {}
    void OnImpact() override { character3_5::Spell87Impact(*this); }
};

} // namespace spell00087

std::unique_ptr<CSpell> MakeSpell_00087(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00087::CSpell_00087>(spellId, param, battle);
}
