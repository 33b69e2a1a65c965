// A skull orb under a magic circle that inflicts ailments 11 and 12, likelier with summons; spends one on a coin toss.
#include "spells/c28_29/Spells29.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character29.h"

namespace spell00588 {

class CSpell_00588 final : public CSpell {
public:
    CSpell_00588(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        character29::Construct588(*this);
    }

    int Animate(int frame) override { return character29::AnimateOrbCircle(*this, frame); }
    void OnCast() override { character29::Cast588(*this); }
    void OnImpact() override { character29::ConsumeOnChance(*this, 1, 50); }
};

} // namespace spell00588

std::unique_ptr<CSpell> MakeSpell_00588(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00588::CSpell_00588>(spellId, param, battle);
}
