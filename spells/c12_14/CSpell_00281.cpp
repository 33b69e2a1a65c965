// Spell 281: a heart fountain at the target; buff 333 widens and strengthens it, the impact raises buff 334.
#include "spells/c12_14/Character14.h"
#include "spells/c12_14/Spells14.h"

namespace spell00281 {

class CSpell_00281 final : public CSpell {
public:
    CSpell_00281(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character14::AnimateFountain(*this, frame, false); }
    void OnCast() override { character14::WidenByCharge(*this); }
    void OnImpact() override { character14::AddActorBuff(*this, character14::kBuffSecondCounter, 1, 0); }
};

} // namespace spell00281

std::unique_ptr<CSpell> MakeSpell_00281(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00281::CSpell_00281>(spellId, param, battle);
}
