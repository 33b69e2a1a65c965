// Character 4's spell 89: a pillar of light with climbing rings; with skill 2284 the counter raises the damage
// ratio, and a count is spent and may be refilled.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00089 {

class CSpell_00089 final : public CSpell {
public:
    CSpell_00089(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 89, spellId, param, battle);
    }

    int Animate(int frame) override { return character3_5::AnimateSpell89(*this, frame); }
    void OnCast() override { character3_5::Spell89Cast(*this); }
    void OnImpact() override { character3_5::Spell89Impact(*this); }
};

} // namespace spell00089

std::unique_ptr<CSpell> MakeSpell_00089(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00089::CSpell_00089>(spellId, param, battle);
}
