// Character 5's spell 110: diving dolls, rising lines and balls; grants the follow-up state, which skills 2307
// and 2308 may lengthen.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00110 {

class CSpell_00110 final : public CSpell {
public:
    CSpell_00110(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 110, spellId, param, battle);
    }

    int Animate(int frame) override { return character3_5::AnimateSpell110(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character3_5::Spell110Impact(*this); }
};

} // namespace spell00110

std::unique_ptr<CSpell> MakeSpell_00110(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00110::CSpell_00110>(spellId, param, battle);
}
