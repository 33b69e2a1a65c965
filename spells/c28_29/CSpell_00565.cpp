// Spell 565: spends two points of stock and one of the second stock. Beams and sparks shoot from far above the
// target toward a point swinging in beside it; lines fall, a dark eye opens, and a shock ring ends it.
#include "spells/c28_29/Spells28.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character28.h"

namespace spell00565 {

using namespace character28;

class CSpell_00565 final : public CSpell {
public:
    CSpell_00565(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return AnimateBeam(*this, frame); }
    void OnImpact() override { Impact565(*this); }
};

} // namespace spell00565

std::unique_ptr<CSpell> MakeSpell_00565(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00565::CSpell_00565>(spellId, param, battle);
}
