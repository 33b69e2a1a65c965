// Character 5's spell 102: the larger doll explosion with a rain of sparks; with skill 2320 the doll stacks
// are spent for MAG power.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00102 {

class CSpell_00102 final : public CSpell {
public:
    CSpell_00102(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 102, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateDollThrow(*this, frame, character3_5::DollThrowSpell::Spell102);
    }
    void OnCast() override { character3_5::SpendDollsForMagic(*this); }
    void OnImpact() override {}
};

} // namespace spell00102

std::unique_ptr<CSpell> MakeSpell_00102(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00102::CSpell_00102>(spellId, param, battle);
}
