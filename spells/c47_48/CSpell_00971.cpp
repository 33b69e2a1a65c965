// Spell 971: the blade from above in violet; takes stance 462.
#include "spells/c47_48/Spells48.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character48.h"
#include "spells/c47_48/Character48Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00971 {

class CSpell_00971 final : public CSpell {
public:
    CSpell_00971(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character48::AnimateBlade(*this, frame, 2); }
    void OnCast() override {}
    void OnImpact() override { character48::ImpactStance(*this, character48::kStanceB); }
};

} // namespace spell00971

std::unique_ptr<CSpell> MakeSpell_00971(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00971::CSpell_00971>(spellId, param, battle);
}
