// Spell 614: the delayed strike of countdown 382: the orb dives onto the target.
#include "spells/c30_31/Spells30.h"

#include "spells/CSpell.h"
#include "spells/c30_31/Character30.h"
#include "spells/c30_31/Character30Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00614 {

class CSpell_00614 final : public CSpell {
public:
    CSpell_00614(int spellId, int param, CBattle* battle) { character30::Build(*this, battle, spellId, param, 614); }

    int Animate(int frame) override { return character30::AnimateFlyingOrb(*this, frame, 614); }
    void OnCast() override { character30::Cast(*this, 614); }
    void OnImpact() override { character30::Impact(*this, 614); }
};

} // namespace spell00614

std::unique_ptr<CSpell> MakeSpell_00614(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00614::CSpell_00614>(spellId, param, battle);
}
