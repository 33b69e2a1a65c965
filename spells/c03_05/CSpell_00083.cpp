// Character 4's spell 83: the burst of spell 81 in nine colours with gear shadows; skill 2254 turns the count of
// buff 300 into ATK power, and skill 2253 may add a count at the impact.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00083 {

class CSpell_00083 final : public CSpell {
public:
    CSpell_00083(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 83, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateBurst(*this, frame, character3_5::BurstSpell::Spell83);
    }
    void OnCast() override { character3_5::Spell83Cast(*this); }
    void OnImpact() override { character3_5::Spell83Impact(*this); }
};

} // namespace spell00083

std::unique_ptr<CSpell> MakeSpell_00083(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00083::CSpell_00083>(spellId, param, battle);
}
