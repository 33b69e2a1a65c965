// Spell 902: beams of five colours raining onto the target; gains counter 447.
#include "spells/c45_46/Spells45.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character45.h"
#include "spells/c45_46/Character45Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00902 {

class CSpell_00902 final : public CSpell {
public:
    CSpell_00902(int spellId, int param, CBattle* battle) { character45::Build(*this, battle, spellId, param, 902); }

    int Animate(int frame) override { return character45::AnimateBeamRain(*this, frame, false); }
    void OnCast() override { character45::Cast(*this, 902); }
    void OnImpact() override { character45::Impact(*this, 902); }
};

} // namespace spell00902

std::unique_ptr<CSpell> MakeSpell_00902(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00902::CSpell_00902>(spellId, param, battle);
}
