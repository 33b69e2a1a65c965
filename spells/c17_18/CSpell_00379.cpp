// The last stand of a fallen member: a burst of light on its row raises those it reaches; with the skill and 12 TP
// the member is healed whole and raised too, otherwise it goes down.
#include "spells/c17_18/Spells18.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character18.h"

namespace spell00379 {

class CSpell_00379 final : public CSpell {
public:
    CSpell_00379(int spellId, int param, CBattle* battle) { character18::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override { return character18::AnimateLastStand(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character18::LastStand(*this); }
};

} // namespace spell00379

std::unique_ptr<CSpell> MakeSpell_00379(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00379::CSpell_00379>(spellId, param, battle);
}
