// Spell 926: four waves of beams crossing the screen; the countdown buff 451 on every unit hit.
#include "spells/c45_46/Spells46.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character46.h"
#include "spells/c45_46/Character46Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00926 {

class CSpell_00926 final : public CSpell {
public:
    CSpell_00926(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character46::Build926(*this);
    }

    int Animate(int frame) override { return character46::AnimateBeamWaves(*this, frame); }
};

} // namespace spell00926

std::unique_ptr<CSpell> MakeSpell_00926(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00926::CSpell_00926>(spellId, param, battle);
}
