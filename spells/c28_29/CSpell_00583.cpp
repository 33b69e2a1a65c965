// A wheel rolling in past the target, stronger with two summons; spends one (80 %).
#include "spells/c28_29/Spells29.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character29.h"

namespace spell00583 {

class CSpell_00583 final : public CSpell {
public:
    CSpell_00583(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return character29::AnimateWheelRoll(*this, frame); }
    void OnCast() override { character29::Cast583(*this); }
    void OnImpact() override { character29::ConsumeOnChance(*this, 1, 80); }
};

} // namespace spell00583

std::unique_ptr<CSpell> MakeSpell_00583(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00583::CSpell_00583>(spellId, param, battle);
}
