// Sweeping wedges: the row with one skill, half the DEF weight with another, half again as much damage every third
// turn and on tagged units.
#include "spells/CSpell.h"
#include "spells/c12_14/Character12.h"
#include "spells/c12_14/Spells12.h"

namespace spell00242 {

class CSpell_00242 final : public CSpell {
public:
    CSpell_00242(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        if (!ActorRecord()) return;
        if (ActorHasSkill(2673)) range = 10;
        if (ActorHasSkill(2675)) defense[0] /= 2;
    }

    int Animate(int frame) override {
        hitFrame = 18;
        endFrame = 60;
        if (system) character12::AnimateWedges(*this, frame);
        return FrameResult(frame);
    }
    void OnCast() override {}
    void OnImpact() override {
        character12::RaiseAllOnThirdTurns(*this, 2672, u"%s %s");
        character12::RaiseWeakened(*this, 2674, character12::Weakness::Tagged, u"%s %s");
    }
};

} // namespace spell00242

std::unique_ptr<CSpell> MakeSpell_00242(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00242::CSpell_00242>(spellId, param, battle);
}
