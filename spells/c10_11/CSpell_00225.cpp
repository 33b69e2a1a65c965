// Seven rocks hurled across the field: the counter feeds the magic and extra elements at the cast, one point is
// spent, and units holding buff 17 take half as much again.
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character11.h"

namespace spell00225 {

class CSpell_00225 final : public CSpell {
public:
    CSpell_00225(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character11::AnimateRockBarrage(*this, frame, false); }
    void OnCast() override { character11::RockCast(*this); }
    void OnImpact() override {
        character11::SpendCounter(*this, 1);
        character11::RockBonus(*this, false);
    }
};

} // namespace spell00225

std::unique_ptr<CSpell> MakeSpell_00225(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00225::CSpell_00225>(spellId, param, battle);
}
