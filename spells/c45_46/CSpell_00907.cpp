// Spell 907: 902's beams from two pairs of launchers under a portrait; counters at risk.
#include "spells/c45_46/Spells45.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character45.h"
#include "spells/c45_46/Character45Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00907 {

class CSpell_00907 final : public CSpell {
public:
    CSpell_00907(int spellId, int param, CBattle* battle) { character45::Build(*this, battle, spellId, param, 907); }

    int Animate(int frame) override { return character45::AnimateBeamRain(*this, frame, true); }
    void OnCast() override { character45::Cast(*this, 907); }
    void OnImpact() override { character45::Impact(*this, 907); }
};

} // namespace spell00907

std::unique_ptr<CSpell> MakeSpell_00907(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00907::CSpell_00907>(spellId, param, battle);
}
