// Spell 627: light gathers on the target (glows, turning circles, falling orbs, fog, rays, tilted rings with running
// sparks and bursts); stronger against a weakened target, and with skill 3615 for a weakened actor. It turns the
// third marker into the fourth.
#include "spells/c30_31/Spells31.h"

#include "spells/c30_31/Character31.h"

namespace spell00627 {

using namespace character31;

class CSpell_00627 final : public CSpell {
public:
    CSpell_00627(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return AnimateGatheringLight(*this, frame, false); }
    void OnCast() override { GatherCast(*this); }
    void OnImpact() override { LightImpact(*this); }
};

} // namespace spell00627

std::unique_ptr<CSpell> MakeSpell_00627(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00627::CSpell_00627>(spellId, param, battle);
}
