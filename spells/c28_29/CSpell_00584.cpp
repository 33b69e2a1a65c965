// Three wheels and three turning circles, the first brightening the scene; spends two summons.
#include "spells/c28_29/Spells29.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character29.h"

namespace spell00584 {

class CSpell_00584 final : public CSpell {
public:
    CSpell_00584(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character29::AnimateWheelCircles(*this, frame); }
    void OnCast() override { character29::Cast584(*this); }
    void OnImpact() override { character29::ConsumeOnChance(*this, 2, 100); }
};

} // namespace spell00584

std::unique_ptr<CSpell> MakeSpell_00584(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00584::CSpell_00584>(spellId, param, battle);
}
