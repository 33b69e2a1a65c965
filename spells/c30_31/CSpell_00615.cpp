// Spell 615: the delayed strike of countdown 383: the orb falls onto the screen centre, streaks rise.
#include "spells/c30_31/Spells30.h"

#include "spells/CSpell.h"
#include "spells/c30_31/Character30.h"
#include "spells/c30_31/Character30Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00615 {

class CSpell_00615 final : public CSpell {
public:
    CSpell_00615(int spellId, int param, CBattle* battle) { character30::Build(*this, battle, spellId, param, 615); }

    int Animate(int frame) override { return character30::AnimateFlyingOrb(*this, frame, 615); }
    void OnCast() override { character30::Cast(*this, 615); }
    void OnImpact() override { character30::Impact(*this, 615); }
};

} // namespace spell00615

std::unique_ptr<CSpell> MakeSpell_00615(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00615::CSpell_00615>(spellId, param, battle);
}
