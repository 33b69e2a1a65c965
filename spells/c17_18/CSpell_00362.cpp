// The landing wedge rain: the wedges land with sparks and short hit stops and lower accuracy; the counter adds to
// the power, and units with a lowered ACC take more.
#include "spells/c17_18/Spells18.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character18.h"

namespace spell00362 {

class CSpell_00362 final : public CSpell {
public:
    CSpell_00362(int spellId, int param, CBattle* battle) { character18::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override {
        return character18::AnimateWedges(*this, frame, character18::WedgeSpell::Spell362);
    }
    void OnCast() override { character18::CounterPower(*this); }
    void OnImpact() override { character18::LoweredAccuracyBonus(*this); }
};

} // namespace spell00362

std::unique_ptr<CSpell> MakeSpell_00362(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00362::CSpell_00362>(spellId, param, battle);
}
