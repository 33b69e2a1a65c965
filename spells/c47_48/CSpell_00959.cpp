// Spell 959, the strike mark 457 brings: more orbs and long fogged lines; only units with enough lowered stats are
// hurt.
#include "spells/c47_48/Spells.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character47.h"

namespace spell00959 {

class CSpell_00959 final : public CSpell {
public:
    CSpell_00959(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character47::AnimateLines(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character47::ImpactStatDownStrike(*this, 66, 50, 4415, false); }
};

} // namespace spell00959

std::unique_ptr<CSpell> MakeSpell_00959(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00959::CSpell_00959>(spellId, param, battle);
}
