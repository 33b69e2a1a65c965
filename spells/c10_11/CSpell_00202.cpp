// Character 10's cyan orb: the ring stack opens, the orb rises and streaks and orbs burst out of it; the stack of
// buff 328 raises the damage ratio and heals the front row.
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character10.h"

namespace spell00202 {

class CSpell_00202 final : public CSpell {
public:
    CSpell_00202(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character10::AnimateOrb(*this, frame, character10::OrbPalette::Cyan); }
    void OnCast() override { character10::Orb202Cast(*this); }
    void OnImpact() override { character10::Orb202Impact(*this); }
};

} // namespace spell00202

std::unique_ptr<CSpell> MakeSpell_00202(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00202::CSpell_00202>(spellId, param, battle);
}
