// Character 5's spell 103: dolls spiral out of a turning magic circle, trailing sparks and wave rings.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00103 {

class CSpell_00103 final : public CSpell {
public:
    CSpell_00103(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 103, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateDollCircle(*this, frame, character3_5::DollCircleSpell::Spell103);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00103

std::unique_ptr<CSpell> MakeSpell_00103(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00103::CSpell_00103>(spellId, param, battle);
}
