// The barrier spent: jewels circle above the target before the wave burst; with the skill the barrier adds to the hit.
#include "spells/c19_20/Spells19.h"

#include "spells/CSpell.h"
#include "spells/c19_20/Character19.h"

namespace spell00385 {

class CSpell_00385 final : public CSpell {
public:
    CSpell_00385(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return character19::AnimateWaveBurst(*this, frame, true); }
    void OnCast() override {}
    void OnImpact() override { character19::SpendBarrier(*this); }
};

} // namespace spell00385

std::unique_ptr<CSpell> MakeSpell_00385(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00385::CSpell_00385>(spellId, param, battle);
}
