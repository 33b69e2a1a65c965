// Spell 546: a dense rain of streaks onto the target, orbs rising and purple waves swirling on it. With skill 3440,
// every positive damage rises by 10 % per unit hit beyond the first.
#include "spells/c25_27/Spells27.h"

#include "spells/CSpell.h"
#include "spells/c25_27/Character27.h"

namespace spell00546 {

using namespace character27;

constexpr Rain kRain{.hit = 28,
                     .end = 70,
                     .atTargetX = true,
                     .perFrame = 20,
                     .slanted = true,
                     .circleTarget = 2.0,
                     .waves = true,
                     .flashFrom = 32,
                     .flashPeak = 120};

class CSpell_00546 final : public CSpell {
public:
    CSpell_00546(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return AnimateRain(*this, frame, kRain); }
    void OnCast() override {}
    void OnImpact() override { Impact546(*this); }
};

} // namespace spell00546

std::unique_ptr<CSpell> MakeSpell_00546(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00546::CSpell_00546>(spellId, param, battle);
}
