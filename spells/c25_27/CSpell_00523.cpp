// Spell 523: a projectile through the target. It may lower the MAG modifier of every unit hit; skill 3355 counts
// less of the target's MND and skill 3356 makes the lowering likelier.
#include "spells/c25_27/Spells26.h"

#include "spells/CSpell.h"
#include "spells/c25_27/Character26.h"
#include "system/SafeMath.h"

namespace spell00523 {

class CSpell_00523 final : public CSpell {
public:
    CSpell_00523(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        AddEffect(buff::kMagPercent, -8, 0, 70);
        if (ActorHasSkill(3355)) defense[1] = AddSaturate(defense[1], -25);
        if (ActorHasSkill(3356)) AddEffect(buff::kMagPercent, 0, 0, 12);
    }

    int Animate(int frame) override { return character26::AnimateProjectile(*this, frame, false); }
};

} // namespace spell00523

std::unique_ptr<CSpell> MakeSpell_00523(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00523::CSpell_00523>(spellId, param, battle);
}
