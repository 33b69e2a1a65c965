// The last strike of a fallen member: its circle under the battlefield, five lights and their shock waves, and a
// blast at the centre; a tenth of the damage dealt heals the other front members, and the striker falls again.
#include "spells/c17_18/Spells18.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character18.h"

namespace spell00366 {

class CSpell_00366 final : public CSpell {
public:
    CSpell_00366(int spellId, int param, CBattle* battle) { character18::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override { return character18::AnimateLastStrike(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character18::LastStrikeShare(*this); }
};

} // namespace spell00366

std::unique_ptr<CSpell> MakeSpell_00366(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00366::CSpell_00366>(spellId, param, battle);
}
