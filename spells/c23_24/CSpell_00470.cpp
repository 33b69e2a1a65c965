// The violet mandala: the target's protection turns into healing and stat raises.
#include "spells/c23_24/Spells23.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character23.h"

namespace spell00470 {

class CSpell_00470 final : public CSpell {
public:
    CSpell_00470(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character23::AnimateMandala(*this, frame, true); }
    void OnCast() override {}
    void OnImpact() override { character23::ProtectionIntoHealing(*this); }
};

} // namespace spell00470

std::unique_ptr<CSpell> MakeSpell_00470(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00470::CSpell_00470>(spellId, param, battle);
}
