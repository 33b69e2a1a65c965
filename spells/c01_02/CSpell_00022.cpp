// Character 1's spell 22: the falling card in blue; raises the targets' DEF and MND.
#include "spells/c01_02/Spells.h"

#include "spells/CSpell.h"
#include "spells/c01_02/Character1.h"

namespace spell00022 {

// The constructor sets up all effects once, and each frame then goes to the card animation shared
// with spells 23 and 24, where the enum argument selects the variant.
class CSpell_00022 final : public CSpell {
public:
    CSpell_00022(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(41, 24, 0, 10000);
        AddEffect(43, 24, 0, 10000);
        // Both base effects are already added here, so without an actor record only the skill
        // bonus is skipped.
        if (!ActorRecord()) return;
        if (ActorHasSkill(2122)) {
            AddEffect(41, 12, 0, 0);
            AddEffect(43, 12, 0, 0);
        }
    }

    int Animate(int frame) override { return character1::AnimateCard(*this, frame, character1::CardSpell::Spell22); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00022

std::unique_ptr<CSpell> MakeSpell_00022(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00022::CSpell_00022>(spellId, param, battle);
}
