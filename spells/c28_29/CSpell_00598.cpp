// The summons the battle calls as a follow-up: as many as its parameter, each with a tenth of the caster's max HP.
#include "spells/c28_29/Spells29.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character29.h"

namespace spell00598 {

class CSpell_00598 final : public CSpell {
public:
    CSpell_00598(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return character29::AnimateSkullSummon(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character29::Impact598(*this); }
};

} // namespace spell00598

std::unique_ptr<CSpell> MakeSpell_00598(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00598::CSpell_00598>(spellId, param, battle);
}
