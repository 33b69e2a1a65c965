// A burst at a fixed point above the battle: a growing, turning magic circle with halos, shock rings, fog, orbs on
// widening spirals, drifting motes and a white flash. Fills the gauge by 16; wounded units take more.
#include "spells/c12_14/Spells13.h"

#include "spells/CSpell.h"
#include "spells/c12_14/Character13.h"

namespace spell00263 {

class CSpell_00263 final : public CSpell {
public:
    CSpell_00263(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character13::Construct(*this);
    }

    int Animate(int frame) override { return character13::AnimateBurst263(*this, frame); }
    void OnCast() override { character13::Cast(*this); }
    void OnImpact() override { character13::Impact(*this); }
};

} // namespace spell00263

std::unique_ptr<CSpell> MakeSpell_00263(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00263::CSpell_00263>(spellId, param, battle);
}
