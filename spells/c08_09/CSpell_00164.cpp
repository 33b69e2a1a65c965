// Character 8's spell 164: the charge circle at the screen centre throws a whirl of petals
// outwards from its burst.
#include "spells/c08_09/Spells.h"

#include "spells/CSpell.h"
#include "spells/c08_09/Character8.h"

namespace spell00164 {

class CSpell_00164 final : public character8::Character8Spell<164> {
public:
    CSpell_00164(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character8::AddChargeSkills(*this, 2473, 12);
    }

    int Animate(int frame) override {
        return character8::AnimateCharge(*this, frame, character8::ChargeSpell::Spell164);
    }
};

} // namespace spell00164

std::unique_ptr<CSpell> MakeSpell_00164(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00164::CSpell_00164>(spellId, param, battle);
}
