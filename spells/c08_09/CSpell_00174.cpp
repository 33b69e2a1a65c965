// Character 8's spell 174: five jewels burst out of the charge circle and swing round it among streams of flares
// and dark gear flares; it takes its elements from the marks its caster holds. No skill changes its numbers.
#include "spells/c08_09/Spells.h"

#include "spells/CSpell.h"
#include "spells/c08_09/Character8.h"

namespace spell00174 {

class CSpell_00174 final : public character8::Character8Spell<174> {
public:
    CSpell_00174(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_LONG); }

    int Animate(int frame) override {
        return character8::AnimateCharge(*this, frame, character8::ChargeSpell::Spell174);
    }
};

} // namespace spell00174

std::unique_ptr<CSpell> MakeSpell_00174(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00174::CSpell_00174>(spellId, param, battle);
}
