// The attack command of a unit whose MAG exceeds its ATK: the magic strike.
#include "spells/c01_02/Spells.h"

#include "spells/CSpell.h"
#include "spells/c01_02/Commands.h"

namespace spell00011 {

class CSpell_00011 final : public CSpell {
public:
    CSpell_00011(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        if (!ActorRecord()) return;
        if (ActorHasSkill(3070)) AddEffect(356, 2, 0, 10000);
    }

    int Animate(int frame) override { return commands::AnimateMagicStrike(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { commands::ReleaseKeptBuff(*this); }
};

} // namespace spell00011

std::unique_ptr<CSpell> MakeSpell_00011(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00011::CSpell_00011>(spellId, param, battle);
}
