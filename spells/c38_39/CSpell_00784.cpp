// Spell 784: a spear falls at the caster; the units hit get the countdown (buff 410) that releases 799.
#include "spells/c38_39/Spells39.h"

#include "spells/CSpell.h"
#include "spells/c38_39/Character39.h"
#include "spells/c38_39/Character39Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00784 {

class CSpell_00784 final : public CSpell {
public:
    CSpell_00784(int spellId, int param, CBattle* battle) { character39::Build(*this, battle, spellId, param, 784); }

    int Animate(int frame) override { return character39::AnimateReserve(*this, frame, true); }
    void OnImpact() override { character39::Impact(*this, 784); }
};

} // namespace spell00784

std::unique_ptr<CSpell> MakeSpell_00784(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00784::CSpell_00784>(spellId, param, battle);
}
