// Ailment 14, likelier with summons, under two ghosts and two circles; may spend a summon.
#include "spells/c28_29/Spells29.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character29.h"

namespace spell00587 {

class CSpell_00587 final : public CSpell {
public:
    CSpell_00587(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        character29::Construct587(*this);
    }

    int Animate(int frame) override { return character29::AnimateChainAilment(*this, frame); }
    void OnCast() override { character29::Cast587(*this); }
    void OnImpact() override { character29::ConsumeOnChance(*this, 1, 33); }
};

} // namespace spell00587

std::unique_ptr<CSpell> MakeSpell_00587(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00587::CSpell_00587>(spellId, param, battle);
}
