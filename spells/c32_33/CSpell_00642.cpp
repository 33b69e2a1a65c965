// Spell 642: a stream of fog races in toward the target and lowers its evasion; on the rhythm turn a stack of 388.
#include "spells/c32_33/Spells32.h"

#include "spells/CSpell.h"
#include "spells/c32_33/Character32.h"
#include "spells/c32_33/Character32Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00642 {

class CSpell_00642 final : public CSpell {
public:
    CSpell_00642(int spellId, int param, CBattle* battle) { character32::Build(*this, battle, spellId, param, 642); }

    int Animate(int frame) override { return character32::AnimateFogStream(*this, frame); }
    void OnCast() override { character32::Cast(*this, 642); }
    void OnImpact() override { character32::Impact(*this, 642); }
};

} // namespace spell00642

std::unique_ptr<CSpell> MakeSpell_00642(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00642::CSpell_00642>(spellId, param, battle);
}
