// Spell 947: sigils climb past the target under a mandala; buff 412 on the units hit, and with skill 4420 the target's
// growth buffs pass to the actor.
#include "spells/c47_48/Spells.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character47.h"

namespace spell00947 {

class CSpell_00947 final : public CSpell {
public:
    CSpell_00947(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(412, 1, 0, 10000);
    }

    int Animate(int frame) override { return character47::AnimateSigils(*this, frame); }
    void OnCast() override { character47::Cast947(*this); }
    void OnImpact() override { character47::Impact947(*this); }
};

} // namespace spell00947

std::unique_ptr<CSpell> MakeSpell_00947(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00947::CSpell_00947>(spellId, param, battle);
}
