// Spell 951: mandalas step in from the left under crossing streaks; harder with the actor's lowered stats, 16 of the
// stock is spent.
#include "spells/c47_48/Spells.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character47.h"

namespace spell00951 {

class CSpell_00951 final : public CSpell {
public:
    CSpell_00951(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        if (ActorRecord() && ActorHasSkill(4410)) AddEffect(15, 24000, 0, 50);
    }

    int Animate(int frame) override { return character47::AnimateMandalas(*this, frame); }
    void OnCast() override { character47::Cast951(*this); }
    void OnImpact() override { character47::SpendStock(*this, 16); }
};

} // namespace spell00951

std::unique_ptr<CSpell> MakeSpell_00951(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00951::CSpell_00951>(spellId, param, battle);
}
