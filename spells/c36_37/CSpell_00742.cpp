// Spell 742: a drill of light bored into the target; skills raise the damage on lowered DEF and wear buff 51 down.
#include "spells/c36_37/Spells37.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character37.h"
#include "spells/c36_37/Character37Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00742 {

class CSpell_00742 final : public CSpell {
public:
    CSpell_00742(int spellId, int param, CBattle* battle) { character37::Build(*this, battle, spellId, param, 742); }

    int Animate(int frame) override { return character37::AnimateDrill(*this, frame); }
    void OnImpact() override { character37::Impact(*this, 742); }
};

} // namespace spell00742

std::unique_ptr<CSpell> MakeSpell_00742(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00742::CSpell_00742>(spellId, param, battle);
}
