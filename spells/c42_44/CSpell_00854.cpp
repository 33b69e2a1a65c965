// Spell 854: a great slash across the screen's middle under the mandala block; spends two points of 427.
#include "spells/c42_44/Spells42.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character42Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00854 {

class CSpell_00854 final : public CSpell {
public:
    CSpell_00854(int spellId, int param, CBattle* battle) { character42::Build(*this, battle, spellId, param, 854); }

    int Animate(int frame) override { return character42::AnimateGreatSlash(*this, frame); }
    void OnImpact() override { character42::Impact(*this, 854); }
};

} // namespace spell00854

std::unique_ptr<CSpell> MakeSpell_00854(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00854::CSpell_00854>(spellId, param, battle);
}
