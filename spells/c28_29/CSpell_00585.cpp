// Eleven spears driven through the target under a turning circle, stronger with summons; may spend one (33 %).
#include "spells/c28_29/Spells29.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character29.h"

namespace spell00585 {

class CSpell_00585 final : public CSpell {
public:
    CSpell_00585(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        character29::Construct585(*this);
    }

    int Animate(int frame) override { return character29::AnimateSpearStrike(*this, frame); }
    void OnCast() override { character29::Cast585(*this); }
    void OnImpact() override { character29::ConsumeOnChance(*this, 1, 33); }
};

} // namespace spell00585

std::unique_ptr<CSpell> MakeSpell_00585(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00585::CSpell_00585>(spellId, param, battle);
}
