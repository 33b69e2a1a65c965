// Spell 845: six comets of light; with skills 4167 and 4168 a stack of 428, harder blows and spent stocks.
#include "spells/c42_44/Spells42.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character42Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00845 {

class CSpell_00845 final : public CSpell {
public:
    CSpell_00845(int spellId, int param, CBattle* battle) { character42::Build(*this, battle, spellId, param, 845); }

    int Animate(int frame) override { return character42::AnimateComets(*this, frame, true); }
    void OnImpact() override { character42::Impact(*this, 845); }
};

} // namespace spell00845

std::unique_ptr<CSpell> MakeSpell_00845(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00845::CSpell_00845>(spellId, param, battle);
}
