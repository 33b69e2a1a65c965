// Spell 646: orbs, lines and an orb of light gather on the middle of the screen; spends a stack of 389.
#include "spells/c32_33/Spells32.h"

#include "spells/CSpell.h"
#include "spells/c32_33/Character32.h"
#include "spells/c32_33/Character32Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00646 {

class CSpell_00646 final : public CSpell {
public:
    CSpell_00646(int spellId, int param, CBattle* battle) { character32::Build(*this, battle, spellId, param, 646); }

    int Animate(int frame) override { return character32::AnimateMiddleOrb(*this, frame); }
    void OnCast() override { character32::Cast(*this, 646); }
    void OnImpact() override { character32::Impact(*this, 646); }
};

} // namespace spell00646

std::unique_ptr<CSpell> MakeSpell_00646(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00646::CSpell_00646>(spellId, param, battle);
}
