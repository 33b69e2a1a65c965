// Three crescent streaks spiral onto points around the target and burst; the gauge turns into a chance of hitting
// the neighbours too and into accuracy, and the spell fills the gauge by 12.
#include "spells/c12_14/Spells13.h"

#include "spells/CSpell.h"
#include "spells/c12_14/Character13.h"

namespace spell00261 {

class CSpell_00261 final : public CSpell {
public:
    CSpell_00261(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character13::Construct(*this);
    }

    int Animate(int frame) override { return character13::AnimateCrescents261(*this, frame); }
    void OnCast() override { character13::Cast(*this); }
    void OnImpact() override { character13::Impact(*this); }
};

} // namespace spell00261

std::unique_ptr<CSpell> MakeSpell_00261(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00261::CSpell_00261>(spellId, param, battle);
}
