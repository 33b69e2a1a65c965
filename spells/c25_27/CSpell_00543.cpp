// Spell 543: light streaks rain onto the target's row across the screen, orbs rise from it. Skill 3422 raises the
// ATK share while the actor itself suffers ailment 14.
#include "spells/c25_27/Spells27.h"

#include "spells/CSpell.h"
#include "spells/c25_27/Character27.h"

namespace spell00543 {

using namespace character27;

constexpr Rain kRain{.hit = 28,
                     .end = 64,
                     .atTargetX = false,
                     .perFrame = 8,
                     .slanted = false,
                     .circleTarget = 1.0,
                     .waves = false,
                     .flashFrom = 30,
                     .flashPeak = 80};

class CSpell_00543 final : public CSpell {
public:
    CSpell_00543(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return AnimateRain(*this, frame, kRain); }
    void OnCast() override { Cast543(*this); }
    void OnImpact() override {}
};

} // namespace spell00543

std::unique_ptr<CSpell> MakeSpell_00543(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00543::CSpell_00543>(spellId, param, battle);
}
