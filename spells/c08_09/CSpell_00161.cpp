// Character 8's spell 161: the charge circle at the screen centre bursts into fire: embers, impact twinkles, a flash
// and a warm glow. Its rules at the cast and the impact come with character 8's other spells.
#include "spells/c08_09/Spells.h"

#include "spells/CSpell.h"
#include "spells/c08_09/Character8.h"

namespace spell00161 {

class CSpell_00161 final : public character8::Character8Spell<161> {
public:
    CSpell_00161(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character8::AddChargeSkills(*this, 2467, 12);
    }

    int Animate(int frame) override {
        return character8::AnimateCharge(*this, frame, character8::ChargeSpell::Spell161);
    }
};

} // namespace spell00161

std::unique_ptr<CSpell> MakeSpell_00161(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00161::CSpell_00161>(spellId, param, battle);
}
