// The meteor shower: marks with exposure and, repeated, builds its own stack.
#include "spells/c23_24/Spells23.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character23.h"

namespace spell00463 {

// Builds its exposure entry at construction, then hands the animation and both battle hooks to the
// shared character 23 rules. The stack in buff 364 links casts: OnCast reads it for the bonus and
// OnImpact can add to it.
class CSpell_00463 final : public CSpell {
public:
    CSpell_00463(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        // Runs after Bind because the entry depends on an actor skill.
        character23::MeteorEntry(*this);
    }

    int Animate(int frame) override { return character23::AnimateMeteors(*this, frame); }
    void OnCast() override { character23::MeteorStackBonus(*this); }
    void OnImpact() override { character23::StackMeteor(*this); }
};

} // namespace spell00463

std::unique_ptr<CSpell> MakeSpell_00463(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00463::CSpell_00463>(spellId, param, battle);
}
