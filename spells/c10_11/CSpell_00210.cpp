// The bead emblem over the whole field, with its orbiting copies and light streams: buff 325 on every unit hit,
// and one point of buff 327 for a caster with skill 2561.
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character10.h"

namespace spell00210 {

class CSpell_00210 final : public CSpell {
public:
    CSpell_00210(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(325, 4, 0, 10000);
    }

    int Animate(int frame) override {
        return character10::AnimateEmblem(*this, frame, character10::Emblem::Bead, true);
    }
    void OnCast() override {}
    void OnImpact() override { character10::EmblemCasterStack(*this, 327, 2561); }
};

} // namespace spell00210

std::unique_ptr<CSpell> MakeSpell_00210(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00210::CSpell_00210>(spellId, param, battle);
}
