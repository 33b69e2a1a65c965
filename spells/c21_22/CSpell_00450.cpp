// Character 22's preparation: the knife storm laid flat around the actor, its knives climbing straight up, the
// screen darkened and blood blooming around the actor; every unit hit takes the prepared state for four turns.
// Hit on frame 32, done from 84.
#include "spells/c21_22/Spells22.h"

#include "spells/CSpell.h"
#include "spells/c21_22/Character22.h"

namespace spell00450 {

class CSpell_00450 final : public CSpell {
public:
    CSpell_00450(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(character22::kBuffPrepared, 4, 0, 10000);
    }

    int Animate(int frame) override {
        return RunAnimation<character22::KnifeStormAnimation>(*this, frame, 32, 84, character22::KnifeStorm::Actor);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00450

std::unique_ptr<CSpell> MakeSpell_00450(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00450::CSpell_00450>(spellId, param, battle);
}
