// The follow-up attack the battle queues for a unit holding buff 302: the magic strike, stronger with the actor's
// skill 2301.
#include "spells/c01_02/Spells.h"

#include "spells/CSpell.h"
#include "spells/c01_02/Commands.h"
#include "system/SafeMath.h"

namespace spell00018 {

class CSpell_00018 final : public CSpell {
public:
    CSpell_00018(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        if (ActorRecord() && ActorSlotHasSkill(2301)) power[1] = AddSaturate(power[1], 20);
    }

    int Animate(int frame) override { return commands::AnimateMagicStrike(*this, frame); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00018

std::unique_ptr<CSpell> MakeSpell_00018(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00018::CSpell_00018>(spellId, param, battle);
}
