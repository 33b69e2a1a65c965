// Spell 911: the moon circle with spiralling wisps; ailments and lowerings, spends one counter.
#include "spells/c45_46/Spells45.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character45Extra.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00911 {

class CSpell_00911 final : public CSpell {
public:
    CSpell_00911(int spellId, int param, CBattle* battle) {
        character45::BuildMoonCircle(*this, battle, spellId, param, 911);
    }

    int Animate(int frame) override { return character45::AnimateMoonCircle(*this, frame, 911); }
    void OnImpact() override { character45::ImpactMoonCircle(*this, 911); }
};

} // namespace spell00911

std::unique_ptr<CSpell> MakeSpell_00911(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00911::CSpell_00911>(spellId, param, battle);
}
