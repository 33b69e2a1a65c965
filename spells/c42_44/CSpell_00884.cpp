// Spell 884: 883's light, denser, with a glow burst; spends three stacks of 445 (skill 4263 may spare them).
#include "spells/c42_44/Spells44.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character44.h"
#include "spells/c42_44/Character44Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00884 {

class CSpell_00884 final : public CSpell {
public:
    CSpell_00884(int spellId, int param, CBattle* battle) { character44::Build(*this, battle, spellId, param, 884); }

    int Animate(int frame) override { return character44::AnimateOrbitLight(*this, frame, true); }
    void OnImpact() override { character44::Impact(*this, 884); }
};

} // namespace spell00884

std::unique_ptr<CSpell> MakeSpell_00884(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00884::CSpell_00884>(spellId, param, battle);
}
