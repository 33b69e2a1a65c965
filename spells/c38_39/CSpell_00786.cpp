// Spell 786: draws the enemies' blows onto the units hit (buff 413), with a burst of rings and streaks.
#include "spells/c38_39/Spells39.h"

#include "spells/CSpell.h"
#include "spells/c38_39/Character39.h"
#include "spells/c38_39/Character39Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00786 {

class CSpell_00786 final : public CSpell {
public:
    CSpell_00786(int spellId, int param, CBattle* battle) { character39::Build(*this, battle, spellId, param, 786); }

    int Animate(int frame) override { return character39::AnimateLure(*this, frame); }
};

} // namespace spell00786

std::unique_ptr<CSpell> MakeSpell_00786(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00786::CSpell_00786>(spellId, param, battle);
}
