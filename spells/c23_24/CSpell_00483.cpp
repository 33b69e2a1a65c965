// The moon storm: a moon comes down onto the target through the light storm; by chance spends a stack of buff 365.
#include "spells/c23_24/Spells24.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character24.h"

namespace spell00483 {

class CSpell_00483 final : public CSpell {
public:
    CSpell_00483(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character24::MoonEntry(*this);
    }

    int Animate(int frame) override { return character24::AnimateStorm(*this, frame, character24::StormKind::Moon); }
    void OnCast() override { character24::HalveDefenceIntoPower(*this); }
    void OnImpact() override {
        character24::SpendStack(*this, character24::kBuffMoon, ActorSlotHasSkill(3266) ? 44 : 66);
    }
};

} // namespace spell00483

std::unique_ptr<CSpell> MakeSpell_00483(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00483::CSpell_00483>(spellId, param, battle);
}
