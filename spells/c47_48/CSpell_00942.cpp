// Spell 942: long fogged lines rush in on the target; the actor's mark 456 becomes mark 457, 16 of the stock is spent.
#include "spells/c47_48/Spells.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character47.h"

namespace spell00942 {

class CSpell_00942 final : public CSpell {
public:
    CSpell_00942(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character47::AnimateLines(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character47::Impact942(*this); }
};

} // namespace spell00942

std::unique_ptr<CSpell> MakeSpell_00942(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00942::CSpell_00942>(spellId, param, battle);
}
