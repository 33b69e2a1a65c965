// Character 8's spell 169: the sigil and the charge circle at the screen centre burst into
// fog puffs, embers and a whirl of petals.
#include "spells/c08_09/Spells.h"

#include "spells/CSpell.h"
#include "spells/c08_09/Character8.h"

namespace spell00169 {

class CSpell_00169 final : public character8::Character8Spell<169> {
public:
    CSpell_00169(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character8::AddChargeSkills(*this, 2480, 20);
    }

    int Animate(int frame) override {
        return character8::AnimateCharge(*this, frame, character8::ChargeSpell::Spell169);
    }
};

} // namespace spell00169

std::unique_ptr<CSpell> MakeSpell_00169(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00169::CSpell_00169>(spellId, param, battle);
}
