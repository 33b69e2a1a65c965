// Spell 781: a rock pillar dropped onto the target; its caster's raised defences feed the blow.
#include "spells/c38_39/Spells39.h"

#include "spells/CSpell.h"
#include "spells/c38_39/Character39.h"
#include "spells/c38_39/Character39Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00781 {

class CSpell_00781 final : public CSpell {
public:
    CSpell_00781(int spellId, int param, CBattle* battle) { character39::Build(*this, battle, spellId, param, 781); }

    int Animate(int frame) override { return character39::AnimateDrop(*this, frame); }
    void OnCast() override { character39::Cast(*this, 781); }
    void OnImpact() override { character39::Impact(*this, 781); }
};

} // namespace spell00781

std::unique_ptr<CSpell> MakeSpell_00781(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00781::CSpell_00781>(spellId, param, battle);
}
