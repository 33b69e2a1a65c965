// Spell 925: rolling magic circles and sweeping beams; an element roll, front-row damage at impact.
#include "spells/c45_46/Spells46.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character46.h"
#include "spells/c45_46/Character46Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00925 {

class CSpell_00925 final : public CSpell {
public:
    CSpell_00925(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    int Animate(int frame) override { return character46::AnimateCircleWaves(*this, frame); }
    void OnCast() override { character46::Cast925(*this); }
    void OnImpact() override { character46::Impact925(*this); }
};

} // namespace spell00925

std::unique_ptr<CSpell> MakeSpell_00925(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00925::CSpell_00925>(spellId, param, battle);
}
