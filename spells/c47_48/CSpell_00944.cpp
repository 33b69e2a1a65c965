// Spell 944: the circle and rising streaks on the target; 25 of the stock is spent and one raised stat of each unit hit
// taken.
#include "spells/c47_48/Spells.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character47.h"

namespace spell00944 {

class CSpell_00944 final : public CSpell {
public:
    CSpell_00944(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character47::AnimateWaves(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character47::ImpactStripRaise(*this, 25, 4427); }
};

} // namespace spell00944

std::unique_ptr<CSpell> MakeSpell_00944(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00944::CSpell_00944>(spellId, param, battle);
}
