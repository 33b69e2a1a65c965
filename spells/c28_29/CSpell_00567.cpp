// Spell 567: lowers six modifiers of the units hit (more surely by the stock with skill 3460) for two points of stock;
// with skill 3459 a marked target takes double damage. One orb drops from high above past a sliding card.
#include "spells/c28_29/Spells28.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character28.h"

namespace spell00567 {

using namespace character28;

class CSpell_00567 final : public CSpell {
public:
    CSpell_00567(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        LoweringEntries567(*this);
    }

    int Animate(int frame) override { return AnimateOrbs(*this, frame, 567); }
    void OnCast() override { Cast567(*this); }
    void OnImpact() override { Impact567(*this); }
};

} // namespace spell00567

std::unique_ptr<CSpell> MakeSpell_00567(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00567::CSpell_00567>(spellId, param, battle);
}
