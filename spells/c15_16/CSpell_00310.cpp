// Character 15's spell 310: leaves the ally mark that blocks an ailment (buff 343), spending two charges; with the
// area state it reaches the whole front row. Its animation is that of the other mark spells, in yellow and cyan.
#include "spells/c15_16/Spells15.h"

#include "spells/CSpell.h"
#include "spells/c15_16/Character15.h"

namespace spell00310 {

class CSpell_00310 final : public CSpell {
public:
    CSpell_00310(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(343, 1, 0, 10000);
    }

    int Animate(int frame) override { return character15::AnimateMark(*this, frame); }
    void OnCast() override { character15::AreaRule(*this, character15::kRangeOwnSide); }
    void OnImpact() override { character15::SpendCharges(*this, 2); }
};

} // namespace spell00310

std::unique_ptr<CSpell> MakeSpell_00310(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00310::CSpell_00310>(spellId, param, battle);
}
