// Spell 282: spell 281's heart fountain with a bouquet, a ring of fog, petals and streaks; spends one point of buff
// 334.
#include "spells/c12_14/Character14.h"
#include "spells/c12_14/Spells14.h"

namespace spell00282 {

class CSpell_00282 final : public CSpell {
public:
    CSpell_00282(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character14::AnimateFountain(*this, frame, true); }
    void OnCast() override {}
    void OnImpact() override { character14::AddActorBuff(*this, character14::kBuffSecondCounter, -1, 0); }
};

} // namespace spell00282

std::unique_ptr<CSpell> MakeSpell_00282(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00282::CSpell_00282>(spellId, param, battle);
}
