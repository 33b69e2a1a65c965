// Character 10's twin orbs: the purple orb gathers, then the cyan one bursts out over it (offered while buff 329
// is held).
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character10.h"

namespace spell00205 {

class CSpell_00205 final : public CSpell {
public:
    CSpell_00205(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character10::AnimateTwinOrb(*this, frame); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00205

std::unique_ptr<CSpell> MakeSpell_00205(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00205::CSpell_00205>(spellId, param, battle);
}
