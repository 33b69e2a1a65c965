// The circling orbs: orbs circle the target and bubbles and rings burst at its centre; the healing stock pays 32,
// and with the skill a lowered modifier of those hit adds to the damage.
#include "spells/c17_18/Spells18.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character18.h"

namespace spell00365 {

class CSpell_00365 final : public CSpell {
public:
    CSpell_00365(int spellId, int param, CBattle* battle) { character18::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override { return character18::AnimateCirclingOrbs(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character18::LoweredModifierBonus(*this); }
};

} // namespace spell00365

std::unique_ptr<CSpell> MakeSpell_00365(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00365::CSpell_00365>(spellId, param, battle);
}
