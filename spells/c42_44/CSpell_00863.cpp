// Spell 863: four small mandalas and a large one descend onto the target under shafts of light.
#include "spells/c42_44/Spells43.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character43.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00863 {

class CSpell_00863 final : public CSpell {
public:
    CSpell_00863(int spellId, int param, CBattle* battle) { character43::Build(*this, battle, spellId, param, 863); }

    int Animate(int frame) override { return character43::AnimateMandalas(*this, frame); }
};

} // namespace spell00863

std::unique_ptr<CSpell> MakeSpell_00863(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00863::CSpell_00863>(spellId, param, battle);
}
