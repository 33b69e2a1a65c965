// Character 1's spell 28: the descending card in red; raises DEF and MND, more with the actor's turn count, and may
// lower the damage the actor takes.
#include "spells/c01_02/Spells.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/c01_02/TurnCountRules.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace spell00028 {

// The constructor puts two effects into the spell's table before the cast. OnCast then enlarges
// that table from the actor's turn count, which it reads once at the top. OnImpact bypasses the
// table and writes its buff straight to the actor's own slot.
class CSpell_00028 final : public CSpell {
public:
    CSpell_00028(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        AddEffect(41, 50, 0, 10000);
        AddEffect(43, 50, 0, 10000);
    }

    int Animate(int frame) override {
        return character1::AnimateCardDescent(*this, frame, character1::DescentSpell::Spell28);
    }
    void OnCast() override {
        const CUnit* actor = ActorUnit();
        if (!actor) return;
        const int turns = actor->turnCount;
        if (ActorHasSkill(2125) && turns >= 4) {
            if (ActorHasSkill(2131))
                AddEffect(88, 6, 5, 10000);
            else
                AddEffect(88, 5, 4, 10000);
        }
        if (ActorHasSkill(2123) && turns >= 1) {
            // Five turns give 4 * 5 = 20 for both effects. The product is formed in 64 bits and
            // clamped afterwards, so a huge count cannot wrap.
            const int raise = SaturateInt(int64_t{4} * turns);
            AddEffect(41, raise, 0, 0);
            AddEffect(43, raise, 0, 0);
            // Only this branch settles the turn count; the four-turn effect above leaves it alone.
            character1::KeepOrSpendTurnCount(*this);
        }
    }
    void OnImpact() override {
        if (!battle || !ActorHasSkill(2121)) return;
        battle->AddBuff(battle->actorSlot, buff::kDamageTakenPercent, -25, 1, 1);
    }
};

} // namespace spell00028

std::unique_ptr<CSpell> MakeSpell_00028(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00028::CSpell_00028>(spellId, param, battle);
}
