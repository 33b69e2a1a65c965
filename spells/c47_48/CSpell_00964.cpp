// Spell 964: the larger cuts under a turning circle; pays 3 of 459.
#include "spells/c47_48/Spells48.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character48.h"
#include "spells/c47_48/Character48Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00964 {

class CSpell_00964 final : public CSpell {
public:
    CSpell_00964(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    int Animate(int frame) override { return character48::AnimateCuts(*this, frame, true); }
    void OnCast() override {}
    void OnImpact() override { character48::Impact964(*this); }
};

} // namespace spell00964

std::unique_ptr<CSpell> MakeSpell_00964(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00964::CSpell_00964>(spellId, param, battle);
}
