// Character 10's purple orb: the ring stack opens, the orb rises and streaks and orbs gather into it; the stack of
// buff 328 strengthens the magic and the heal.
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character10.h"

namespace spell00201 {

class CSpell_00201 final : public CSpell {
public:
    CSpell_00201(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character10::AnimateOrb(*this, frame, character10::OrbPalette::Purple); }
    void OnCast() override { character10::Orb201Cast(*this); }
    void OnImpact() override { character10::Orb201Impact(*this); }
};

} // namespace spell00201

std::unique_ptr<CSpell> MakeSpell_00201(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00201::CSpell_00201>(spellId, param, battle);
}
