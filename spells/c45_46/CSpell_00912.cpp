// Spell 912: the moon circle with a ring burst of light lines; buff 412, spends two counters.
#include "spells/c45_46/Spells45.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character45Extra.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00912 {

class CSpell_00912 final : public CSpell {
public:
    CSpell_00912(int spellId, int param, CBattle* battle) {
        character45::BuildMoonCircle(*this, battle, spellId, param, 912);
    }

    int Animate(int frame) override { return character45::AnimateMoonCircle(*this, frame, 912); }
    void OnImpact() override { character45::ImpactMoonCircle(*this, 912); }
};

} // namespace spell00912

std::unique_ptr<CSpell> MakeSpell_00912(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00912::CSpell_00912>(spellId, param, battle);
}
