// Spell 949: purple turning cyan on the target; the lowered stats of the units hit become raises, 25 of the stock is
// spent.
#include "spells/c47_48/Spells.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character47.h"

namespace spell00949 {

class CSpell_00949 final : public CSpell {
public:
    CSpell_00949(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return character47::AnimateWaves(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character47::ImpactInvertLowerings(*this, 25, 4429); }
};

} // namespace spell00949

std::unique_ptr<CSpell> MakeSpell_00949(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00949::CSpell_00949>(spellId, param, battle);
}
