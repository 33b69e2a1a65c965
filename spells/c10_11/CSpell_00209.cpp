// The spear emblem over the whole field, with its orbiting copies and light streams: buff 324 on every unit hit,
// and one point of buff 326 for a caster with skill 2559.
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character10.h"

namespace spell00209 {

class CSpell_00209 final : public CSpell {
public:
    CSpell_00209(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(324, 4, 0, 10000);
    }

    int Animate(int frame) override {
        return character10::AnimateEmblem(*this, frame, character10::Emblem::Spear, true);
    }
    void OnCast() override {}
    void OnImpact() override { character10::EmblemCasterStack(*this, 326, 2559); }
};

} // namespace spell00209

std::unique_ptr<CSpell> MakeSpell_00209(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00209::CSpell_00209>(spellId, param, battle);
}
