// Spell 864: the timed buff 430 (431 with skill 4223) on every unit hit.
#include "spells/c42_44/Spells43.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character43.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00864 {

class CSpell_00864 final : public CSpell {
public:
    CSpell_00864(int spellId, int param, CBattle* battle) { character43::Build(*this, battle, spellId, param, 864); }

    int Animate(int frame) override { return character43::AnimateBlessing(*this, frame, 864); }
};

} // namespace spell00864

std::unique_ptr<CSpell> MakeSpell_00864(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00864::CSpell_00864>(spellId, param, battle);
}
