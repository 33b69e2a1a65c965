// Character 4's spell 81: light converges on the target, then a layered turning circle and an explosion of
// streaks, shadowed orbs, mist and sparks; its numbers come from the table.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00081 {

class CSpell_00081 final : public CSpell {
public:
    CSpell_00081(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 81, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateBurst(*this, frame, character3_5::BurstSpell::Spell81);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00081

std::unique_ptr<CSpell> MakeSpell_00081(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00081::CSpell_00081>(spellId, param, battle);
}
