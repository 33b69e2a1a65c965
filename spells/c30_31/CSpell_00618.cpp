// Spell 618: the strike a holder of 380 may make at its turn start: bolts under a mandala, then a burst.
#include "spells/c30_31/Spells30.h"

#include "spells/CSpell.h"
#include "spells/c30_31/Character30.h"
#include "spells/c30_31/Character30Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00618 {

class CSpell_00618 final : public CSpell {
public:
    CSpell_00618(int spellId, int param, CBattle* battle) { character30::Build(*this, battle, spellId, param, 618); }

    int Animate(int frame) override { return character30::AnimateBolts(*this, frame); }
    void OnCast() override { character30::Cast(*this, 618); }
    void OnImpact() override { character30::Impact(*this, 618); }
};

} // namespace spell00618

std::unique_ptr<CSpell> MakeSpell_00618(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00618::CSpell_00618>(spellId, param, battle);
}
