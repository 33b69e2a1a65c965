// Crossing orbs: ailment 11 and a SPD lowering, half again as much damage every third turn and on weakened units.
#include "spells/CSpell.h"
#include "spells/c12_14/Character12.h"
#include "spells/c12_14/Spells12.h"

namespace spell00241 {

// The constructor fixes the two effects and their skill bonuses for the whole cast, while the
// damage raises wait for OnImpact.
class CSpell_00241 final : public CSpell {
public:
    CSpell_00241(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        // Both effects go in before the skill tests because the skills scale the stored values in
        // place. Without an actor record the base values stand.
        AddEffect(11, 5000, 0, 50);
        AddEffect(44, -20, 0, 50);
        if (!ActorRecord()) return;
        if (ActorHasSkill(2664)) {
            // Integer division truncates toward zero: 5000 gains 1666, and -20 gains -6 to reach
            // -26, so the lowering gets deeper.
            effects[11].amount += effects[11].amount / 3;
            effects[44].amount += effects[44].amount / 3;
        }
        if (ActorHasSkill(2666)) {
            // A fifth more chance: 50 becomes 60.
            effects[11].chance += effects[11].chance / 5;
            effects[44].chance += effects[44].chance / 5;
        }
    }

    int Animate(int frame) override {
        hitFrame = 26;
        endFrame = 68;
        if (system) character12::AnimateCrossingOrbs(*this, frame);
        return FrameResult(frame);
    }
    void OnCast() override {}
    void OnImpact() override {
        character12::RaiseAllOnThirdTurns(*this, 2663, u"%s %s");
        character12::RaiseWeakened(*this, 2665, character12::Weakness::AilmentOrSlowed, u"%s %s");
    }
};

} // namespace spell00241

std::unique_ptr<CSpell> MakeSpell_00241(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00241::CSpell_00241>(spellId, param, battle);
}
