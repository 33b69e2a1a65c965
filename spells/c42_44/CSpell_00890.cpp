// Spell 890: the stack shield: lowers the damage the hit units take by the stacks of 445, then ends them.
#include "spells/c42_44/Spells44.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character44.h"
#include "spells/c42_44/Character44Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00890 {

class CSpell_00890 final : public CSpell {
public:
    CSpell_00890(int spellId, int param, CBattle* battle) { character44::Build(*this, battle, spellId, param, 890); }

    int Animate(int frame) override { return character44::AnimateShield(*this, frame); }
    void OnImpact() override { character44::Impact(*this, 890); }
};

} // namespace spell00890

std::unique_ptr<CSpell> MakeSpell_00890(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00890::CSpell_00890>(spellId, param, battle);
}
