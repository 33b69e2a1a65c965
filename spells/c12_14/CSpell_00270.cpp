// The greatest sweep: a mandala and a charging ball on the left, then a flash and fog, bands, strokes, orbs and trails
// rushing across the screen in changing colours. Spends 128 of the gauge; half the MP in battle without buff 332.
#include "spells/c12_14/Spells13.h"

#include "spells/CSpell.h"
#include "spells/c12_14/Character13.h"

namespace spell00270 {

class CSpell_00270 final : public CSpell {
public:
    CSpell_00270(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_LONG);
        character13::Construct(*this);
    }

    int Animate(int frame) override { return character13::AnimateSweep270(*this, frame); }
    void OnCast() override { character13::Cast(*this); }
    void OnImpact() override { character13::Impact(*this); }
};

} // namespace spell00270

std::unique_ptr<CSpell> MakeSpell_00270(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00270::CSpell_00270>(spellId, param, battle);
}
