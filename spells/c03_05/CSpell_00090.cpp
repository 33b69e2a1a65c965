// Character 4's spell 90: the cyan circle with converging streaks; with skill 2272 a count of 9 or more
// becomes buff 301 for the units hit.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00090 {

class CSpell_00090 final : public CSpell {
public:
    CSpell_00090(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 90, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateGatherCircle(*this, frame, character3_5::GatherSpell::Spell90);
    }
    void OnCast() override {}
    void OnImpact() override { character3_5::Spell90Impact(*this); }
};

} // namespace spell00090

std::unique_ptr<CSpell> MakeSpell_00090(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00090::CSpell_00090>(spellId, param, battle);
}
