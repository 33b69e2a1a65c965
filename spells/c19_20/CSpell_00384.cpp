// The wave burst at the target; the battle asks for a barrier before it may be cast.
#include "spells/c19_20/Spells19.h"

#include "spells/CSpell.h"
#include "spells/c19_20/Character19.h"

namespace spell00384 {

class CSpell_00384 final : public CSpell {
public:
    CSpell_00384(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return character19::AnimateWaveBurst(*this, frame, false); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00384

std::unique_ptr<CSpell> MakeSpell_00384(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00384::CSpell_00384>(spellId, param, battle);
}
