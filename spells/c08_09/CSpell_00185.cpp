// Character 9's spell 185: a shield of buff 321 on the units hit (a DEF raise when an enemy casts it); skill 2507
// trades half the amount for a lasting buff. The effect table does all the work at the impact.
#include "spells/c08_09/Spells.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c08_09/Character9.h"

namespace spell00185 {

constexpr int kBuffShield = 321;

class CSpell_00185 final : public CSpell {
public:
    CSpell_00185(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(kBuffShield, 16, 5, 10000);
        if (ActorHasSkill(2507)) {
            effects[kBuffShield].amount /= 2;
            effects[kBuffShield].turns = 100;
        }
        if (character9::EnemyCaster(*this)) {
            effects[kBuffShield] = {};
            AddEffect(41, 100, 0, 10000);
            actionValue = 8000;
        }
    }

    int Animate(int frame) override {
        return character9::AnimateShield(*this, frame, character9::ShieldSpell::Spell185);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00185

std::unique_ptr<CSpell> MakeSpell_00185(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00185::CSpell_00185>(spellId, param, battle);
}
