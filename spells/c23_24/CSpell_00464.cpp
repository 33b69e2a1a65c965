// The thorn garden: only units marked with exposure take the damage; skills lower buff 63 and add exposure.
#include "spells/c23_24/Spells23.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character23.h"

namespace spell00464 {

class CSpell_00464 final : public CSpell {
public:
    CSpell_00464(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character23::AnimateThorns(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character23::MarkedThorns(*this); }
};

} // namespace spell00464

std::unique_ptr<CSpell> MakeSpell_00464(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00464::CSpell_00464>(spellId, param, battle);
}
