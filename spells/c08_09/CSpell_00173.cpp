// Character 8's spell 173, the largest of its animations: streaks rush into the charge circle, a moon rises among
// twinkles of nine colours, flares and shadowed orbs, and an afterglow fades at the centre. It spends buffs 318
// and 319 and tops up buff 59; no skill changes its numbers.
#include "spells/c08_09/Spells.h"

#include "spells/CSpell.h"
#include "spells/c08_09/Character8.h"

namespace spell00173 {

class CSpell_00173 final : public character8::Character8Spell<173> {
public:
    CSpell_00173(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override {
        return character8::AnimateCharge(*this, frame, character8::ChargeSpell::Spell173);
    }
};

} // namespace spell00173

std::unique_ptr<CSpell> MakeSpell_00173(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00173::CSpell_00173>(spellId, param, battle);
}
