// Spell 787: raises DEF and MND of the units hit and inflicts ailments 11 and 12, under a turning circle.
#include "spells/c38_39/Spells39.h"

#include "spells/CSpell.h"
#include "spells/c38_39/Character39.h"
#include "spells/c38_39/Character39Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00787 {

class CSpell_00787 final : public CSpell {
public:
    CSpell_00787(int spellId, int param, CBattle* battle) { character39::Build(*this, battle, spellId, param, 787); }

    int Animate(int frame) override { return character39::AnimateRaise(*this, frame); }
};

} // namespace spell00787

std::unique_ptr<CSpell> MakeSpell_00787(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00787::CSpell_00787>(spellId, param, battle);
}
