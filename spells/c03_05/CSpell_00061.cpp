// Character 3's spell 61: a yin-yang circle spins up over the target, lines converge, shards flash around it;
// with its trigger the actor steals a fifth of the raised stats of the units hit.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00061 {

class CSpell_00061 final : public CSpell {
public:
    CSpell_00061(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 61, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateYinyang(*this, frame, character3_5::YinyangSpell::Spell61);
    }
    void OnCast() override {}
    void OnImpact() override { character3_5::StealBuffs(*this); }
};

} // namespace spell00061

std::unique_ptr<CSpell> MakeSpell_00061(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00061::CSpell_00061>(spellId, param, battle);
}
