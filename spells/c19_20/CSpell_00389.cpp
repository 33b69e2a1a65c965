// The binding barrier: the target gains a barrier that grows with the actor's stacks, and those hit may be bound.
#include "spells/c19_20/Spells19.h"

#include "spells/CSpell.h"
#include "spells/c19_20/Character19.h"

namespace spell00389 {

class CSpell_00389 final : public CSpell {
public:
    CSpell_00389(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        character19::BarrierBindEntry(*this);
    }

    int Animate(int frame) override { return character19::AnimateBarrier(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character19::GrantBarrier(*this); }
};

} // namespace spell00389

std::unique_ptr<CSpell> MakeSpell_00389(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00389::CSpell_00389>(spellId, param, battle);
}
