// Character 3's spell 67: a turning circle at the middle of the target side, orbiting orbs, mist and a burst of
// flares; by the actor's skills it heals, raises its damage-dealt bonus and moves gauges by the turns taken.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00067 {

class CSpell_00067 final : public CSpell {
public:
    CSpell_00067(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 67, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateYinyang(*this, frame, character3_5::YinyangSpell::Spell67);
    }
    void OnCast() override {}
    void OnImpact() override { character3_5::Spell67Impact(*this); }
};

} // namespace spell00067

std::unique_ptr<CSpell> MakeSpell_00067(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00067::CSpell_00067>(spellId, param, battle);
}
