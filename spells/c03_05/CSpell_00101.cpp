// Character 5's spell 101: a doll thrown onto the target explodes; with skill 2320 the doll stacks are spent
// for MAG power.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00101 {

class CSpell_00101 final : public CSpell {
public:
    CSpell_00101(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 101, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateDollThrow(*this, frame, character3_5::DollThrowSpell::Spell101);
    }
    void OnCast() override { character3_5::SpendDollsForMagic(*this); }
    void OnImpact() override {}
};

} // namespace spell00101

std::unique_ptr<CSpell> MakeSpell_00101(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00101::CSpell_00101>(spellId, param, battle);
}
