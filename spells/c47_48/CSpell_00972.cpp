// Spell 972: crescents over the target; damage by 458, MP to the target, pays all of 458.
#include "spells/c47_48/Spells48.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character48.h"
#include "spells/c47_48/Character48Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00972 {

class CSpell_00972 final : public CSpell {
public:
    CSpell_00972(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character48::AnimateCrescents(*this, frame, false); }
    void OnCast() override { character48::Cast972(*this); }
    void OnImpact() override { character48::Impact972(*this); }
};

} // namespace spell00972

std::unique_ptr<CSpell> MakeSpell_00972(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00972::CSpell_00972>(spellId, param, battle);
}
