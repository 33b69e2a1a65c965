// Spell 785: rock pillars sweep across the field; the battle doubles the blow against a marked target.
#include "spells/c38_39/Spells39.h"

#include "spells/CSpell.h"
#include "spells/c38_39/Character39.h"
#include "spells/c38_39/Character39Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00785 {

class CSpell_00785 final : public CSpell {
public:
    CSpell_00785(int spellId, int param, CBattle* battle) { character39::Build(*this, battle, spellId, param, 785); }

    int Animate(int frame) override { return character39::AnimateSweep(*this, frame); }
};

} // namespace spell00785

std::unique_ptr<CSpell> MakeSpell_00785(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00785::CSpell_00785>(spellId, param, battle);
}
