// Rings and slashes around the target, stronger with every summon; spends one with 12 % per summon.
#include "spells/c28_29/Spells29.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character29.h"

namespace spell00582 {

class CSpell_00582 final : public CSpell {
public:
    CSpell_00582(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return character29::AnimateRingStrike(*this, frame); }
    void OnCast() override { character29::Cast582(*this); }
    void OnImpact() override { character29::ConsumeOnChance(*this, 1, 12 * character29::SummonCount(*this)); }
};

} // namespace spell00582

std::unique_ptr<CSpell> MakeSpell_00582(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00582::CSpell_00582>(spellId, param, battle);
}
