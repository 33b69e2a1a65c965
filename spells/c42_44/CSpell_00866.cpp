// Spell 866: buff 435 holds the element buff of every unit hit for two more turn starts.
#include "spells/c42_44/Spells43.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character43.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00866 {

class CSpell_00866 final : public CSpell {
public:
    CSpell_00866(int spellId, int param, CBattle* battle) { character43::Build(*this, battle, spellId, param, 866); }

    int Animate(int frame) override { return character43::AnimateHold(*this, frame); }
};

} // namespace spell00866

std::unique_ptr<CSpell> MakeSpell_00866(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00866::CSpell_00866>(spellId, param, battle);
}
