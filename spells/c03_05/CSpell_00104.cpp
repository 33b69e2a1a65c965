// Character 5's spell 104: three turning circles, six spiralling dolls and the comet strikes they mark.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00104 {

class CSpell_00104 final : public CSpell {
public:
    CSpell_00104(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 104, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateDollCircle(*this, frame, character3_5::DollCircleSpell::Spell104);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00104

std::unique_ptr<CSpell> MakeSpell_00104(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00104::CSpell_00104>(spellId, param, battle);
}
