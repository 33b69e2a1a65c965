// Spell 924: bands of light sweeping through the screen centre; a tenth of each front gauge at impact.
#include "spells/c45_46/Spells46.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character46.h"
#include "spells/c45_46/Character46Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00924 {

class CSpell_00924 final : public CSpell {
public:
    CSpell_00924(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character46::AnimateSweep(*this, frame); }
    void OnImpact() override { character46::Impact924(*this); }
};

} // namespace spell00924

std::unique_ptr<CSpell> MakeSpell_00924(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00924::CSpell_00924>(spellId, param, battle);
}
