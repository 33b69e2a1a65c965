// The rising beam of protection: every unit hit gains 30 protection.
#include "spells/c23_24/Spells23.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character23.h"

namespace spell00467 {

// Delivers its whole effect through the buff entry added at construction, which is why both battle
// hooks are empty.
class CSpell_00467 final : public CSpell {
public:
    CSpell_00467(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character23::BeamEntry(*this, character23::kBuffProtection);
    }

    // False selects the protection beam; it must agree with the buff passed to BeamEntry, since
    // nothing else ties the two together.
    int Animate(int frame) override { return character23::AnimateBeam(*this, frame, false); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00467

std::unique_ptr<CSpell> MakeSpell_00467(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00467::CSpell_00467>(spellId, param, battle);
}
