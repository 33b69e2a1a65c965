// The binding circle: inflicts ailment 14; harder against many enemies and on the already bound.
#include "spells/c23_24/Spells24.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character24.h"

namespace spell00487 {

class CSpell_00487 final : public CSpell {
public:
    CSpell_00487(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character24::ClockEntries(*this);
    }

    int Animate(int frame) override { return character24::AnimateClock(*this, frame, spellId); }
    void OnCast() override { character24::BindingCast(*this); }
    void OnImpact() override { character24::BindingImpact(*this); }
};

} // namespace spell00487

std::unique_ptr<CSpell> MakeSpell_00487(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00487::CSpell_00487>(spellId, param, battle);
}
