// Spell 665: magic circles raise four bursting orbs; spends mark 393 for a stronger strike, a stack of 390 for mark
// 394.
#include "spells/c32_33/Spells33.h"

#include "spells/CSpell.h"
#include "spells/c32_33/Character33.h"
#include "spells/c32_33/Character33Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00665 {

class CSpell_00665 final : public CSpell {
public:
    CSpell_00665(int spellId, int param, CBattle* battle) { character33::Build(*this, battle, spellId, param, 665); }

    int Animate(int frame) override { return character33::AnimateMarkCircles(*this, frame, 665); }
    void OnCast() override { character33::Cast(*this, 665); }
    void OnImpact() override { character33::Impact(*this, 665); }
};

} // namespace spell00665

std::unique_ptr<CSpell> MakeSpell_00665(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00665::CSpell_00665>(spellId, param, battle);
}
