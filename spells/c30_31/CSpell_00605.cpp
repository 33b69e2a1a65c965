// Spell 605: spends the actor's 380; the units hit get countdowns 381 (2) and 382 (1), whose run-out brings 614.
#include "spells/c30_31/Spells30.h"

#include "spells/CSpell.h"
#include "spells/c30_31/Character30.h"
#include "spells/c30_31/Character30Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00605 {

class CSpell_00605 final : public CSpell {
public:
    CSpell_00605(int spellId, int param, CBattle* battle) { character30::Build(*this, battle, spellId, param, 605); }

    int Animate(int frame) override { return character30::AnimateFlyingOrb(*this, frame, 605); }
    void OnCast() override { character30::Cast(*this, 605); }
    void OnImpact() override { character30::Impact(*this, 605); }
};

} // namespace spell00605

std::unique_ptr<CSpell> MakeSpell_00605(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00605::CSpell_00605>(spellId, param, battle);
}
