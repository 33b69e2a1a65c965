// The restore: the mend's crescent column, later and richer; the spell's own change gives way to a share of the
// target's maximum HP, and the stock eases the actor's ailments and lowerings.
#include "spells/c17_18/Spells18.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character18.h"

namespace spell00368 {

class CSpell_00368 final : public CSpell {
public:
    CSpell_00368(int spellId, int param, CBattle* battle) { character18::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override {
        return character18::AnimateCrescentHeal(*this, frame, character18::CrescentHeal::Spell368);
    }
    void OnCast() override {}
    void OnImpact() override { character18::RestoreRules(*this); }
};

} // namespace spell00368

std::unique_ptr<CSpell> MakeSpell_00368(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00368::CSpell_00368>(spellId, param, battle);
}
