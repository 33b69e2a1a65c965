// Spell 607: a comet falls onto the target; with skill 3573 and countdown 381 it hits harder and slows.
#include "spells/c30_31/Spells30.h"

#include "spells/CSpell.h"
#include "spells/c30_31/Character30.h"
#include "spells/c30_31/Character30Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00607 {

class CSpell_00607 final : public CSpell {
public:
    CSpell_00607(int spellId, int param, CBattle* battle) { character30::Build(*this, battle, spellId, param, 607); }

    int Animate(int frame) override { return character30::AnimateComet(*this, frame, 607); }
    void OnCast() override { character30::Cast(*this, 607); }
    void OnImpact() override { character30::Impact(*this, 607); }
};

} // namespace spell00607

std::unique_ptr<CSpell> MakeSpell_00607(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00607::CSpell_00607>(spellId, param, battle);
}
