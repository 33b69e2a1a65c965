// Spell 783: a slash that marks the units hit (buff 411, or 412 by a skill) for 785's doubled blow.
#include "spells/c38_39/Spells39.h"

#include "spells/CSpell.h"
#include "spells/c38_39/Character39.h"
#include "spells/c38_39/Character39Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00783 {

class CSpell_00783 final : public CSpell {
public:
    CSpell_00783(int spellId, int param, CBattle* battle) { character39::Build(*this, battle, spellId, param, 783); }

    int Animate(int frame) override { return character39::AnimateMark(*this, frame); }
    void OnImpact() override { character39::Impact(*this, 783); }
};

} // namespace spell00783

std::unique_ptr<CSpell> MakeSpell_00783(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00783::CSpell_00783>(spellId, param, battle);
}
