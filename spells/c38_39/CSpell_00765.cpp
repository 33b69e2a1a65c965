// Spell 765: a frenzy of bites that drains a fifth of the damage; only usable while locked (buff 405).
#include "spells/c38_39/Spells38.h"

#include "spells/CSpell.h"
#include "spells/c38_39/Character39.h"
#include "spells/c38_39/Character39Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00765 {

class CSpell_00765 final : public CSpell {
public:
    CSpell_00765(int spellId, int param, CBattle* battle) { character39::Build(*this, battle, spellId, param, 765); }

    int Animate(int frame) override { return character39::AnimateFrenzy(*this, frame); }
};

} // namespace spell00765

std::unique_ptr<CSpell> MakeSpell_00765(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00765::CSpell_00765>(spellId, param, battle);
}
