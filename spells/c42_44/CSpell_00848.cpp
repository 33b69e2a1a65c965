// Spell 848: draws on all three stocks: each spent at 50 %, or by five times the turn count with skill 4178.
#include "spells/c42_44/Spells42.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character42Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00848 {

class CSpell_00848 final : public CSpell {
public:
    CSpell_00848(int spellId, int param, CBattle* battle) { character42::Build(*this, battle, spellId, param, 848); }

    int Animate(int frame) override { return character42::AnimateBlasts(*this, frame); }
    void OnImpact() override { character42::Impact(*this, 848); }
};

} // namespace spell00848

std::unique_ptr<CSpell> MakeSpell_00848(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00848::CSpell_00848>(spellId, param, battle);
}
