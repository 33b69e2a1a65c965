// Character 5's spell 108: dolls circle the target in mirrored pairs under an icon, a flare and rings.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00108 {

class CSpell_00108 final : public CSpell {
public:
    CSpell_00108(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 108, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateDollPairs(*this, frame, character3_5::DollPairsSpell::Spell108);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00108

std::unique_ptr<CSpell> MakeSpell_00108(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00108::CSpell_00108>(spellId, param, battle);
}
