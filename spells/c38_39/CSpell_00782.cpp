// Spell 782: a rock pillar falls at the target and writes its guard reserve (buff 409).
#include "spells/c38_39/Spells39.h"

#include "spells/CSpell.h"
#include "spells/c38_39/Character39.h"
#include "spells/c38_39/Character39Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00782 {

class CSpell_00782 final : public CSpell {
public:
    CSpell_00782(int spellId, int param, CBattle* battle) { character39::Build(*this, battle, spellId, param, 782); }

    int Animate(int frame) override { return character39::AnimateReserve(*this, frame, false); }
    void OnImpact() override { character39::Impact(*this, 782); }
};

} // namespace spell00782

std::unique_ptr<CSpell> MakeSpell_00782(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00782::CSpell_00782>(spellId, param, battle);
}
