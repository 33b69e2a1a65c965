// Eye, fog and yin-yang marks on one target: buff 97 (absorbs the hostile rolls of one action); skills make it every
// other turn and cheaper.
#include "spells/CSpell.h"
#include "spells/c12_14/Character12.h"
#include "spells/c12_14/Spells12.h"

namespace spell00246 {

class CSpell_00246 final : public CSpell {
public:
    CSpell_00246(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(97, 1, 0, 100);
        if (!ActorRecord()) return;
        if (ActorHasSkill(2661)) castTurnMultiple = 2;
        if (ActorHasSkill(2662)) mpCost = AddSaturate(mpCost, -10);
    }

    int Animate(int frame) override {
        hitFrame = 30;
        endFrame = 70;
        if (system) character12::AnimateMarks(*this, frame, true);
        return FrameResult(frame);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00246

std::unique_ptr<CSpell> MakeSpell_00246(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00246::CSpell_00246>(spellId, param, battle);
}
