// Spell 521: crescents and two sweeps round the target. More accurate with skill 3362; at cast, skills of the
// caster make it stronger against a target whose MAG or ACC modifier is lowered.
#include "spells/c25_27/Spells26.h"

#include "spells/CSpell.h"
#include "spells/c25_27/Character26.h"
#include "system/SafeMath.h"

namespace spell00521 {

class CSpell_00521 final : public CSpell {
public:
    CSpell_00521(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        if (ActorHasSkill(3362)) hitBonus = AddSaturate(hitBonus, 30);
    }

    int Animate(int frame) override { return character26::AnimateSweep(*this, frame, false); }
    void OnCast() override { character26::LoweredTargetCast(*this); }
};

} // namespace spell00521

std::unique_ptr<CSpell> MakeSpell_00521(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00521::CSpell_00521>(spellId, param, battle);
}
