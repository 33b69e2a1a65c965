// Spell 610: offered while the actor holds 381: the units hit take more damage, deal less and may lose ACC and EVA.
#include "spells/c30_31/Spells30.h"

#include "spells/CSpell.h"
#include "spells/c30_31/Character30.h"
#include "spells/c30_31/Character30Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00610 {

class CSpell_00610 final : public CSpell {
public:
    CSpell_00610(int spellId, int param, CBattle* battle) { character30::Build(*this, battle, spellId, param, 610); }

    int Animate(int frame) override { return character30::AnimateSeal(*this, frame); }
    void OnCast() override { character30::Cast(*this, 610); }
    void OnImpact() override { character30::Impact(*this, 610); }
};

} // namespace spell00610

std::unique_ptr<CSpell> MakeSpell_00610(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00610::CSpell_00610>(spellId, param, battle);
}
