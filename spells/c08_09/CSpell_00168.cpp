// Character 8's spell 168: the sigil and the charge circle at the screen centre burst into
// turning waves and a whirl of petals under a yellow glow.
#include "spells/c08_09/Spells.h"

#include "spells/CSpell.h"
#include "spells/c08_09/Character8.h"

namespace spell00168 {

class CSpell_00168 final : public character8::Character8Spell<168> {
public:
    CSpell_00168(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character8::AddChargeSkills(*this, 2479, 20);
    }

    int Animate(int frame) override {
        return character8::AnimateCharge(*this, frame, character8::ChargeSpell::Spell168);
    }
};

} // namespace spell00168

std::unique_ptr<CSpell> MakeSpell_00168(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00168::CSpell_00168>(spellId, param, battle);
}
