// Spell 322: magic damage whose power and action value grow with the caster's skills.
#include "spells/c15_16/Spells16.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character16.h"
#include "system/SafeMath.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00322 {

class CSpell_00322 final : public CSpell {
public:
    CSpell_00322(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        if (ActorHasSkill(2880)) AddEffect(12, 10000, 0, 50);
        if (battle && battle->actorUnitId >= 100) {
            power[1] = 132;
            damageRatio = 88;
            actionValue = 4400;
        }
    }

    int Animate(int frame) override { return character16::AnimateComets(*this, frame); }
    void OnCast() override {
        if (!ActorUnit()) return;
        if (ActorSlotHasSkill(2878)) power[1] = AddSaturate(power[1], 12);
        if (ActorSlotHasSkill(2879)) actionValue = AddSaturate(actionValue, 1600);
    }
    void OnImpact() override {}
};

} // namespace spell00322

std::unique_ptr<CSpell> MakeSpell_00322(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00322::CSpell_00322>(spellId, param, battle);
}
