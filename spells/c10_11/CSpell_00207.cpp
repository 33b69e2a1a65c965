// The bead emblem sinks onto the target: every unit hit gains buff 325, more when the caster with skill 2555
// targets itself.
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character10.h"

namespace spell00207 {

class CSpell_00207 final : public CSpell {
public:
    CSpell_00207(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(325, 4, 0, 10000);
    }

    int Animate(int frame) override {
        return character10::AnimateEmblem(*this, frame, character10::Emblem::Bead, false);
    }
    void OnCast() override { character10::EmblemSelfCast(*this, 325, 2555); }
    void OnImpact() override {}
};

} // namespace spell00207

std::unique_ptr<CSpell> MakeSpell_00207(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00207::CSpell_00207>(spellId, param, battle);
}
