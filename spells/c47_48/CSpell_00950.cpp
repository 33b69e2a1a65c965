// Spell 950: the same at the target's base on the screen's middle with a second circle; 60 of the stock is spent.
#include "spells/c47_48/Spells.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character47.h"

namespace spell00950 {

class CSpell_00950 final : public CSpell {
public:
    CSpell_00950(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character47::AnimateWaves(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character47::ImpactInvertLowerings(*this, 60, 4430); }
};

} // namespace spell00950

std::unique_ptr<CSpell> MakeSpell_00950(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00950::CSpell_00950>(spellId, param, battle);
}
