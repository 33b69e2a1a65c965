// Spell 882: 881's light, denser and longer; a stack of 445 for the actor.
#include "spells/c42_44/Spells44.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character44.h"
#include "spells/c42_44/Character44Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00882 {

class CSpell_00882 final : public CSpell {
public:
    CSpell_00882(int spellId, int param, CBattle* battle) { character44::Build(*this, battle, spellId, param, 882); }

    int Animate(int frame) override { return character44::AnimateRisingLight(*this, frame, true); }
    void OnImpact() override { character44::Impact(*this, 882); }
};

} // namespace spell00882

std::unique_ptr<CSpell> MakeSpell_00882(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00882::CSpell_00882>(spellId, param, battle);
}
