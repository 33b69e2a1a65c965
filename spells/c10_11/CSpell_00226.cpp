// Seven rocks of every colour: spends 5 counter points; units holding buff 17 take double damage, and a share of
// their max HP with skill 2615.
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character11.h"

namespace spell00226 {

class CSpell_00226 final : public CSpell {
public:
    CSpell_00226(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character11::AnimateRockBarrage(*this, frame, true); }
    void OnCast() override {}
    void OnImpact() override {
        character11::SpendCounter(*this, 5);
        character11::RockBonus(*this, true);
    }
};

} // namespace spell00226

std::unique_ptr<CSpell> MakeSpell_00226(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00226::CSpell_00226>(spellId, param, battle);
}
