// A purple burst at a fixed point above the battle: two turning magic circles, shock rings, fog turning purple,
// slashes, a dark orb, orbs on widening spirals and a white flash; lowers ACC and EVA. Spends 30 of the gauge; wounded
// units take more.
#include "spells/c12_14/Spells13.h"

#include "spells/CSpell.h"
#include "spells/c12_14/Character13.h"

namespace spell00268 {

class CSpell_00268 final : public CSpell {
public:
    CSpell_00268(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character13::Construct(*this);
    }

    int Animate(int frame) override { return character13::AnimateBurst268(*this, frame); }
    void OnCast() override { character13::Cast(*this); }
    void OnImpact() override { character13::Impact(*this); }
};

} // namespace spell00268

std::unique_ptr<CSpell> MakeSpell_00268(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00268::CSpell_00268>(spellId, param, battle);
}
