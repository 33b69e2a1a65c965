// Character 15's spell 305: leaves the ally mark that acts at the start of its bearer's turn (buff 338); with the area
// state it reaches the whole side.
#include "spells/c15_16/Spells15.h"

#include "spells/CSpell.h"
#include "spells/c15_16/Character15.h"

namespace spell00305 {

class CSpell_00305 final : public CSpell {
public:
    CSpell_00305(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(338, 1, 0, 10000);
    }

    int Animate(int frame) override { return character15::AnimateMark(*this, frame); }
    void OnCast() override { character15::AreaRule(*this, character15::kRangeOwnSide); }
    void OnImpact() override {}
};

} // namespace spell00305

std::unique_ptr<CSpell> MakeSpell_00305(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00305::CSpell_00305>(spellId, param, battle);
}
