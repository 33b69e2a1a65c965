// Character 3's spell 64: the family's orbs and fog with converging lines, drifting sparks and a moon sliding out of
// its shadow; with its trigger the actor steals raised stats.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00064 {

class CSpell_00064 final : public CSpell {
public:
    CSpell_00064(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 64, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateYinyang(*this, frame, character3_5::YinyangSpell::Spell64);
    }
    void OnCast() override {}
    void OnImpact() override { character3_5::StealBuffs(*this); }
};

} // namespace spell00064

std::unique_ptr<CSpell> MakeSpell_00064(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00064::CSpell_00064>(spellId, param, battle);
}
