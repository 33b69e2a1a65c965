// Spell 525: points spiral into the screen's middle. Skills 3370 and 3371 add a lowering of the ACC modifier, skill
// 3373 ignores the target's MND; at impact skill 3372 advances the caster's turn count when a unit hit has lowered
// ACC, and skill 3374 raises the caster's EVA modifier.
#include "spells/c25_27/Spells26.h"

#include "spells/CSpell.h"
#include "spells/c25_27/Character26.h"

namespace spell00525 {

class CSpell_00525 final : public CSpell {
public:
    CSpell_00525(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        if (ActorHasSkill(3370)) AddEffect(buff::kAccPercent, -10, 0, 50);
        if (ActorHasSkill(3371)) AddEffect(buff::kAccPercent, -5, 0, 15);
        if (ActorHasSkill(3373)) defense[1] = 0;
    }

    int Animate(int frame) override { return character26::AnimateSpiral(*this, frame, false); }
    void OnImpact() override { character26::BlindingImpact(*this); }
};

} // namespace spell00525

std::unique_ptr<CSpell> MakeSpell_00525(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00525::CSpell_00525>(spellId, param, battle);
}
