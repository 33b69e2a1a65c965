// Spell 952: a second wave of mandalas and streaks from the right; 56 of the stock is spent.
#include "spells/c47_48/Spells.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character47.h"

namespace spell00952 {

class CSpell_00952 final : public CSpell {
public:
    CSpell_00952(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    int Animate(int frame) override { return character47::AnimateMandalas(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character47::SpendStock(*this, 56); }
};

} // namespace spell00952

std::unique_ptr<CSpell> MakeSpell_00952(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00952::CSpell_00952>(spellId, param, battle);
}
