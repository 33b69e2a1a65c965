// Character 8's spell 166: the charge circle at the screen centre under a spinning sigil bursts into an opening
// circle, embers, fog puffs and large twinkles.
#include "spells/c08_09/Spells.h"

#include "spells/CSpell.h"
#include "spells/c08_09/Character8.h"

namespace spell00166 {

class CSpell_00166 final : public character8::Character8Spell<166> {
public:
    CSpell_00166(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character8::AddChargeSkills(*this, 2477, 20);
    }

    int Animate(int frame) override {
        return character8::AnimateCharge(*this, frame, character8::ChargeSpell::Spell166);
    }
};

} // namespace spell00166

std::unique_ptr<CSpell> MakeSpell_00166(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00166::CSpell_00166>(spellId, param, battle);
}
