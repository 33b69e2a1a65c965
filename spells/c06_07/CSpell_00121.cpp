// Character 6's spell 121: bubbles rain from above the screen; with skill 2360 it may lower the targets' DEF, and the
// heat sharpens its attack and that cut.
#include "spells/c06_07/Spells6.h"

#include "spells/CSpell.h"
#include "spells/c06_07/Character6.h"

namespace spell00121 {

class CSpell_00121 final : public CSpell {
public:
    CSpell_00121(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        if (ActorHasSkill(2360)) AddEffect(41, -15, 0, 60);
    }

    int Animate(int frame) override { return character6::AnimateBubbleRain(*this, frame); }
    void OnCast() override { character6::BubbleRainCast(*this); }
    void OnImpact() override { character6::BubbleRainImpact(*this); }
};

} // namespace spell00121

std::unique_ptr<CSpell> MakeSpell_00121(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00121::CSpell_00121>(spellId, param, battle);
}
