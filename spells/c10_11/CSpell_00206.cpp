// The spear emblem sinks onto the target: every unit hit gains buff 324, more when the caster with skill 2551
// targets itself.
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character10.h"

namespace spell00206 {

class CSpell_00206 final : public CSpell {
public:
    CSpell_00206(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(324, 4, 0, 10000);
    }

    int Animate(int frame) override {
        return character10::AnimateEmblem(*this, frame, character10::Emblem::Spear, false);
    }
    void OnCast() override { character10::EmblemSelfCast(*this, 324, 2551); }
    void OnImpact() override {}
};

} // namespace spell00206

std::unique_ptr<CSpell> MakeSpell_00206(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00206::CSpell_00206>(spellId, param, battle);
}
