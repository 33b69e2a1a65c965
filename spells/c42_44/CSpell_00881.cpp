// Spell 881: lines and beams of light gathering over the target; a stack of 445 for the actor.
#include "spells/c42_44/Spells44.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character44.h"
#include "spells/c42_44/Character44Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00881 {

class CSpell_00881 final : public CSpell {
public:
    CSpell_00881(int spellId, int param, CBattle* battle) { character44::Build(*this, battle, spellId, param, 881); }

    int Animate(int frame) override { return character44::AnimateRisingLight(*this, frame, false); }
    void OnImpact() override { character44::Impact(*this, 881); }
};

} // namespace spell00881

std::unique_ptr<CSpell> MakeSpell_00881(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00881::CSpell_00881>(spellId, param, battle);
}
