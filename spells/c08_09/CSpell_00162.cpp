// Character 8's spell 162: the charge circle at the screen centre sprays bubbles out of the centre before the burst.
// Its rules at the cast and the impact come with character 8's other spells.
#include "spells/c08_09/Spells.h"

#include "spells/CSpell.h"
#include "spells/c08_09/Character8.h"

namespace spell00162 {

class CSpell_00162 final : public character8::Character8Spell<162> {
public:
    CSpell_00162(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character8::AddChargeSkills(*this, 2469, 12);
    }

    int Animate(int frame) override {
        return character8::AnimateCharge(*this, frame, character8::ChargeSpell::Spell162);
    }
};

} // namespace spell00162

std::unique_ptr<CSpell> MakeSpell_00162(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00162::CSpell_00162>(spellId, param, battle);
}
