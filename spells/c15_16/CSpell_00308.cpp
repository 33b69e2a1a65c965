// Character 15's spell 308: leaves the enemy mark whose value is half the caster's magic (buff 341); with the
// area state it reaches the whole side.
#include "spells/c15_16/Spells15.h"

#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character15.h"
#include "system/SafeMath.h"

namespace spell00308 {

constexpr int kMark = 341;

class CSpell_00308 final : public CSpell {
public:
    CSpell_00308(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(kMark, 1, 0, 10000);
    }

    int Animate(int frame) override { return character15::AnimateMark(*this, frame); }
    void OnCast() override {
        if (ActorUnit()) {
            int amount = SaturateInt(battle->GetStat(battle->actorSlot, STAT_MAG, 1, 1, 1) / 2);
            if (ActorSlotHasSkill(2805)) amount = AddSaturate(amount, amount / 3);
            effects[kMark].amount = amount;
        }
        character15::AreaRule(*this, character15::kRangeOpposingSide);
    }
    void OnImpact() override {}
};

} // namespace spell00308

std::unique_ptr<CSpell> MakeSpell_00308(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00308::CSpell_00308>(spellId, param, battle);
}
