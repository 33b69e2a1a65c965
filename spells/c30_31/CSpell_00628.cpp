// Spell 628: the gathering light of 627 with flat rings in place of the tilted ones; it carries three ailments, made
// stronger and likelier by skill 3623, and turns the third marker into the fourth.
#include "spells/c30_31/Spells31.h"

#include "spells/c30_31/Character31.h"

namespace spell00628 {

using namespace character31;

class CSpell_00628 final : public CSpell {
public:
    CSpell_00628(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(11, 4800, 0, 66);
        AddEffect(12, 9600, 0, 66);
        AddEffect(15, 9600, 0, 66);
    }

    int Animate(int frame) override { return AnimateGatheringLight(*this, frame, true); }
    void OnCast() override { FlatRingCast(*this); }
    void OnImpact() override { LightImpact(*this); }
};

} // namespace spell00628

std::unique_ptr<CSpell> MakeSpell_00628(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00628::CSpell_00628>(spellId, param, battle);
}
