// Character 1's spell 23: the falling card in cyan; gives the targets buff 88.
#include "spells/c01_02/Spells.h"

#include "spells/CSpell.h"
#include "spells/c01_02/Character1.h"

namespace spell00023 {

// Adds its buff at construction, then passes each frame to the shared card animation and returns
// that result; the cast and impact hooks do nothing.
class CSpell_00023 final : public CSpell {
public:
    CSpell_00023(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(88, 10, 4, 10000);
        if (!ActorRecord()) return;
        // The skill adds a second entry for buff 88 and leaves the arguments of the first call
        // unchanged.
        if (ActorHasSkill(2127)) AddEffect(88, 2, 1, 0);
    }

    int Animate(int frame) override { return character1::AnimateCard(*this, frame, character1::CardSpell::Spell23); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00023

std::unique_ptr<CSpell> MakeSpell_00023(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00023::CSpell_00023>(spellId, param, battle);
}
