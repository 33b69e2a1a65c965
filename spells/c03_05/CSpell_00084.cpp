// Character 4's spell 84: a ball falls onto the target and bursts; it spends two counts of buff 300 (none
// under buff 301).
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00084 {

class CSpell_00084 final : public CSpell {
public:
    CSpell_00084(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 84, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateCounterBall(*this, frame, character3_5::CounterBallSpell::Spell84);
    }
    void OnCast() override {}
    void OnImpact() override { character3_5::Spell84Impact(*this); }
};

} // namespace spell00084

std::unique_ptr<CSpell> MakeSpell_00084(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00084::CSpell_00084>(spellId, param, battle);
}
