// Character 7's spell 145: six wind blades and a great blade from above; larger raises than spell 144.
#include "spells/c06_07/Spells7.h"

#include "spells/CSpell.h"
#include "spells/c06_07/Character7.h"

namespace spell00145 {

class CSpell_00145 final : public CSpell {
public:
    CSpell_00145(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character7::StrengthenByWind(*this);
    }

    int Animate(int frame) override {
        return character7::AnimateBlades(*this, frame, character7::BladeSpell::Spell145);
    }
    void OnCast() override {}
    void OnImpact() override { character7::GatherWind(*this); }
};

} // namespace spell00145

std::unique_ptr<CSpell> MakeSpell_00145(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00145::CSpell_00145>(spellId, param, battle);
}
