// Character 7's spell 147: light streaks shoot up past the target, whose turn gauge moves forward.
#include "spells/c06_07/Spells7.h"

#include "spells/CSpell.h"
#include "spells/c06_07/Character7.h"

namespace spell00147 {

class CSpell_00147 final : public CSpell {
public:
    CSpell_00147(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override {
        return character7::AnimateGaugePush(*this, frame, character7::GaugeSpell::Spell147);
    }
    void OnCast() override {}
    void OnImpact() override { character7::PushGauge(*this); }
};

} // namespace spell00147

std::unique_ptr<CSpell> MakeSpell_00147(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00147::CSpell_00147>(spellId, param, battle);
}
