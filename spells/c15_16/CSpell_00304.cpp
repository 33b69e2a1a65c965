// Character 15's spell 304: leaves the enemy mark that turns hits on its bearer into stat gains for the attacker (buff
// 337); with the area state it reaches the whole side.
#include "spells/c15_16/Spells15.h"

#include "spells/CSpell.h"
#include "spells/c15_16/Character15.h"

namespace spell00304 {

class CSpell_00304 final : public CSpell {
public:
    CSpell_00304(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(337, 1, 0, 10000);
    }

    int Animate(int frame) override { return character15::AnimateMark(*this, frame); }
    void OnCast() override { character15::AreaRule(*this, character15::kRangeOpposingSide); }
    void OnImpact() override {}
};

} // namespace spell00304

std::unique_ptr<CSpell> MakeSpell_00304(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00304::CSpell_00304>(spellId, param, battle);
}
