// The pursuit attack the battle queues after an action with MAG power: the magic strike, stronger with the actor's
// skills 3932 and 3933.
#include "spells/c01_02/Spells.h"

#include "spells/CSpell.h"
#include "spells/c01_02/Commands.h"
#include "system/SafeMath.h"

namespace spell00016 {

class CSpell_00016 final : public CSpell {
public:
    CSpell_00016(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        if (!ActorRecord()) return;
        for (int skill : {3932, 3933})
            if (ActorSlotHasSkill(skill)) {
                power[1] = AddSaturate(power[1], 15);
                damageRatio = AddSaturate(damageRatio, 15);
            }
    }

    int Animate(int frame) override { return commands::AnimateMagicStrike(*this, frame); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00016

std::unique_ptr<CSpell> MakeSpell_00016(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00016::CSpell_00016>(spellId, param, battle);
}
