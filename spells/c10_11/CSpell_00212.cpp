// A pillar of green light rises through the target (offered while buff 328 is held).
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character10.h"

namespace spell00212 {

class CSpell_00212 final : public CSpell {
public:
    CSpell_00212(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    int Animate(int frame) override { return character10::AnimatePillar(*this, frame); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00212

std::unique_ptr<CSpell> MakeSpell_00212(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00212::CSpell_00212>(spellId, param, battle);
}
