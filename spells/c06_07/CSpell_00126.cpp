// Character 6's spell 126: a barrage of meteors around the target, the last one on it; heats the caster by 7 and more
// by its skills.
#include "spells/c06_07/Spells6.h"

#include "spells/CSpell.h"
#include "spells/c06_07/Character6.h"

namespace spell00126 {

class CSpell_00126 final : public CSpell {
public:
    CSpell_00126(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character6::RaiseDamageRatio(*this);
        if (ActorHasSkill(2386)) hitBonus = -20;
        if (ActorHasSkill(2387)) hitBonus = 0;
    }

    int Animate(int frame) override { return character6::AnimateMeteorBarrage(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character6::AddHeat(*this, character6::HeatGain(*this, 7)); }
};

} // namespace spell00126

std::unique_ptr<CSpell> MakeSpell_00126(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00126::CSpell_00126>(spellId, param, battle);
}
