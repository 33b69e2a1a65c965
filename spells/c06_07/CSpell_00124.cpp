// Character 6's spell 124: gears spiral in and a ring of glows opens around the target; heats the caster by 2 and more
// by its skills.
#include "spells/c06_07/Spells6.h"

#include "spells/CSpell.h"
#include "spells/c06_07/Character6.h"

namespace spell00124 {

class CSpell_00124 final : public CSpell {
public:
    CSpell_00124(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character6::RaiseDamageRatio(*this);
    }

    int Animate(int frame) override { return character6::AnimateGearRing(*this, frame, character6::GearRing::Short); }
    void OnCast() override {}
    void OnImpact() override { character6::AddHeat(*this, character6::HeatGain(*this, 2)); }
};

} // namespace spell00124

std::unique_ptr<CSpell> MakeSpell_00124(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00124::CSpell_00124>(spellId, param, battle);
}
