// Spell 799: the strike at the end of the countdown: a spear and a press at the middle of the field.
#include "spells/c38_39/Spells39.h"

#include "spells/CSpell.h"
#include "spells/c38_39/Character39.h"
#include "spells/c38_39/Character39Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00799 {

class CSpell_00799 final : public CSpell {
public:
    CSpell_00799(int spellId, int param, CBattle* battle) { character39::Build(*this, battle, spellId, param, 799); }

    int Animate(int frame) override { return character39::AnimateSpear(*this, frame); }
    void OnImpact() override { character39::Impact(*this, 799); }
};

} // namespace spell00799

std::unique_ptr<CSpell> MakeSpell_00799(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00799::CSpell_00799>(spellId, param, battle);
}
