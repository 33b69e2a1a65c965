// Spell 606: spends the actor's 380; the units hit get countdowns 381 (3) and 383 (2), whose run-out brings 615.
#include "spells/c30_31/Spells30.h"

#include "spells/CSpell.h"
#include "spells/c30_31/Character30.h"
#include "spells/c30_31/Character30Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00606 {

class CSpell_00606 final : public CSpell {
public:
    CSpell_00606(int spellId, int param, CBattle* battle) { character30::Build(*this, battle, spellId, param, 606); }

    int Animate(int frame) override { return character30::AnimateFlyingOrb(*this, frame, 606); }
    void OnCast() override { character30::Cast(*this, 606); }
    void OnImpact() override { character30::Impact(*this, 606); }
};

} // namespace spell00606

std::unique_ptr<CSpell> MakeSpell_00606(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00606::CSpell_00606>(spellId, param, battle);
}
