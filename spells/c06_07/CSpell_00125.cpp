// Character 6's spell 125: the longer gear ring with a large gear over the target; heats the caster by 3 and more by
// its skills.
#include "spells/c06_07/Spells6.h"

#include "spells/CSpell.h"
#include "spells/c06_07/Character6.h"

namespace spell00125 {

class CSpell_00125 final : public CSpell {
public:
    CSpell_00125(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character6::RaiseDamageRatio(*this);
    }

    int Animate(int frame) override {
        return character6::AnimateGearRing(*this, frame, character6::GearRing::WithLargeGear);
    }
    void OnCast() override {}
    void OnImpact() override { character6::AddHeat(*this, character6::HeatGain(*this, 3)); }
};

} // namespace spell00125

std::unique_ptr<CSpell> MakeSpell_00125(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00125::CSpell_00125>(spellId, param, battle);
}
