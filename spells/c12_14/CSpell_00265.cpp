// A great sweep across the screen: a mandala and a charging ball on the left, then a flash and fog, bands, strokes and
// trails rushing to the right while the mandala slides away. Fills the gauge by 64.
#include "spells/c12_14/Spells13.h"

#include "spells/CSpell.h"
#include "spells/c12_14/Character13.h"

namespace spell00265 {

class CSpell_00265 final : public CSpell {
public:
    CSpell_00265(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character13::Construct(*this);
    }

    int Animate(int frame) override { return character13::AnimateSweep265(*this, frame); }
    void OnCast() override { character13::Cast(*this); }
    void OnImpact() override { character13::Impact(*this); }
};

} // namespace spell00265

std::unique_ptr<CSpell> MakeSpell_00265(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00265::CSpell_00265>(spellId, param, battle);
}
