// Spell 958, the strike mark 456 brings: orbs spiral in and burst; only units with enough lowered stats are hurt (skill
// 4413 adds a bonus).
#include "spells/c47_48/Spells.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character47.h"

namespace spell00958 {

class CSpell_00958 final : public CSpell {
public:
    CSpell_00958(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character47::AnimateLines(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character47::ImpactStatDownStrike(*this, 50, 33, 4414, true); }
};

} // namespace spell00958

std::unique_ptr<CSpell> MakeSpell_00958(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00958::CSpell_00958>(spellId, param, battle);
}
