// Spell 527: three coloured orbs circle the field. It halves every lowered stat modifier of the units hit; a
// relieved unit gets the caster's skill bonuses. Skills 3366 and 3367 lower the MAG coefficient.
#include "spells/c25_27/Spells26.h"

#include "spells/CSpell.h"
#include "spells/c25_27/Character26.h"
#include "system/SafeMath.h"

namespace spell00527 {

class CSpell_00527 final : public CSpell {
public:
    CSpell_00527(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        if (ActorHasSkill(3366)) power[1] = AddSaturate(power[1], -10);
        if (ActorHasSkill(3367)) power[1] = AddSaturate(power[1], -6);
    }

    int Animate(int frame) override { return character26::AnimateOrbit(*this, frame); }
    void OnImpact() override { character26::ReliefImpact(*this); }
};

} // namespace spell00527

std::unique_ptr<CSpell> MakeSpell_00527(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00527::CSpell_00527>(spellId, param, battle);
}
