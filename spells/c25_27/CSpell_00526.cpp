// Spell 526: three waves of points spiral in and the screen turns red at the impact. Skill 3384 makes it drain;
// units hit whose ACC modifier is lowered take no damage from it.
#include "spells/c25_27/Spells26.h"

#include "spells/CSpell.h"
#include "spells/c25_27/Character26.h"
#include "system/SafeMath.h"

namespace spell00526 {

class CSpell_00526 final : public CSpell {
public:
    CSpell_00526(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        if (ActorHasSkill(3384)) drainPercent = AddSaturate(drainPercent, 12);
    }

    int Animate(int frame) override { return character26::AnimateSpiral(*this, frame, true); }
    void OnImpact() override { character26::BlindedDamage(*this); }
};

} // namespace spell00526

std::unique_ptr<CSpell> MakeSpell_00526(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00526::CSpell_00526>(spellId, param, battle);
}
