// Character 8's spell 172: low on the screen, pillars of light rise round an ellipse under a moon over two flattened
// circles; it spends buff 314, and with skill 2464 every unit hit gains buff 319.
#include "spells/c08_09/Spells.h"

#include "spells/CSpell.h"
#include "spells/c08_09/Character8.h"

namespace spell00172 {

class CSpell_00172 final : public character8::Character8Spell<172> {
public:
    CSpell_00172(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        if (ActorHasSkill(2464)) AddEffect(319, 1, 0, 10000);
    }

    int Animate(int frame) override {
        return character8::AnimateCharge(*this, frame, character8::ChargeSpell::Spell172);
    }
};

} // namespace spell00172

std::unique_ptr<CSpell> MakeSpell_00172(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00172::CSpell_00172>(spellId, param, battle);
}
