// Character 15's spell 309: leaves the enemy mark that spreads the damage its bearer takes (buff 342); with the area
// state it reaches the whole side.
#include "spells/c15_16/Spells15.h"

#include "spells/CSpell.h"
#include "spells/c15_16/Character15.h"

namespace spell00309 {

class CSpell_00309 final : public CSpell {
public:
    CSpell_00309(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(342, 1, 0, 10000);
    }

    int Animate(int frame) override { return character15::AnimateMark(*this, frame); }
    void OnCast() override { character15::AreaRule(*this, character15::kRangeOpposingSide); }
    void OnImpact() override {}
};

} // namespace spell00309

std::unique_ptr<CSpell> MakeSpell_00309(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00309::CSpell_00309>(spellId, param, battle);
}
