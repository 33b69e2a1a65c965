// Character 7's spell 144: four wind blades cross the target; the actor gathers speed, evasion and wind.
#include "spells/c06_07/Spells7.h"

#include "spells/CSpell.h"
#include "spells/c06_07/Character7.h"

namespace spell00144 {

class CSpell_00144 final : public CSpell {
public:
    CSpell_00144(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character7::StrengthenByWind(*this);
    }

    int Animate(int frame) override {
        return character7::AnimateBlades(*this, frame, character7::BladeSpell::Spell144);
    }
    void OnCast() override {}
    void OnImpact() override { character7::GatherWind(*this); }
};

} // namespace spell00144

std::unique_ptr<CSpell> MakeSpell_00144(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00144::CSpell_00144>(spellId, param, battle);
}
