// Spell 701: the pink sigil with its yin-yang; lowers magic, stronger with the stacks of 398 and against poison.
#include "spells/c34_35/Spells35.h"

#include "spells/CSpell.h"
#include "spells/c34_35/Character35.h"
#include "spells/c34_35/Character35Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00701 {

class CSpell_00701 final : public CSpell {
public:
    CSpell_00701(int spellId, int param, CBattle* battle) { character35::Build(*this, battle, spellId, param, 701); }

    int Animate(int frame) override { return character35::AnimateSigil(*this, frame, 701); }
    void OnCast() override { character35::Cast(*this, 701); }
    void OnImpact() override { character35::Impact(*this, 701); }
};

} // namespace spell00701

std::unique_ptr<CSpell> MakeSpell_00701(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00701::CSpell_00701>(spellId, param, battle);
}
