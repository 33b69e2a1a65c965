// Character 8's spell 165: the charge circle at the screen centre shoots ten flares of fog and
// gears outwards from its burst.
#include "spells/c08_09/Spells.h"

#include "spells/CSpell.h"
#include "spells/c08_09/Character8.h"

namespace spell00165 {

class CSpell_00165 final : public character8::Character8Spell<165> {
public:
    CSpell_00165(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character8::AddChargeSkills(*this, 2475, 12);
    }

    int Animate(int frame) override {
        return character8::AnimateCharge(*this, frame, character8::ChargeSpell::Spell165);
    }
};

} // namespace spell00165

std::unique_ptr<CSpell> MakeSpell_00165(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00165::CSpell_00165>(spellId, param, battle);
}
