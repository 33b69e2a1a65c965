// Spell 908: 903's circle with character 45's image and rising streaks; guards the front row, counters at risk.
#include "spells/c45_46/Spells45.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character45.h"
#include "spells/c45_46/Character45Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00908 {

class CSpell_00908 final : public CSpell {
public:
    CSpell_00908(int spellId, int param, CBattle* battle) { character45::Build(*this, battle, spellId, param, 908); }

    int Animate(int frame) override { return character45::AnimateStarCircle(*this, frame, true); }
    void OnCast() override { character45::Cast(*this, 908); }
    void OnImpact() override { character45::Impact(*this, 908); }
};

} // namespace spell00908

std::unique_ptr<CSpell> MakeSpell_00908(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00908::CSpell_00908>(spellId, param, battle);
}
