// Character 15's spell 307: leaves the ally mark that heals its bearer at the start of its turn (buff 340); with the
// area state it reaches the whole side.
#include "spells/c15_16/Spells15.h"

#include "spells/CSpell.h"
#include "spells/c15_16/Character15.h"

namespace spell00307 {

class CSpell_00307 final : public CSpell {
public:
    CSpell_00307(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(340, 1, 0, 10000);
    }

    int Animate(int frame) override { return character15::AnimateMark(*this, frame); }
    void OnCast() override { character15::AreaRule(*this, character15::kRangeOwnSide); }
    void OnImpact() override {}
};

} // namespace spell00307

std::unique_ptr<CSpell> MakeSpell_00307(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00307::CSpell_00307>(spellId, param, battle);
}
