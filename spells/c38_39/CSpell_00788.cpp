// Spell 788: shields the units hit from damage for a turn (buff 93), two by a skill's chance.
#include "spells/c38_39/Spells39.h"

#include "spells/CSpell.h"
#include "spells/c38_39/Character39.h"
#include "spells/c38_39/Character39Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00788 {

class CSpell_00788 final : public CSpell {
public:
    CSpell_00788(int spellId, int param, CBattle* battle) { character39::Build(*this, battle, spellId, param, 788); }

    int Animate(int frame) override { return character39::AnimateShield(*this, frame); }
    void OnCast() override { character39::Cast(*this, 788); }
};

} // namespace spell00788

std::unique_ptr<CSpell> MakeSpell_00788(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00788::CSpell_00788>(spellId, param, battle);
}
