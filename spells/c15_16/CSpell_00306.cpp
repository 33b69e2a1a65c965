// Character 15's spell 306: leaves the enemy mark that counts down three turns and then strikes (buff 339); with the
// area state it reaches the whole side.
#include "spells/c15_16/Spells15.h"

#include "spells/CSpell.h"
#include "spells/c15_16/Character15.h"

namespace spell00306 {

class CSpell_00306 final : public CSpell {
public:
    CSpell_00306(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(339, 3, 0, 10000);
    }

    int Animate(int frame) override { return character15::AnimateMark(*this, frame); }
    void OnCast() override { character15::AreaRule(*this, character15::kRangeOpposingSide); }
    void OnImpact() override {}
};

} // namespace spell00306

std::unique_ptr<CSpell> MakeSpell_00306(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00306::CSpell_00306>(spellId, param, battle);
}
