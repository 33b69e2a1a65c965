// Calls two summons (a third on a coin toss with its skill) with one and a half times the caster's max HP.
#include "spells/c28_29/Spells29.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character29.h"

namespace spell00590 {

class CSpell_00590 final : public CSpell {
public:
    CSpell_00590(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return character29::AnimateSkullSummon(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character29::Impact590(*this); }
};

} // namespace spell00590

std::unique_ptr<CSpell> MakeSpell_00590(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00590::CSpell_00590>(spellId, param, battle);
}
