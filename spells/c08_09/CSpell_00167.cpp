// Character 8's spell 167: the sigil and the charge circle at the screen centre burst into
// a bubble spray and embers under an azure glow.
#include "spells/c08_09/Spells.h"

#include "spells/CSpell.h"
#include "spells/c08_09/Character8.h"

namespace spell00167 {

class CSpell_00167 final : public character8::Character8Spell<167> {
public:
    CSpell_00167(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character8::AddChargeSkills(*this, 2478, 20);
    }

    int Animate(int frame) override {
        return character8::AnimateCharge(*this, frame, character8::ChargeSpell::Spell167);
    }
};

} // namespace spell00167

std::unique_ptr<CSpell> MakeSpell_00167(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00167::CSpell_00167>(spellId, param, battle);
}
