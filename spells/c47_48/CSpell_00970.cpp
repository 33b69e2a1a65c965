// Spell 970: the blade from above in yellow; takes stance 461.
#include "spells/c47_48/Spells48.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character48.h"
#include "spells/c47_48/Character48Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00970 {

class CSpell_00970 final : public CSpell {
public:
    CSpell_00970(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character48::AnimateBlade(*this, frame, 1); }
    void OnCast() override {}
    void OnImpact() override { character48::ImpactStance(*this, character48::kStanceA); }
};

} // namespace spell00970

std::unique_ptr<CSpell> MakeSpell_00970(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00970::CSpell_00970>(spellId, param, battle);
}
