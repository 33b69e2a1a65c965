// Character 3's spell 62: orbs launch streaks through the target under a flat magic circle; its skills shorten the
// cooldown, double the MP cost and widen the range, and with its trigger the actor steals raised stats.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00062 {

class CSpell_00062 final : public CSpell {
public:
    CSpell_00062(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 62, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateYinyang(*this, frame, character3_5::YinyangSpell::Spell62);
    }
    void OnCast() override { character3_5::Spell62Cast(*this); }
    void OnImpact() override { character3_5::Spell62Impact(*this); }
};

} // namespace spell00062

std::unique_ptr<CSpell> MakeSpell_00062(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00062::CSpell_00062>(spellId, param, battle);
}
