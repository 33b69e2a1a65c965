// Character 8's spell 163: the charge circle at the screen centre spins wind waves about the centre before the burst.
// Its rules at the cast and the impact come with character 8's other spells.
#include "spells/c08_09/Spells.h"

#include "spells/CSpell.h"
#include "spells/c08_09/Character8.h"

namespace spell00163 {

class CSpell_00163 final : public character8::Character8Spell<163> {
public:
    CSpell_00163(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character8::AddChargeSkills(*this, 2471, 12);
    }

    int Animate(int frame) override {
        return character8::AnimateCharge(*this, frame, character8::ChargeSpell::Spell163);
    }
};

} // namespace spell00163

std::unique_ptr<CSpell> MakeSpell_00163(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00163::CSpell_00163>(spellId, param, battle);
}
