// Spell 921: seven comets onto the target; turn-scaled range and an element roll, self-damage at impact.
#include "spells/c45_46/Spells46.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character46.h"
#include "spells/c45_46/Character46Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00921 {

class CSpell_00921 final : public CSpell {
public:
    CSpell_00921(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return character46::AnimateComets(*this, frame); }
    void OnCast() override { character46::Cast921(*this); }
    void OnImpact() override { character46::Impact921(*this); }
};

} // namespace spell00921

std::unique_ptr<CSpell> MakeSpell_00921(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00921::CSpell_00921>(spellId, param, battle);
}
