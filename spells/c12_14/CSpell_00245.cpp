// Eye, fog and yin-yang marks on one target: buff 95 (a state the damage calculation reads); skills make it every other
// turn and cheaper.
#include "spells/CSpell.h"
#include "spells/c12_14/Character12.h"
#include "spells/c12_14/Spells12.h"

namespace spell00245 {

class CSpell_00245 final : public CSpell {
public:
    CSpell_00245(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(95, 1, 0, 100);
        if (!ActorRecord()) return;
        if (ActorHasSkill(2659)) castTurnMultiple = 2;
        if (ActorHasSkill(2660)) mpCost = AddSaturate(mpCost, -10);
    }

    int Animate(int frame) override {
        hitFrame = 30;
        endFrame = 70;
        if (system) character12::AnimateMarks(*this, frame, false);
        return FrameResult(frame);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00245

std::unique_ptr<CSpell> MakeSpell_00245(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00245::CSpell_00245>(spellId, param, battle);
}
