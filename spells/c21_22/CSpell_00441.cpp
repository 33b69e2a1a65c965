// Character 22's knife storm: twenty knives fly out of the screen centre at random angles, each pair larger than
// the last, spin once and dart off as hairlines while radial streaks flare. Hit on frame 32, done from 84.
#include "spells/c21_22/Spells22.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character22.h"
#include "system/SafeMath.h"

namespace spell00441 {

constexpr int kSkillPower = 3180;
constexpr int kSkillExtraTurn = 3181;

class CSpell_00441 final : public CSpell {
public:
    CSpell_00441(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        if (ActorHasSkill(kSkillPower)) {
            power[0] = AddSaturate(power[0], 33);
            actionValue = 7000;
        }
    }

    int Animate(int frame) override {
        return RunAnimation<character22::KnifeStormAnimation>(*this, frame, 32, 84, character22::KnifeStorm::Centre);
    }
    void OnCast() override { character22::PreparedStrikeRule(*this); }
    void OnImpact() override {
        CUnit* actor = ActorUnit();
        if (!actor || !ActorSlotHasSkill(kSkillExtraTurn)) return;
        actor->turnCount = AddSaturate(actor->turnCount, 1);
        ActorSkillPopup(kSkillExtraTurn, PopupColour::Cyan, u"%s %s");
    }
};

} // namespace spell00441

std::unique_ptr<CSpell> MakeSpell_00441(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00441::CSpell_00441>(spellId, param, battle);
}
