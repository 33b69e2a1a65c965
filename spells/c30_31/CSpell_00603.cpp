// Spell 603: spends the actor's 378 for 379 (3) and may inflict ailments 13 and 14; the row burst.
#include "spells/c30_31/Spells30.h"

#include "spells/CSpell.h"
#include "spells/c30_31/Character30.h"
#include "spells/c30_31/Character30Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00603 {

class CSpell_00603 final : public CSpell {
public:
    CSpell_00603(int spellId, int param, CBattle* battle) { character30::Build(*this, battle, spellId, param, 603); }

    int Animate(int frame) override { return character30::AnimateRowBurst(*this, frame, character30::kRowBurst603); }
    void OnCast() override { character30::Cast(*this, 603); }
    void OnImpact() override { character30::Impact(*this, 603); }
};

} // namespace spell00603

std::unique_ptr<CSpell> MakeSpell_00603(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00603::CSpell_00603>(spellId, param, battle);
}
