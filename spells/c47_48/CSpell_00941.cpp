// Spell 941: lines rush in on the target; the units hit take mark 456, the actor's mark 457 ends, 16 of the stock is
// spent.
#include "spells/c47_48/Spells.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character47.h"

namespace spell00941 {

class CSpell_00941 final : public CSpell {
public:
    CSpell_00941(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(character47::kBuffMarkA, 4, 0, 10000);
    }

    int Animate(int frame) override { return character47::AnimateLines(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character47::Impact941(*this); }
};

} // namespace spell00941

std::unique_ptr<CSpell> MakeSpell_00941(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00941::CSpell_00941>(spellId, param, battle);
}
