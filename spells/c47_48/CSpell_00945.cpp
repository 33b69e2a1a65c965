// Spell 945: two circles at the target's base on the screen's middle; 40 of the stock is spent and one raised stat of
// each unit hit taken.
#include "spells/c47_48/Spells.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character47.h"

namespace spell00945 {

class CSpell_00945 final : public CSpell {
public:
    CSpell_00945(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character47::AnimateWaves(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character47::ImpactStripRaise(*this, 40, 4428); }
};

} // namespace spell00945

std::unique_ptr<CSpell> MakeSpell_00945(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00945::CSpell_00945>(spellId, param, battle);
}
