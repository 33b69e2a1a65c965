// Character 8's spell 170: the sigil and the charge circle at the screen centre burst into
// turning waves and flares of fog and gears under a violet glow.
#include "spells/c08_09/Spells.h"

#include "spells/CSpell.h"
#include "spells/c08_09/Character8.h"

namespace spell00170 {

class CSpell_00170 final : public character8::Character8Spell<170> {
public:
    CSpell_00170(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character8::AddChargeSkills(*this, 2481, 20);
    }

    int Animate(int frame) override {
        return character8::AnimateCharge(*this, frame, character8::ChargeSpell::Spell170);
    }
};

} // namespace spell00170

std::unique_ptr<CSpell> MakeSpell_00170(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00170::CSpell_00170>(spellId, param, battle);
}
