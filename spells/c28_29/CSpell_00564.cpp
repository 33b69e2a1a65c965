// Spell 564: puts ailment 13 on the units hit, more surely by the stock with skill 3474, for a point of stock. Six orbs
// fall around the target and burst into shards under a wide ground ring.
#include "spells/c28_29/Spells28.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character28.h"

namespace spell00564 {

using namespace character28;

class CSpell_00564 final : public CSpell {
public:
    CSpell_00564(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        AddEffect(13, 100, 0, 66);
    }

    int Animate(int frame) override { return AnimateOrbs(*this, frame, 564); }
    void OnCast() override { Cast564(*this); }
    void OnImpact() override { SpendStock(*this, 1); }
};

} // namespace spell00564

std::unique_ptr<CSpell> MakeSpell_00564(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00564::CSpell_00564>(spellId, param, battle);
}
