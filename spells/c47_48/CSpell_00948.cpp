// Spell 948: a circle spins under the target while balls, fog and rays close in; the target's raised stats feed the
// stock.
#include "spells/c47_48/Spells.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character47.h"

namespace spell00948 {

class CSpell_00948 final : public CSpell {
public:
    CSpell_00948(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character47::AnimateStrip(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character47::Impact948(*this); }
};

} // namespace spell00948

std::unique_ptr<CSpell> MakeSpell_00948(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00948::CSpell_00948>(spellId, param, battle);
}
