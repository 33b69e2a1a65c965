// The turning circle of light: moves a stack from buff 366 to buff 367; stronger while no stat of the actor is raised.
#include "spells/c23_24/Spells24.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character24.h"

namespace spell00486 {

class CSpell_00486 final : public CSpell {
public:
    CSpell_00486(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character24::ClockEntries(*this);
    }

    int Animate(int frame) override { return character24::AnimateClock(*this, frame, spellId); }
    void OnCast() override { character24::ClockCast(*this); }
    void OnImpact() override { character24::MoveStack(*this, character24::kBuffStar, character24::kBuffSun); }
};

} // namespace spell00486

std::unique_ptr<CSpell> MakeSpell_00486(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00486::CSpell_00486>(spellId, param, battle);
}
