// Character 9's spell 186: a shield of buff 322 on the units hit; skill 2508 trades half the amount for a
// lasting buff. The effect table does all the work at the impact.
#include "spells/c08_09/Spells.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c08_09/Character9.h"

namespace spell00186 {

constexpr int kBuffShield = 322;

class CSpell_00186 final : public CSpell {
public:
    CSpell_00186(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(kBuffShield, 14, 5, 10000);
        if (ActorHasSkill(2508)) {
            effects[kBuffShield].amount /= 2;
            effects[kBuffShield].turns = 100;
        }
    }

    int Animate(int frame) override {
        return character9::AnimateShield(*this, frame, character9::ShieldSpell::Spell186);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00186

std::unique_ptr<CSpell> MakeSpell_00186(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00186::CSpell_00186>(spellId, param, battle);
}
