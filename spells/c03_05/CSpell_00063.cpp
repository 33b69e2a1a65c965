// Character 3's spell 63: every shared layer of the family at once, with ring lines and an eye over the target;
// with its trigger the actor steals raised stats (the damage calculation adds the rules of skills 2213 and 2214).
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00063 {

class CSpell_00063 final : public CSpell {
public:
    CSpell_00063(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 63, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateYinyang(*this, frame, character3_5::YinyangSpell::Spell63);
    }
    void OnCast() override {}
    void OnImpact() override { character3_5::StealBuffs(*this); }
};

} // namespace spell00063

std::unique_ptr<CSpell> MakeSpell_00063(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00063::CSpell_00063>(spellId, param, battle);
}
