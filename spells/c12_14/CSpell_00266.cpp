// Four crescent blades spiral onto points around the target and burst into lines, sparks, stars and orbs; the actor
// regains MP and magic and spends 12 of the gauge. Half the MP in battle unless buff 332 is held.
#include "spells/c12_14/Spells13.h"

#include "spells/CSpell.h"
#include "spells/c12_14/Character13.h"

namespace spell00266 {

class CSpell_00266 final : public CSpell {
public:
    CSpell_00266(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character13::Construct(*this);
    }

    int Animate(int frame) override { return character13::AnimateCrescents266(*this, frame); }
    void OnCast() override { character13::Cast(*this); }
    void OnImpact() override { character13::Impact(*this); }
};

} // namespace spell00266

std::unique_ptr<CSpell> MakeSpell_00266(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00266::CSpell_00266>(spellId, param, battle);
}
