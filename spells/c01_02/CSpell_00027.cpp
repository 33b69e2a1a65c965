// Character 1's spell 27: the descending card in blue; the actor's turn count raises its damage ratio.
#include "spells/c01_02/Spells.h"

#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/c01_02/TurnCountRules.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace spell00027 {

class CSpell_00027 final : public CSpell {
public:
    CSpell_00027(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        if (!ActorRecord()) return;
        if (ActorHasSkill(2130)) actionValue = AddSaturate(actionValue, 1200);
    }

    int Animate(int frame) override {
        return character1::AnimateCardDescent(*this, frame, character1::DescentSpell::Spell27);
    }
    void OnCast() override {
        const CUnit* actor = ActorUnit();
        if (!actor) return;
        const int turns = actor->turnCount;
        if (ActorHasSkill(2126) && turns >= 4) AddEffect(89, -12, 1, 10000);
        if (ActorHasSkill(2129) && turns >= 1) {
            // The tenth is truncated before it is multiplied; there is no cap.
            damageRatio = SaturateInt(int64_t{damageRatio / 10} * turns + damageRatio);
            character1::KeepOrSpendTurnCount(*this);
        }
    }
    void OnImpact() override {}
};

} // namespace spell00027

std::unique_ptr<CSpell> MakeSpell_00027(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00027::CSpell_00027>(spellId, param, battle);
}
