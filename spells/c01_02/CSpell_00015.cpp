// The pursuit attack the battle queues after an action with ATK power: the physical strike, stronger with the actor's
// skills 2259 and 2260.
#include "spells/c01_02/Spells.h"

#include "spells/CSpell.h"
#include "spells/c01_02/Commands.h"
#include "system/SafeMath.h"

namespace spell00015 {

class CSpell_00015 final : public CSpell {
public:
    CSpell_00015(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        if (!ActorRecord()) return;
        for (int skill : {2259, 2260})
            if (ActorSlotHasSkill(skill)) {
                power[0] = AddSaturate(power[0], 15);
                damageRatio = AddSaturate(damageRatio, 15);
            }
    }

    int Animate(int frame) override { return commands::AnimatePhysicalStrike(*this, frame); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00015

std::unique_ptr<CSpell> MakeSpell_00015(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00015::CSpell_00015>(spellId, param, battle);
}
