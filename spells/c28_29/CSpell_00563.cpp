// Spell 563: puts ailment 13 on the units hit. Two orbs climb above the target and fall back onto it in bursts.
#include "spells/c28_29/Spells28.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character28.h"

namespace spell00563 {

using namespace character28;

class CSpell_00563 final : public CSpell {
public:
    CSpell_00563(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        AddEffect(13, 100, 0, 40);
    }

    int Animate(int frame) override { return AnimateOrbs(*this, frame, 563); }
};

} // namespace spell00563

std::unique_ptr<CSpell> MakeSpell_00563(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00563::CSpell_00563>(spellId, param, battle);
}
