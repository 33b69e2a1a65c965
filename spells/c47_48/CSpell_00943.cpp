// Spell 943: a turning circle on the screen's centre with falling streaks and waves; five stats of the units hit are
// lowered.
#include "spells/c47_48/Spells.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character47.h"

namespace spell00943 {

class CSpell_00943 final : public CSpell {
public:
    CSpell_00943(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        for (int id = 40; id <= 44; ++id)
            AddEffect(id, -20, 0, 88);
    }

    int Animate(int frame) override { return character47::AnimateWaves(*this, frame); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00943

std::unique_ptr<CSpell> MakeSpell_00943(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00943::CSpell_00943>(spellId, param, battle);
}
