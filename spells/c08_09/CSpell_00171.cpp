// Character 8's spell 171: the charge circle with a reflected sigil raises a moon among shaded twinkles, flares and
// shadowed orbs; it spends buff 315, and with skill 2463 every unit hit gains buff 318.
#include "spells/c08_09/Spells.h"

#include "spells/CSpell.h"
#include "spells/c08_09/Character8.h"

namespace spell00171 {

class CSpell_00171 final : public character8::Character8Spell<171> {
public:
    CSpell_00171(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        if (ActorHasSkill(2463)) AddEffect(318, 1, 0, 10000);
    }

    int Animate(int frame) override {
        return character8::AnimateCharge(*this, frame, character8::ChargeSpell::Spell171);
    }
};

} // namespace spell00171

std::unique_ptr<CSpell> MakeSpell_00171(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00171::CSpell_00171>(spellId, param, battle);
}
