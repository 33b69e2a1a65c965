// Character 3's spell 65: the family's layers with a full magic circle and flashing paralysis marks, its sounds
// lowered; the damage floor rises with the turns taken and MAG with the HP missing; it steals raised stats.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00065 {

class CSpell_00065 final : public CSpell {
public:
    CSpell_00065(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 65, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateYinyang(*this, frame, character3_5::YinyangSpell::Spell65);
    }
    void OnCast() override { character3_5::Spell65Cast(*this); }
    void OnImpact() override { character3_5::StealBuffs(*this); }
};

} // namespace spell00065

std::unique_ptr<CSpell> MakeSpell_00065(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00065::CSpell_00065>(spellId, param, battle);
}
