// Spell 883: light and orbiting glows gathering high over the target; a stack of 445 for the actor.
#include "spells/c42_44/Spells44.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character44.h"
#include "spells/c42_44/Character44Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00883 {

class CSpell_00883 final : public CSpell {
public:
    CSpell_00883(int spellId, int param, CBattle* battle) { character44::Build(*this, battle, spellId, param, 883); }

    int Animate(int frame) override { return character44::AnimateOrbitLight(*this, frame, false); }
    void OnImpact() override { character44::Impact(*this, 883); }
};

} // namespace spell00883

std::unique_ptr<CSpell> MakeSpell_00883(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00883::CSpell_00883>(spellId, param, battle);
}
