// Character 4's spell 86: the longer falling-ball burst, with orbiting fragments, fog pillars and rising
// sparks; offered only under buff 301, it spends nothing.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00086 {

class CSpell_00086 final : public CSpell {
public:
    CSpell_00086(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 86, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateCounterBall(*this, frame, character3_5::CounterBallSpell::Spell86);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00086

std::unique_ptr<CSpell> MakeSpell_00086(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00086::CSpell_00086>(spellId, param, battle);
}
