// The rising beam of exposure: every unit hit gains 30 exposure.
#include "spells/c23_24/Spells23.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character23.h"

namespace spell00468 {

// Differs from the protection beam only in the buff id and the animation flag; the entry added at
// construction carries the effect, so the hooks do nothing.
class CSpell_00468 final : public CSpell {
public:
    CSpell_00468(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character23::BeamEntry(*this, character23::kBuffExposure);
    }

    // True selects the exposure beam and has to match kBuffExposure in the constructor.
    int Animate(int frame) override { return character23::AnimateBeam(*this, frame, true); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00468

std::unique_ptr<CSpell> MakeSpell_00468(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00468::CSpell_00468>(spellId, param, battle);
}
