// Character 5's spell 105 (also a follow-up): one doll plunges from above the screen onto its aim point.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00105 {

class CSpell_00105 final : public CSpell {
public:
    CSpell_00105(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 105, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateDollDive(*this, frame, character3_5::DollDiveSpell::Spell105);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00105

std::unique_ptr<CSpell> MakeSpell_00105(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00105::CSpell_00105>(spellId, param, battle);
}
