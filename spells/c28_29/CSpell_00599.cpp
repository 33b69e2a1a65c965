// The burst of a summon: raises the action's damage with skill 3507 and knocks the summon out for its max HP.
#include "spells/c28_29/Spells29.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character29.h"

namespace spell00599 {

class CSpell_00599 final : public CSpell {
public:
    CSpell_00599(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return character29::AnimateSummonBurst(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character29::Impact599(*this); }
};

} // namespace spell00599

std::unique_ptr<CSpell> MakeSpell_00599(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00599::CSpell_00599>(spellId, param, battle);
}
