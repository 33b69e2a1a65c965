// Spell 699: the last stand of a knocked-out front member: a burst at the actor; cures the front row.
#include "spells/c34_35/Spells34.h"

#include "spells/CSpell.h"
#include "spells/c34_35/Character34.h"
#include "spells/c34_35/Character34Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00699 {

class CSpell_00699 final : public CSpell {
public:
    CSpell_00699(int spellId, int param, CBattle* battle) { character34::Build(*this, battle, spellId, param, 699); }

    int Animate(int frame) override { return character34::AnimateLastStand(*this, frame); }
    void OnCast() override { character34::Cast(*this, 699); }
    void OnImpact() override { character34::Impact(*this, 699); }
};

} // namespace spell00699

std::unique_ptr<CSpell> MakeSpell_00699(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00699::CSpell_00699>(spellId, param, battle);
}
