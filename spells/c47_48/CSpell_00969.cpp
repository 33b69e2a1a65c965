// Spell 969: rings and converging lines at the target; buff 432 by 459.
#include "spells/c47_48/Spells48.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character48.h"
#include "spells/c47_48/Character48Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00969 {

class CSpell_00969 final : public CSpell {
public:
    CSpell_00969(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character48::Construct969(*this);
    }

    int Animate(int frame) override { return character48::AnimateCircle(*this, frame, 969); }
    void OnCast() override { character48::Cast969(*this); }
    void OnImpact() override {}
};

} // namespace spell00969

std::unique_ptr<CSpell> MakeSpell_00969(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00969::CSpell_00969>(spellId, param, battle);
}
