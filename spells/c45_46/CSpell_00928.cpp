// Spell 928: the rise and burst of 927 centred on the screen; buffs 90 and 453 on every unit hit.
#include "spells/c45_46/Spells46.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character46.h"
#include "spells/c45_46/Character46Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00928 {

class CSpell_00928 final : public CSpell {
public:
    CSpell_00928(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character46::Build928(*this);
    }

    int Animate(int frame) override { return character46::AnimateWideRiseBurst(*this, frame); }
};

} // namespace spell00928

std::unique_ptr<CSpell> MakeSpell_00928(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00928::CSpell_00928>(spellId, param, battle);
}
